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

// A linked document is read only as far as its preview needs: a picture
// whole up to kLinkedPictureLimit (a larger one shows as an icon), the first
// kLinkedTextHead bytes of a text, nothing of any other file.
inline constexpr qint64 kLinkedPictureLimit = qint64(32) << 20;
inline constexpr qint64 kLinkedTextHead = 16 * 1024;
// The largest file that is embedded; a larger one can still be linked.
inline constexpr qint64 kEmbedFileLimit = qint64(64) << 20;

// What a linked document's clip holds of its file: its name, its type and
// the bytes its preview needs. False when the file cannot be read.
bool readLinkedObject(const QString &path, EmbeddedObject *object);
// The object a file gives: linked, as readLinkedObject reads it; embedded,
// the whole file when it holds at most kEmbedFileLimit bytes. False with
// the reason in *error, naming the file, when it cannot be taken.
bool objectFromFile(const QString &path, bool linked, EmbeddedObject *object, QString *error);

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
