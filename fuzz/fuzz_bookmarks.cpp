// The bookmark file read, written and read again: the entries come back as
// they were whenever their fields are ones the writer can hold (it never
// quotes, so a comma or a quote at a field's start moves the fields), and
// from the first rewrite on, every rewrite reads back to the same entries
// and writes the same bytes.
#include "BookmarkFile.h"
#include "FuzzCheck.h"
#include "TextCodec.h"

#include <algorithm>

using namespace corkle;

namespace {

QList<BookmarkEntry> entriesOf(const QByteArray &bytes) {
  return readBookmarkText(decodeProfileText(bytes)).entries;
}

bool isBlankOrControl(QChar c) {
  return c.unicode() <= 0x20;
}

// A field the writer gives back exactly: no comma, not starting with a
// quote, no blanks or control characters at its ends, one line.
bool writable(const QString &field) {
  if (field.isEmpty()) return true;
  if (field.contains(u',') || field.contains(u'\r') || field.contains(u'\n')) return false;
  return field.front() != u'"' && !isBlankOrControl(field.front()) && !isBlankOrControl(field.back());
}

bool writable(const BookmarkEntry &e) {
  return writable(e.launchKey) && writable(e.title) && writable(e.program) && writable(e.reserved) &&
         writable(e.address);
}

void checkSame(const QList<BookmarkEntry> &a, const QList<BookmarkEntry> &b) {
  FUZZ_CHECK_EQ(a.size(), b.size());
  for (qsizetype i = 0; i < a.size(); ++i) {
    FUZZ_CHECK_EQ(a.at(i).launchKey, b.at(i).launchKey);
    FUZZ_CHECK_EQ(a.at(i).title, b.at(i).title);
    FUZZ_CHECK_EQ(a.at(i).program, b.at(i).program);
    FUZZ_CHECK_EQ(a.at(i).reserved, b.at(i).reserved);
    FUZZ_CHECK_EQ(a.at(i).address, b.at(i).address);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QList<BookmarkEntry> read = entriesOf(bytes);
  const QByteArray written = bookmarkFileBytes(read);
  const QList<BookmarkEntry> reread = entriesOf(written);
  if (std::all_of(read.cbegin(), read.cend(), [](const BookmarkEntry &e) { return writable(e); }))
    checkSame(reread, read);
  // What the board wrote once stays as it is.
  const QByteArray rewritten = bookmarkFileBytes(reread);
  checkSame(entriesOf(rewritten), reread);
  FUZZ_CHECK(bookmarkFileBytes(entriesOf(rewritten)) == rewritten);
  return 0;
}
