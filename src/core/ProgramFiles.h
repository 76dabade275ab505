#pragma once
// Which files start as programs when they are opened. The execute bit is no
// sign of one: on FAT, exFAT and NTFS mounts every file carries it, so the
// name and the first bytes decide.

#include <QByteArray>
#include <QString>

namespace corkle {

enum class ProgramKind {
  None,           // a document: opened with the desktop's handler
  Binary,         // an ELF file
  Script,         // a file that starts with "#!"
  DesktopEntry,   // a ".desktop" file, or one that starts with "[Desktop Entry]"
  WindowsProgram, // the extensions EXE, COM, BAT, PIF
};

// `head`: the file's first bytes (a few hundred are enough).
ProgramKind programKindOf(const QString &fileName, const QByteArray &head);
// Reads the first bytes of the file at `path`; a file that cannot be read
// is judged by its name alone.
ProgramKind programKindOfFile(const QString &path);
inline bool isProgramFile(const QString &path) {
  return programKindOfFile(path) != ProgramKind::None;
}

// An embedded document that is never handed to the desktop: a program by the
// rule above, or by the name, the stored MIME type or the first bytes any of
// the kinds that run on some system (installers, archives that start, shell
// and Windows scripts, Windows executables).
bool isExecutableDocument(const QString &fileName, const QString &mimeType, const QByteArray &head);
// How many first bytes the judgements above look at.
inline constexpr int kProgramHeadBytes = 4096;
QByteArray readFileHead(const QString &path);
// A file the desktop's document handler must not be given, since a handler
// may run it: a program, a Java archive, an installer, a Windows executable.
bool runsWhenOpened(const QString &path);

// "ファイル … を開けません": nothing could start or open the file.
QString cannotOpenMessage(const QString &file);
// The file would run as a program, so it is not handed over for editing.
QString programNotOpenedMessage(const QString &file);

} // namespace corkle
