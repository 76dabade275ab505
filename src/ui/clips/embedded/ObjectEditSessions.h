#pragma once
// Objects opened with the desktop's program for their type: an embedded
// object is written to a private temporary file, the file is watched, and
// what the program saves there comes back into the object. A linked
// object's own file is watched the same way, so that its clip follows it.

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

class QFileSystemWatcher;
class QTemporaryDir;
class QTimer;

namespace corkle {

class BoardModel;
class Launcher;
struct EmbeddedDocRecord;

class ObjectEditSessions : public QObject {
  Q_OBJECT
public:
  ObjectEditSessions(BoardModel &board, Launcher &launcher, QObject *parent = nullptr);
  ~ObjectEditSessions() override;

  enum class OpenResult {
    Opened,
    NoFile,    // the temporary file cannot be written, or the linked file is missing
    Program,   // the object would run as a program: never handed over
    NoHandler, // the desktop's handler could not be started
  };
  // Opens the clip's object in the desktop's program for documents; `file`
  // gets the file that was (or would have been) handed over.
  OpenResult open(EmbeddedDocRecord &record, QString *file = nullptr);
  // The temporary file holding the clip's object, written now; empty when it
  // cannot be written.
  QString writeTemporaryFile(EmbeddedDocRecord &record);
  // Watches a linked clip's file (after a load or an insert).
  void follow(EmbeddedDocRecord &record);
  // Forgets the clip's file: its object was replaced, or the clip closed.
  void forget(const QString &clipName);
  // Edits saved in the last moments come back now, settled or not.
  void takeBackPending();
  // The file a clip's edits are taken from, if any.
  QString watchedFile(const QString &clipName) const { return m_files.value(clipName); }
  // Every file and folder being watched.
  QStringList watchedPaths() const;

private:
  void fileTouched(const QString &path);
  void takeBack(const QString &clipName);

  BoardModel &m_board;
  Launcher &m_launcher;
  std::unique_ptr<QTemporaryDir> m_dir;
  QFileSystemWatcher *m_watcher;
  QHash<QString, QString> m_files; // clip name -> watched file
  QHash<QString, QTimer *> m_pending;
};

} // namespace corkle
