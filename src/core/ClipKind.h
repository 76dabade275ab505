#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace corkle {

enum class ClipKind { Memo, Label, Image, EmbeddedDoc, WebPage, Table };

inline constexpr int kKindCount = 6;
inline constexpr int kHtmlSlots = 9;
inline constexpr int kPageCount = 15;       // LayerNum
inline constexpr int kClosedLayer = 32768;  // the mask of a closed clip
inline constexpr int kPageMaskBits = 32767; // every page

// Walk order of the page lists: memo, image, OLE, HTML, label, table.
inline constexpr std::array<ClipKind, kKindCount> kWalkOrder = {ClipKind::Memo,        ClipKind::Image,
                                                                ClipKind::EmbeddedDoc, ClipKind::WebPage,
                                                                ClipKind::Label,       ClipKind::Table};

// Save order: memo, label, image, OLE, HTML, table.
inline constexpr std::array<ClipKind, kKindCount> kSaveOrder = {ClipKind::Memo,    ClipKind::Label,
                                                                ClipKind::Image,   ClipKind::EmbeddedDoc,
                                                                ClipKind::WebPage, ClipKind::Table};

int kindIndex(ClipKind kind);
QString kindPrefix(ClipKind kind);        // "Memo", "Label", "Image", "OLEContainer", "HTML", "Table"
QString kindCountKey(ClipKind kind);      // "MemoNum", ...
QString kindDataExtension(ClipKind kind); // ".TXT", ".TXT", "" (image: by Type), ".OLE", "", ".CSV"

// The kind of a clip name by its case-sensitive prefix ("OLE" for OLE clips).
std::optional<ClipKind> kindOfName(const QString &name);

// The number after the kind's prefix, or 0 when the name has none.
int clipNumberOf(const QString &name);

QString clipName(ClipKind kind, int number);

// Clips whose own control takes the keyboard (memo, embedded document,
// table); the others hand it to the clip tab's hidden edit.
bool takesKeyboard(ClipKind kind);
// Clips drawn on the board itself (label, picture): they lie beneath every
// clip that is a control of its own, whatever the stored order says.
bool drawnOnBoard(ClipKind kind);

// Picture extensions in their fixed order, and the page extensions.
const QStringList &pictureExtensions();
const QStringList &pageExtensions();

} // namespace corkle
