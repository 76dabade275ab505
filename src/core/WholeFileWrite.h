#pragma once
// Writing a file whole: the bytes go to a hidden temporary file beside it
// (".name.XXXXXX.tmp", a name sync engines and file managers pass over),
// which is flushed to disk and renamed over the file. A reader, or a sync
// engine, sees the old file or the new one, never half of it, and the
// temporary file lives only while the write lasts.

#include <QByteArray>
#include <QString>

namespace corkle {

// The temporary name used for writing `path` (for tests: its pattern).
QString temporaryNamePatternFor(const QString &path);
bool writeFileWhole(const QString &path, const QByteArray &bytes, QString *error);

} // namespace corkle
