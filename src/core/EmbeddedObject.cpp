/*
 * Writes and reads the embedded document file: an eight-byte tag, a 16-bit version, name and type
 * each as a 32-bit length with UTF-8, then a 64-bit length with the bytes, all little-endian.
 * Decoding walks the same fields with a bounds-checked Reader and refuses the file at the first
 * field that is short, too long or not UTF-8. The other functions give an object its MIME type, a
 * safe file name and a preview kind, read a file embedded (whole) or linked (only what the preview
 * needs), and make the insert dialog's empty documents.
 */
#include "EmbeddedObject.h"

#include "FileLimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStringDecoder>
#include <QtEndian>

namespace corkle {

namespace {

const QByteArray kMagic = QByteArrayLiteral("CORKLEOB");

// A read cursor over a byte array held by reference, so the array must outlive it; no read goes
// past the end, and a failed take leaves the position where it was.
class Reader {
public:
  explicit Reader(const QByteArray &data) : m_data(data) {}
  bool take(qsizetype n, QByteArray *out) {
    if (n < 0 || m_data.size() - m_pos < n) return false;
    *out = m_data.mid(m_pos, n);
    m_pos += n;
    return true;
  }
  template <class T> bool number(T *out) {
    QByteArray raw;
    if (!take(sizeof(T), &raw)) return false;
    *out = qFromLittleEndian<T>(raw.constData());
    return true;
  }
  bool atEnd() const { return m_pos == m_data.size(); }
  qsizetype left() const { return m_data.size() - m_pos; }

private:
  const QByteArray &m_data;
  qsizetype m_pos = 0;
};

template <class T> void append(QByteArray &out, T value) {
  char raw[sizeof(T)];
  qToLittleEndian<T>(value, raw);
  out.append(raw, sizeof(T));
}

bool fail(QString *error, const char *why) {
  if (error) *error = QString::fromUtf8(why);
  return false;
}

// Checking the length against the limit first gives its own message, before take would report the
// file as truncated.
bool readText(Reader &r, int limit, QString *out, QString *error) {
  quint32 size = 0;
  if (!r.number(&size)) return fail(error, "truncated");
  if (size > static_cast<quint32>(limit)) return fail(error, "text field too long");
  QByteArray raw;
  if (!r.take(size, &raw)) return fail(error, "truncated");
  // Stateless: a character cut off at the end of the field is an error, not
  // a wait for more bytes.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  *out = utf8.decode(raw);
  if (utf8.hasError()) return fail(error, "text field is not UTF-8");
  return true;
}

bool isTextType(const QString &type) {
  if (type.startsWith(QLatin1String("text/"))) return true;
  static const QStringList others = {QStringLiteral("application/json"), QStringLiteral("application/xml"),
                                     QStringLiteral("application/x-shellscript"),
                                     QStringLiteral("application/javascript")};
  return others.contains(type);
}

QByteArray blankPng() {
  QImage image(320, 240, QImage::Format_RGB32);
  image.fill(Qt::white);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The text's UTF-8 within the limit, cut between characters, never inside one.
QByteArray utf8Within(const QString &text, int limit) {
  QByteArray out = text.toUtf8();
  if (out.size() <= limit) return out;
  // Steps back over continuation bytes (10xxxxxx) from the first byte past the limit: "abcé" is 61
  // 62 63 C3 A9, and with limit 4 the cut moves from A9 to C3, leaving "abc".
  qsizetype end = limit;
  while (end > 0 && (static_cast<unsigned char>(out.at(end)) & 0xC0) == 0x80)
    --end;
  out.truncate(end);
  return out;
}

} // namespace

// Name and type are cut to the same limits decodeEmbeddedObject checks, so a long name cannot make
// the result undecodable.
QByteArray encodeEmbeddedObject(const EmbeddedObject &object) {
  const QByteArray name = utf8Within(object.name, kEmbeddedNameLimit);
  const QByteArray type = utf8Within(object.type, kEmbeddedTypeLimit);
  QByteArray out = kMagic;
  append<quint16>(out, kEmbeddedObjectVersion);
  append<quint32>(out, static_cast<quint32>(name.size()));
  out += name;
  append<quint32>(out, static_cast<quint32>(type.size()));
  out += type;
  append<quint64>(out, static_cast<quint64>(object.bytes.size()));
  out += object.bytes;
  return out;
}

std::optional<EmbeddedObject> decodeEmbeddedObject(const QByteArray &file, QString *error) {
  Reader r(file);
  QByteArray magic;
  if (!r.take(kMagic.size(), &magic) || magic != kMagic) {
    fail(error, "not an embedded document file");
    return std::nullopt;
  }
  quint16 version = 0;
  if (!r.number(&version)) {
    fail(error, "truncated");
    return std::nullopt;
  }
  // Version 0 and versions newer than this one are refused; every version from 1 up to it is read.
  if (version == 0 || version > kEmbeddedObjectVersion) {
    fail(error, "unknown version");
    return std::nullopt;
  }
  EmbeddedObject object;
  if (!readText(r, kEmbeddedNameLimit, &object.name, error) ||
      !readText(r, kEmbeddedTypeLimit, &object.type, error))
    return std::nullopt;
  quint64 size = 0;
  if (!r.number(&size)) {
    fail(error, "truncated");
    return std::nullopt;
  }
  // Compared while still 64-bit: the bytes must fill exactly the rest of the file, and a size
  // beyond it is refused before any cast to qsizetype.
  if (size > static_cast<quint64>(r.left())) {
    fail(error, "truncated");
    return std::nullopt;
  }
  if (size < static_cast<quint64>(r.left())) {
    fail(error, "bytes after the end");
    return std::nullopt;
  }
  r.take(static_cast<qsizetype>(size), &object.bytes);
  return object;
}

QString embeddedTypeForName(const QString &fileName) {
  static const QMimeDatabase db;
  const QMimeType t = db.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
  return t.isValid() && !t.isDefault() ? t.name() : QStringLiteral("application/octet-stream");
}

QString safeEmbeddedName(const QString &name) {
  QString out;
  // Only the part after the last "/" is kept; backslashes and control characters within it are
  // dropped.
  for (QChar c : QFileInfo(name).fileName())
    if (c.unicode() >= 0x20 && c != QLatin1Char('/') && c != QLatin1Char('\\')) out += c;
  out = out.trimmed();
  if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
    out = QStringLiteral("object");
  // File names hold at most 255 bytes: keep 200 bytes of UTF-8, cut between
  // characters, with the extension kept.
  constexpr qsizetype kMaxBytes = 200;
  if (out.toUtf8().size() <= kMaxBytes) return out;
  const qsizetype dot = out.lastIndexOf(QLatin1Char('.'));
  // An extension is kept only when the dot is not the first character and the extension is at most
  // 16 characters with its dot.
  const QString ext = dot > 0 && out.size() - dot <= 16 ? out.mid(dot) : QString();
  QString stem = out.left(out.size() - ext.size());
  while (!stem.isEmpty() && (stem + ext).toUtf8().size() > kMaxBytes) {
    stem.chop(1);
    // Chopping one UTF-16 unit may leave half a surrogate pair; that half goes too, so no
    // character is split.
    if (!stem.isEmpty() && stem.back().isHighSurrogate()) stem.chop(1);
  }
  return stem + ext;
}

ObjectPreview previewKindOf(const EmbeddedObject &object) {
  if (object.type.startsWith(QLatin1String("image/")) && !object.bytes.isEmpty()) {
    QBuffer buffer;
    buffer.setData(object.bytes);
    // An image type whose bytes Qt cannot decode falls through to the text check and then to Icon.
    if (QImageReader(&buffer).canRead()) return ObjectPreview::Picture;
  }
  if (isTextType(object.type)) return ObjectPreview::Text;
  return ObjectPreview::Icon;
}

QStringList firstLinesOf(const EmbeddedObject &object, int lines) {
  // Only the start is decoded: a large log file must not stall the board.
  const QByteArray head = object.bytes.left(kLinkedTextHead);
  // Not stateless: a character cut at the head's end is held back rather than raising an error, so
  // only invalid bytes turn the head into Latin-1.
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(head);
  if (utf8.hasError()) text = QString::fromLatin1(head);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // Empty bytes still give one empty line; a lone carriage return stays in the text.
  QStringList out = text.split(QLatin1Char('\n'));
  if (out.size() > lines) out = out.mid(0, lines);
  return out;
}

bool readLinkedObject(const QString &path, EmbeddedObject *object) {
  QFile file(path);
  // The isFile check comes before opening, so a pipe in the file's place is never opened.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  EmbeddedObject o;
  o.name = QFileInfo(path).fileName();
  o.type = embeddedTypeForName(o.name);
  // A picture over the limit keeps empty bytes and so shows as an icon; files neither picture nor
  // text get no bytes either.
  if (o.type.startsWith(QLatin1String("image/")) && file.size() <= kLinkedPictureLimit)
    o.bytes = file.readAll();
  else if (isTextType(o.type))
    o.bytes = file.read(kLinkedTextHead);
  if (file.error() != QFileDevice::NoError) return false;
  *object = std::move(o);
  return true;
}

bool objectFromFile(const QString &path, bool linked, EmbeddedObject *object, QString *error) {
  if (linked) {
    if (readLinkedObject(path, object)) return true;
    if (error) *error = fileReadMessage(FileRead::Unreadable, path, 0);
    return false;
  }
  QByteArray bytes;
  const FileRead result = readFileUpTo(path, kEmbedFileLimit, &bytes);
  if (result == FileRead::TooLarge) {
    // Too large to embed gets its own message, naming 64 MiB (kEmbedFileLimit shifted by 20) and
    // pointing to linking instead.
    if (error)
      *error =
          QCoreApplication::translate(
              "EmbeddedDoc", "ファイル %1 は %2 MiB を超えるため埋め込めません。リンクとして挿入できます")
              .arg(path)
              .arg(kEmbedFileLimit >> 20);
    return false;
  }
  if (result != FileRead::Read) {
    if (error) *error = fileReadMessage(result, path, kEmbedFileLimit);
    return false;
  }
  const QString name = QFileInfo(path).fileName();
  *object = EmbeddedObject{name, embeddedTypeForName(name), bytes};
  return true;
}

const QList<NewDocumentType> &newDocumentTypes() {
  // Built on the first call, so the captions are translated in the language active then.
  static const QList<NewDocumentType> types = {
      {QCoreApplication::translate("EmbeddedDoc", "テキスト文書"), QStringLiteral("文書.txt")},
      {QCoreApplication::translate("EmbeddedDoc", "画像 (PNG)"), QStringLiteral("画像.png")},
      {QCoreApplication::translate("EmbeddedDoc", "HTML文書"), QStringLiteral("文書.html")},
      {QCoreApplication::translate("EmbeddedDoc", "表 (CSV)"), QStringLiteral("表.csv")},
  };
  return types;
}

EmbeddedObject newEmptyDocument(const NewDocumentType &type) {
  EmbeddedObject o{type.fileName, embeddedTypeForName(type.fileName), {}};
  // PNG gets a white 320 by 240 picture and HTML a bare page; other types, such as text and CSV,
  // start with no bytes.
  if (o.type == QLatin1String("image/png"))
    o.bytes = blankPng();
  else if (o.type == QLatin1String("text/html"))
    o.bytes =
        QByteArrayLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title></title></head>\n"
                          "<body>\n</body></html>\n");
  return o;
}

QString embeddedObjectMimeType() {
  return QStringLiteral("application/x-corkle-embedded-object");
}

} // namespace corkle
