#pragma once
// The record of one clip and the typed records of the six kinds. Fields keep
// the values the workspace file stores; their text forms live in
// ClipText.h.

#include "ClipKind.h"
#include "ClipText.h"
#include "EmbeddedObject.h"
#include "TextCodec.h"
#include "WebHistory.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace corkle {

// A colour as the workspace stores it: 0x00BBGGRR, or 0x800000nn for a
// system colour.
using ColorRef = std::int32_t;
inline constexpr ColorRef clWindow = static_cast<ColorRef>(0x80000005);
inline constexpr ColorRef clWindowText = static_cast<ColorRef>(0x80000008);
inline constexpr ColorRef clInfoBk = static_cast<ColorRef>(0x80000018);
inline constexpr ColorRef clBtnFace = static_cast<ColorRef>(0x8000000F);

// The font of a clip. Height is the character height in pixels when
// negative; Size is in points at 96 pixels per inch.
struct ClipFont {
  ColorRef color = clWindowText;
  int height = -12;
  QString name = QStringLiteral("ＭＳ Ｐゴシック");
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  int size() const;
  void setSize(int points);
  void setHeight(int h) { height = h < -32767 ? -32767 : (h > 32767 ? 32767 : h); }
  bool operator==(const ClipFont &) const = default;
};

struct ClipRecord {
  explicit ClipRecord(ClipKind k, int n) : kind(k), number(n) {}
  virtual ~ClipRecord() = default;
  ClipRecord(const ClipRecord &) = delete;
  ClipRecord &operator=(const ClipRecord &) = delete;

  QString name() const { return clipName(kind, number); }
  bool isLocked() const { return locked; }
  bool isLocal() const { return link == QLatin1String("Local"); }
  bool isClosed() const { return layer == kClosedLayer; }

  ClipKind kind;
  int number;
  // Bounds in the board's client coordinates.
  int left = 0, top = 0, width = 200, height = 200;

  QString link = QStringLiteral("Local");
  int layer = 1;
  QString comment;
  bool locked = false;
  // "上書き保存禁止": a save never writes the clip's data over a file that
  // exists.
  bool saveProhibited = false;
  // The other bits of the number the files store as Flag, kept as read.
  int otherFlagBits = 0;
  // The Flag number of the workspace file: save prohibition is its lowest bit.
  int flagValue() const { return otherFlagBits | (saveProhibited ? 1 : 0); }
  void setFlagValue(int value) {
    saveProhibited = (value & 1) != 0;
    otherFlagBits = value & ~1;
  }
  QString execFile, execDir, execDoc;

  // The data file could not be read when the clip was loaded: the clip shows
  // nothing of it, and the save must leave that file alone.
  bool dataUnreadable = false;
  // The data differs from what its file held when the board last read or
  // wrote it; only then does a save write the file. A clip the board made
  // itself has no file yet.
  bool dataChanged = true;

  // The user (or a command on their behalf) gave the clip new data: it is
  // theirs to keep, even where the old file could not be read.
  void markDataChanged() {
    dataChanged = true;
    dataUnreadable = false;
  }
  // The clip's data was just read from its file.
  void markDataRead() {
    dataChanged = false;
    dataUnreadable = false;
  }

  // Takes every field of `other`, a record of the same kind and number (the
  // same clip as a fresh load of its files has it), whole: the record stays
  // where the views find it, and a field added later is never left behind.
  virtual void takeFrom(ClipRecord &other) = 0;

protected:
  ClipRecord &operator=(ClipRecord &&) = default;
  template <class Record> static void takeWhole(Record &to, ClipRecord &from) {
    Q_ASSERT(from.kind == to.kind && from.number == to.number);
    to = std::move(static_cast<Record &>(from));
  }
};

struct MemoRecord : ClipRecord {
  explicit MemoRecord(int n) : ClipRecord(ClipKind::Memo, n) {}
  void takeFrom(ClipRecord &other) override { takeWhole(*this, other); }
  bool reduced = false; // shown reduced ("縮小表示")
  int normalWidth = 200, normalHeight = 200;
  ColorRef color = clWindow;
  ClipFont font;
  bool border = true;
  bool scrollV = false;
  bool readOnly = false;
  QString text;
  TextFileFormat format;
  bool isMini() const { return reduced; }
};

// Where a label's text lies across and down its frame. The files store the
// numbers; a default read from a workspace file keeps any other number it
// holds, and a label takes the nearest of these.
enum class LabelAlignment { Left = 0, Centre = 1, Right = 2 };
enum class LabelLayout { Top = 0, Middle = 1, Bottom = 2 };
template <class Choice> Choice nearestChoice(Choice value, Choice last) {
  return static_cast<Choice>(std::clamp(static_cast<int>(value), 0, static_cast<int>(last)));
}

struct LabelRecord : ClipRecord {
  explicit LabelRecord(int n) : ClipRecord(ClipKind::Label, n) {}
  void takeFrom(ClipRecord &other) override { takeWhole(*this, other); }
  ColorRef color = clWindow;
  bool transparent = false;
  ClipFont font;
  LabelAlignment alignment = LabelAlignment::Left;
  LabelLayout layout = LabelLayout::Top;
  bool raised = true;
  int bevelWidth = 1;
  QString text;
  TextFileFormat format;
};

struct ImageRecord : ClipRecord {
  explicit ImageRecord(int n) : ClipRecord(ClipKind::Image, n) {}
  void takeFrom(ClipRecord &other) override { takeWhole(*this, other); }
  QString type = QStringLiteral("BMP");
  bool keepAspect = true;
  int naturalWidth = 200, naturalHeight = 200;
  bool transparent = false;
  QByteArray pictureBytes; // the picture as read, written back unchanged
};

// How an embedded document shows in its clip: at its own size, cut at the
// clip's edge, or scaled to fit. The files store 0 and 1.
enum class EmbeddedMode { ActualSize = 0, Scaled = 1 };

struct EmbeddedDocRecord : ClipRecord {
  explicit EmbeddedDocRecord(int n) : ClipRecord(ClipKind::EmbeddedDoc, n) {}
  void takeFrom(ClipRecord &other) override { takeWhole(*this, other); }
  EmbeddedMode mode = EmbeddedMode::ActualSize;
  // The object: embedded, it lives here and in its LocalDoc file; linked,
  // it is what the linked file held when it was last read.
  EmbeddedObject object;
  bool holdsObject() const { return !object.name.isEmpty() || !object.bytes.isEmpty() || !isLocal(); }
};

struct WebPageRecord : ClipRecord {
  explicit WebPageRecord(int n) : ClipRecord(ClipKind::WebPage, n) {
    link = QStringLiteral("----");
    comment = QStringLiteral("----");
    layer = 0;
  }
  void takeFrom(ClipRecord &other) override { takeWhole(*this, other); }
  WebHistory history;
  bool inUse() const { return (layer & kPageMaskBits) != 0; }
};

struct TableRecord : ClipRecord {
  explicit TableRecord(int n) : ClipRecord(ClipKind::Table, n) {}
  void takeFrom(ClipRecord &other) override { takeWhole(*this, other); }
  ColorRef color = clWindow;
  ClipFont font;
  ColumnWidthMode colMode = ColumnWidthMode::Automatic;
  bool readOnly = false;
  bool rowLink = false; // a link per row
  QString fileCol = QStringLiteral("1"), dirCol = QStringLiteral("1"), docCol = QStringLiteral("1"),
          accCol = QStringLiteral("1");
  int colCount = 10, rowCount = 10, fixedCols = 0, fixedRows = 0;
  QList<int> colWidths;
  bool scrollV = false, scrollH = false;
  QList<QStringList> cells; // RowCount rows of ColCount cells
  TextFileFormat format;
};

std::unique_ptr<ClipRecord> makeClip(ClipKind kind, int number);

} // namespace corkle
