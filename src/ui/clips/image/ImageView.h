#pragma once
// The picture clip: its picture stretched to the clip's bounds.

#include "Clip.h"
#include "PictureCodec.h"

#include <QWidget>

namespace corkle {

class ImageView : public QWidget {
  Q_OBJECT
public:
  // `workspaceDir` holds the placeholder shown for bytes that are no picture.
  ImageView(QWidget *board, const QString &workspaceDir, ImageRecord *image);
  ImageRecord *image() const { return m_image; }
  void applyRecord();
  // Decodes the record's bytes again (after a load or a paste). Bytes that
  // are no picture show the placeholder; the record keeps them.
  void reloadPicture();
  const Picture &picture() const { return m_picture; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QString m_workspaceDir;
  ImageRecord *m_image;
  Picture m_picture;
  QImage m_scaled; // the picture at the shown size
};

} // namespace corkle
