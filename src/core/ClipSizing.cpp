/*
 * Sets a picture clip's size from its natural size for the reduce, natural-size and zoom commands,
 * reports its current zoom, and sizes a label around measured text. The picture commands refuse
 * locked clips and report that by returning false. Reduce and zoom both go through resizePicture,
 * which also pulls a clip almost off the left edge back to 0.
 */
#include "ClipSizing.h"

#include "ImageRules.h"

#include <algorithm>
#include <cmath>

namespace corkle {

namespace {
QSize naturalOf(const ImageRecord &image) {
  return QSize(std::max(1, image.naturalWidth), std::max(1, image.naturalHeight));
}

void resizePicture(ImageRecord &image, QSize size) {
  image.width = size.width();
  image.height = size.height();
  // Left -10 with width 12 gives 2, under 4, so left becomes 0.
  if (image.left + image.width < 4) image.left = 0;
}
} // namespace

void takeNaturalSize(ImageRecord &image, QSize natural) {
  image.naturalWidth = image.width = std::max(1, natural.width());
  image.naturalHeight = image.height = std::max(1, natural.height());
}

bool reducePictureClip(ImageRecord &image, int tSize) {
  if (image.isLocked()) return false;
  resizePicture(image, reducedSize(QSize(image.naturalWidth, image.naturalHeight), tSize));
  return true;
}

bool showNaturalSize(ImageRecord &image) {
  if (image.isLocked()) return false;
  image.width = image.naturalWidth;
  image.height = image.naturalHeight;
  return true;
}

bool zoomPictureClip(ImageRecord &image, int percent) {
  if (image.isLocked()) return false;
  resizePicture(image, zoomedSize(naturalOf(image), percent));
  return true;
}

int currentZoomPercent(const ImageRecord &image) {
  // Width 150 on a natural width of 200 gives 75.
  return static_cast<int>(std::lround(std::nearbyint(image.width * 100.0 / naturalOf(image).width())));
}

void fitLabelToText(LabelRecord &label, QSize textSize, int lineHeight, const LabelDefaults &defaults) {
  label.width = textSize.width() + 2 * defaults.marginH;
  label.height = std::max(textSize.height(), lineHeight) + 2 * defaults.marginV;
  label.alignment = LabelAlignment::Centre;
  label.layout = LabelLayout::Middle;
}

} // namespace corkle
