#pragma once
// Sizes a command gives a whole clip: a picture reduced, at its natural
// size or zoomed, and a label fitted around its text.

#include "Clip.h"
#include "Settings.h"

#include <QSize>

namespace corkle {

// A picture clip takes its picture's natural size (at least 1 x 1).
void takeNaturalSize(ImageRecord &image, QSize natural);

// Each returns false and leaves a locked picture alone. A picture made so
// small that less than 4 pixels of it would show left of the board's edge
// moves to the edge.
bool reducePictureClip(ImageRecord &image, int tSize);
bool showNaturalSize(ImageRecord &image);
bool zoomPictureClip(ImageRecord &image, int percent);

// The picture's current zoom in percent, rounded (the zoom dialog's answer
// to start from).
int currentZoomPercent(const ImageRecord &image);

// The label's bounds fitted to its text, measured as textSize with one line
// lineHeight high, plus the default margins; the text centred both ways.
void fitLabelToText(LabelRecord &label, QSize textSize, int lineHeight, const LabelDefaults &defaults);

} // namespace corkle
