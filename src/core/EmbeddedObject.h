#pragma once
// An embedded document: the bytes of a file with the name and type it came
// with, and the file format that keeps it in LocalDoc (see README.md,
// "Embedded document files (.OLE)").

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace corkle {

struct EmbeddedObject {
  QString name; // a file name without folders, e.g. "notes.txt"
  QString type; // a MIME type, e.g. "text/plain"
  QByteArray bytes;
  bool operator==(const EmbeddedObject &) const = default;
};

inline constexpr quint16 kEmbeddedObjectVersion = 1;
// The longest name and type a file may carry; longer ones mark it damaged.
inline constexpr int kEmbeddedNameLimit = 4096;
inline constexpr int kEmbeddedTypeLimit = 255;

QByteArray encodeEmbeddedObject(const EmbeddedObject &object);
// Nothing, with the reason in `error`, for a file that is not one of ours,
// of a later version, truncated, or with bytes after its end.
std::optional<EmbeddedObject> decodeEmbeddedObject(const QByteArray &file, QString *error = nullptr);

// The MIME type of a file by its name ("application/octet-stream" when unknown).
QString embeddedTypeForName(const QString &fileName);
// A name safe to use as a file name: folders and control characters taken out.
QString safeEmbeddedName(const QString &name);

// How the clip shows an object.
enum class ObjectPreview { Picture, Text, Icon };
ObjectPreview previewKindOf(const EmbeddedObject &object);
// The first lines of a text object, at most `lines` of them.
QStringList firstLinesOf(const EmbeddedObject &object, int lines);

// The new empty documents the insert dialog offers.
struct NewDocumentType {
  QString caption; // shown in the dialog
  QString fileName;
};
const QList<NewDocumentType> &newDocumentTypes();
EmbeddedObject newEmptyDocument(const NewDocumentType &type);

// The clipboard type an object travels under between boards.
QString embeddedObjectMimeType();

} // namespace corkle
