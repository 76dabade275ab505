/*
 * Combines an embedded, non-native QFontDialog with a colour button in one modal dialog for a
 * clip's font. The constructor seeds both from the ClipFont. chosenFont merges the chooser's
 * current font with either the picked colour or the original stored one, and chooseFont runs the
 * dialog and writes the result back. m_colorPicked tells an explicit colour choice apart from the
 * first display of the stored colour.
 */
#include "FontColorDialog.h"

#include "Painting.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace corkle {

FontColorDialog::FontColorDialog(const ClipFont &font, QWidget *parent)
    : QDialog(parent), m_font(font), m_color(corkle::fontColor(font)) {
  setObjectName(QStringLiteral("FontDialog1"));
  setWindowTitle(tr("フォント"));
  m_fonts = new QFontDialog(this);
  m_fonts->setObjectName(QStringLiteral("FontChooser"));
  // Qt::Widget turns the font dialog into a child widget, so it lays out inside this dialog
  // instead of opening a window of its own.
  m_fonts->setWindowFlags(Qt::Widget);
  m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  m_fonts->setCurrentFont(toQFont(font));
  // Enter or Esc inside the chooser end this dialog, not just the chooser.
  connect(m_fonts, &QDialog::finished, this,
          [this](int result) { result == QDialog::Accepted ? accept() : reject(); });
  m_colorButton = new QPushButton(tr("文字色(&C)..."), this);
  m_colorButton->setObjectName(QStringLiteral("FontColorButton"));
  connect(m_colorButton, &QPushButton::clicked, this, &FontColorDialog::pickColor);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto *row = new QHBoxLayout;
  row->addWidget(m_colorButton);
  row->addStretch();
  row->addWidget(buttons);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(m_fonts);
  layout->addLayout(row);
  m_fonts->show();
  // Draws the first swatch on the button; this also sets m_colorPicked, which is why the flag is
  // cleared right after.
  setFontColor(m_color);
  m_colorPicked = false; // showing the stored colour is no choice
}

void FontColorDialog::setFontColor(const QColor &color) {
  m_color = color;
  m_colorPicked = true;
  QPixmap swatch(16, 16);
  swatch.fill(color);
  m_colorButton->setIcon(QIcon(swatch));
}

void FontColorDialog::pickColor() {
  // An invalid colour means the colour dialog was cancelled, so the current choice stays.
  const QColor c = QColorDialog::getColor(m_color, this, tr("文字色"));
  if (c.isValid()) setFontColor(c);
}

ClipFont FontColorDialog::chosenFont() const {
  // Unless pickColor ran, the stored colour value is kept exactly as it was; only a picked QColor
  // is converted through fromQColor.
  return fromQFont(m_fonts->currentFont(), m_colorPicked ? fromQColor(m_color) : m_font.color);
}

bool chooseFont(QWidget *parent, ClipFont &font) {
  FontColorDialog dialog(font, parent);
  // On cancel `font` is left untouched.
  if (dialog.exec() != QDialog::Accepted) return false;
  font = dialog.chosenFont();
  return true;
}

} // namespace corkle
