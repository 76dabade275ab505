#pragma once
// The embedded-document clip: a preview of its object (the picture, the
// first lines of a text, or an icon with the name), at its own size and cut
// at the clip's edges, or scaled into the clip.

#include "Clip.h"

#include <QImage>
#include <QWidget>

namespace corkle {

class BoardInput;

class EmbeddedDocView : public QWidget {
  Q_OBJECT
public:
  EmbeddedDocView(QWidget *board, BoardInput *input, EmbeddedDocRecord *record);
  EmbeddedDocRecord *record() const { return m_record; }
  // Draws the object again (after an insert, a paste or an edit).
  void reloadObject();
  // The object's own extent, as "サイズ自動調整" gives it to the clip.
  QSize objectExtent() const { return m_preview.size(); }
  const QImage &preview() const { return m_preview; }

protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  QImage renderPreview() const;

  BoardInput *m_input;
  EmbeddedDocRecord *m_record;
  QImage m_preview; // the object at its own size
};

// Where the preview lies in a clip of that size: at its own size from the
// top-left corner (mode 0), or scaled to fit with its aspect, centred.
QRect previewPlacement(QSize preview, QSize clip, EmbeddedMode mode);

} // namespace corkle
