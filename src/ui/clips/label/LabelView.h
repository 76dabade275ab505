#pragma once
// The label clip: text in a box on the board, with its frame above it.

#include "Clip.h"

#include <QWidget>

namespace corkle {

class LabelView : public QWidget {
  Q_OBJECT
public:
  LabelView(QWidget *board, LabelRecord *label);
  LabelRecord *label() const { return m_label; }
  void applyRecord();
  bool wordWrap = true;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  LabelRecord *m_label;
};

// The frame: a bevel made by lightening and darkening what the board shows
// beneath it. It lies over its label and takes the label's mouse.
class LabelBevel : public QWidget {
  Q_OBJECT
public:
  LabelBevel(QWidget *board, const QString &labelName);
  void setRaised(bool raised);
  void setBevelWidth(int width);
  void setMonoColor(bool mono);
  void setEnabledFlag(bool enabled);
  bool raised() const { return m_raised; }
  int bevelWidth() const { return m_bevelWidth; }
  int paintCount() const { return m_paints; }
  // What lies beneath changed: shade it again.
  void invalidateBeneath();
  // Draws the board beneath the frame now (outside any paint).
  void refreshBeneath();

protected:
  void paintEvent(QPaintEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  QImage m_beneath;
  bool m_stale = true;
  bool m_refreshQueued = false;
  bool m_raised = false;
  int m_bevelWidth = 1;
  bool m_mono = false;
  bool m_enabled = false;
  int m_paints = 0;
};

} // namespace corkle
