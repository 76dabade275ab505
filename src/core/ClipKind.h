#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace corkle {

enum class TClipKind { ckMemo, ckLabel, ckImage, ckOLE, ckHTML, ckTable };

inline constexpr int kKindCount = 6;
inline constexpr int kHtmlSlots = 9;
inline constexpr int kPageCount = 15;       // LayerNum
inline constexpr int kClosedLayer = 32768;  // the mask of a closed clip
inline constexpr int kPageMaskBits = 32767; // every page

// Walk order of the page lists: memo, image, OLE, HTML, label, table.
inline constexpr std::array<TClipKind, kKindCount> kWalkOrder = {TClipKind::ckMemo,  TClipKind::ckImage,
                                                                 TClipKind::ckOLE,   TClipKind::ckHTML,
                                                                 TClipKind::ckLabel, TClipKind::ckTable};

// Save order: memo, label, image, OLE, HTML, table.
inline constexpr std::array<TClipKind, kKindCount> kSaveOrder = {TClipKind::ckMemo,  TClipKind::ckLabel,
                                                                 TClipKind::ckImage, TClipKind::ckOLE,
                                                                 TClipKind::ckHTML,  TClipKind::ckTable};

int kindIndex(TClipKind kind);
QString kindPrefix(TClipKind kind);        // "Memo", "Label", "Image", "OLEContainer", "HTML", "Table"
QString kindCountKey(TClipKind kind);      // "MemoNum", ...
QString kindDataExtension(TClipKind kind); // ".TXT", ".TXT", "" (image: by Type), ".OLE", "", ".CSV"

// The kind of a clip name by its case-sensitive prefix ("OLE" for OLE clips).
std::optional<TClipKind> KindOfName(const QString &name);

// The number after the kind's prefix, or 0 when the name has none.
int clipNumberOf(const QString &name);

QString clipName(TClipKind kind, int number);

// Picture extensions in their fixed order, and the page extensions.
const QStringList &pictureExtensions();
const QStringList &pageExtensions();

} // namespace corkle
