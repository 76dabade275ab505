#pragma once
// "マージン確認画面": a window the user sizes and moves to where the board
// should lie; its place gives the four margins.

#include "Settings.h"

#include <QDialog>

class QLabel;

namespace corkle {

class MarginCheckWindow : public QDialog {
  Q_OBJECT
public:
  MarginCheckWindow(QWidget *parent, const QRect &board, const ScreenInfo &screen);
  // The margins as the window's place gives them (left, top, right, bottom).
  int left() const { return m_left; }
  int top() const { return m_top; }
  int right() const { return m_right; }
  int bottom() const { return m_bottom; }

protected:
  void resizeEvent(QResizeEvent *event) override;
  void moveEvent(QMoveEvent *event) override;

private:
  void follow();

  ScreenInfo m_screen;
  QLabel *m_lines[5];
  int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
  bool m_following = false;
};

} // namespace corkle
