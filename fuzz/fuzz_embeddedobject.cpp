// The embedded-document file reader: any input is either refused or read
// into an object that writes back to exactly the input; an object written
// from the input's parts always reads back.
#include "EmbeddedObject.h"
#include "FuzzCheck.h"

using namespace corkle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  QString error;
  const std::optional<EmbeddedObject> read = decodeEmbeddedObject(bytes, &error);
  if (read) {
    FUZZ_CHECK(error.isEmpty());
    FUZZ_CHECK(encodeEmbeddedObject(*read) == bytes);
  } else {
    FUZZ_CHECK(!error.isEmpty());
  }
  // The input as name, type and content of an object of our own.
  const qsizetype third = bytes.size() / 3;
  const EmbeddedObject made{QString::fromUtf8(bytes.left(third)), QString::fromUtf8(bytes.mid(third, third)),
                            bytes.mid(2 * third)};
  const QByteArray file = encodeEmbeddedObject(made);
  const std::optional<EmbeddedObject> back = decodeEmbeddedObject(file);
  FUZZ_CHECK(back.has_value());
  FUZZ_CHECK(back->bytes == made.bytes);
  for (qsizetype cut : {qsizetype(1), file.size() / 2, file.size() - 1})
    if (cut > 0 && cut < file.size()) FUZZ_CHECK(!decodeEmbeddedObject(file.left(cut)).has_value());
  return 0;
}
