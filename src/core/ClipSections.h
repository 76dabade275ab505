#pragma once
// The keys of each kind's clip section, read and written in their stored
// order.

#include "Clip.h"
#include "Settings.h"

namespace corkle {

class IniFile;

struct SectionContext {
  const BoardSettings *settings = nullptr;
  int centreLeft = 0; // the centre defaults of a section without Left/Top
  int centreTop = 0;
};

// A clip section counts as present when its Left is not -1.
bool sectionPresent(const IniFile &ini, const QString &section);

// Bounds (before clamping) and the common fields.
void readBounds(const IniFile &ini, const QString &section, const SectionContext &ctx, int defW, int defH,
                int *left, int *top, int *width, int *height);
void readClipFields(const IniFile &ini, const QString &section, ClipRecord &clip, bool hasExec);

// Kind-specific keys. Bounds are read by the loader (they need clamping).
void readMemoKeys(const IniFile &ini, const QString &section, MemoRecord &memo);
void readLabelKeys(const IniFile &ini, const QString &section, LabelRecord &label);
void readImageKeys(const IniFile &ini, const QString &section, ImageRecord &image, double *ratio,
                   double *ratioY);
void readOleKeys(const IniFile &ini, const QString &section, EmbeddedDocRecord &ole);
void readTableKeys(const IniFile &ini, const QString &section, const TableDefaults &d, TableRecord &table);

void writeMemoSection(IniFile &ini, const MemoRecord &memo);
void writeLabelSection(IniFile &ini, const LabelRecord &label);
void writeImageSection(IniFile &ini, const ImageRecord &image);
void writeOleSection(IniFile &ini, const EmbeddedDocRecord &ole);
void writeHtmlSection(IniFile &ini, const QString &section, const WebPageRecord &html);
void writeTableSection(IniFile &ini, const TableRecord &table);

} // namespace corkle
