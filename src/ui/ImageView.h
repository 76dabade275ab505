#pragma once
// The picture clip: its picture stretched to the clip's bounds.

#include "Clip.h"
#include "PictureCodec.h"

#include <QWidget>

namespace corkle {

class TForm1;

class ImageView : public QWidget {
  Q_OBJECT
public:
  ImageView(TForm1 *board, TImageClip *image);
  TImageClip *image() const { return m_image; }
  void applyRecord();
  // Decodes the record's bytes again (after a load or a paste). Bytes that
  // are no picture show the placeholder; the record keeps them.
  void reloadPicture();
  const Picture &picture() const { return m_picture; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  TForm1 *m_board;
  TImageClip *m_image;
  Picture m_picture;
  QImage m_scaled; // the picture at the shown size
};

} // namespace corkle
