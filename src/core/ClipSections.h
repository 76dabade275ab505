#pragma once
// The keys of each kind's clip section, read and written in their stored
// order.

#include "Clip.h"
#include "Settings.h"

namespace corkle {

class IniFile;

struct SectionContext {
  const TSettings *settings = nullptr;
  int centreLeft = 0; // the centre defaults of a section without Left/Top
  int centreTop = 0;
};

// A clip section counts as present when its Left is not -1.
bool sectionPresent(const IniFile &ini, const QString &section);

// Bounds (before clamping) and the common fields.
void readBounds(const IniFile &ini, const QString &section, const SectionContext &ctx, int defW, int defH,
                int *left, int *top, int *width, int *height);
void readClipFields(const IniFile &ini, const QString &section, TClip &clip, bool hasExec);

// Kind-specific keys. Bounds are read by the loader (they need clamping).
void readMemoKeys(const IniFile &ini, const QString &section, TMemoClip &memo);
void readLabelKeys(const IniFile &ini, const QString &section, TLabelClip &label);
void readImageKeys(const IniFile &ini, const QString &section, TImageClip &image, double *ratio,
                   double *ratioY);
void readOleKeys(const IniFile &ini, const QString &section, TOleClip &ole);
void readTableKeys(const IniFile &ini, const QString &section, const TTableDefault &d, TTableClip &table);

void writeMemoSection(IniFile &ini, const TMemoClip &memo);
void writeLabelSection(IniFile &ini, const TLabelClip &label);
void writeImageSection(IniFile &ini, const TImageClip &image);
void writeOleSection(IniFile &ini, const TOleClip &ole);
void writeHtmlSection(IniFile &ini, const QString &section, const THtmlClip &html);
void writeTableSection(IniFile &ini, const TTableClip &table);

} // namespace corkle
