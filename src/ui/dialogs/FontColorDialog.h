#pragma once
// The font command of the text clips: Qt's font chooser and the colour of
// the text in one dialog, since Qt's chooser has no colour of its own.

#include "Clip.h"

#include <QColor>
#include <QDialog>

class QFontDialog;
class QPushButton;

namespace corkle {

class FontColorDialog : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
public:
  FontColorDialog(const ClipFont &font, QWidget *parent);
  QColor fontColor() const { return m_color; }
  void setFontColor(const QColor &color);
  // The font as chosen. The stored colour (a system colour, say) stays
  // unless another one was picked.
  ClipFont chosenFont() const;

private:
  void pickColor();
  QFontDialog *m_fonts;
  QPushButton *m_colorButton;
  ClipFont m_font;
  QColor m_color;
  bool m_colorPicked = false;
};

// Runs the dialog on `font`; true with the font changed when confirmed.
bool chooseFont(QWidget *parent, ClipFont &font);

} // namespace corkle
