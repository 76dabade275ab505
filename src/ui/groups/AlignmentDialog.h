#pragma once
// "クリップ位置合わせ設定画面": aligns, distributes or lines up the group's
// members. "確認" moves them only while it is held down; "取消" puts them
// back where they were when the dialog opened.

#include "GroupAlignment.h"
#include "SmallDialog.h"

#include <array>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace corkle {

class BoardModel;

// The sample clips as the settings would place them.
class AlignmentPreviewArea : public QWidget {
  Q_OBJECT
public:
  explicit AlignmentPreviewArea(QWidget *parent);
  void setPreview(const AlignmentPreview &preview);
  const AlignmentPreview &preview() const { return m_preview; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  AlignmentPreview m_preview;
};

class AlignmentDialog : public SmallDialog {
  Q_OBJECT
public:
  AlignmentDialog(QWidget *parent, BoardModel &board);

  const AlignmentSettings &settings() const { return m_settings; }
  QPushButton *checkButton() const { return m_check; }

  // "確認" held down: the settings applied to the members; released: the
  // members put back.
  void applyAlignment();
  void restorePositions();

  void accept() override;
  void reject() override;

private:
  struct AxisControls {
    QButtonGroup *modes = nullptr; // 不変, 整列, 分配
    QButtonGroup *edges = nullptr; // start, centre, end, extent
    QCheckBox *lineUp = nullptr;
  };
  AxisControls buildAxis(QWidget *box, int firstButton);
  void wireAxis(AxisControls &controls, AxisAlignment &axis);
  // Shows the settings in the controls and the preview.
  void refresh();
  void showAxis(const AxisControls &controls, const AxisAlignment &axis);

  BoardModel &m_board;
  AlignmentSettings m_settings;
  SavedPositions m_saved;
  AxisControls m_horizontal, m_vertical;
  QLineEdit *m_spacing = nullptr;
  QPushButton *m_check = nullptr;
  AlignmentPreviewArea *m_preview = nullptr;
};

} // namespace corkle
