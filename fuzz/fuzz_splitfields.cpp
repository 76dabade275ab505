// The field splitter, on the text read as UTF-8 and as CP932.
#include "FuzzCheck.h"
#include "ListHelpers.h"
#include "TextCodec.h"

using corkle::splitFields;
using corkle::trimControls;

namespace {

bool isControl(QChar c) {
  return c.unicode() <= 0x20;
}

void check(const QString &separator, const QString &text) {
  const QStringList fields = splitFields(separator, text);
  FUZZ_CHECK(!fields.isEmpty());
  FUZZ_CHECK(fields.size() <= text.count(separator) + 1);
  for (const QString &f : fields)
    FUZZ_CHECK(f.isEmpty() || (!isControl(f.front()) && !isControl(f.back())));
  if (text.contains(u'"')) return;

  // Without quotes the fields are the plain split, each trimmed. A blank
  // separator is skipped with the blanks after it, so blank fields vanish.
  QStringList expected;
  const bool blankSeparator = isControl(separator.front());
  for (const QString &part : text.split(separator)) {
    const QString t = trimControls(part);
    if (!blankSeparator || !t.isEmpty()) expected << t;
  }
  if (expected.isEmpty()) expected << QString();
  FUZZ_CHECK_EQ(fields, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString texts[] = {QString::fromUtf8(bytes), corkle::decodeCp932(bytes)};
  for (const QString &text : texts)
    for (const char16_t sep : {u',', u'=', u'/', u'.', u' '})
      check(QString(QChar(sep)), text);
  return 0;
}
