#pragma once
// The picture clip: its picture stretched to the clip's bounds.

#include "Clip.h"
#include "PictureCodec.h"

#include <QWidget>

namespace corkle {

class BoardWindow;

class ImageView : public QWidget {
  Q_OBJECT
public:
  ImageView(BoardWindow *board, ImageRecord *image);
  ImageRecord *image() const { return m_image; }
  void applyRecord();
  // Decodes the record's bytes again (after a load or a paste). Bytes that
  // are no picture show the placeholder; the record keeps them.
  void reloadPicture();
  const Picture &picture() const { return m_picture; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  BoardWindow *m_board;
  ImageRecord *m_image;
  Picture m_picture;
  QImage m_scaled; // the picture at the shown size
};

} // namespace corkle
