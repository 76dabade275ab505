#pragma once
// "ラベル用データ編集画面": the label's text edited in a window laid over
// the label; moving or resizing the window moves or resizes the label.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace corkle {

class LabelTextEditor : public QDialog {
  Q_OBJECT
public:
  explicit LabelTextEditor(QWidget *parent);
  QPlainTextEdit *memo() const { return m_memo; }

protected:
  void resizeEvent(QResizeEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  QPlainTextEdit *m_memo;
  QPushButton *m_close;
};

} // namespace corkle
