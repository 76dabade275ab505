#pragma once
// "ブックマーク編集画面": edits a bookmark file: entries added, changed,
// deleted and reordered, other bookmark files merged, internet shortcuts
// taken in, saved under the same or another name.

#include "BookmarkFile.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corkle {

class BookmarkEditorDialog : public QDialog {
  Q_OBJECT
public:
  // Starts on the file; a missing file gives an empty list.
  BookmarkEditorDialog(QWidget *parent, const QString &file);

  // The file the editor works on now (changed by opening and saving as).
  QString currentFile() const { return m_file; }
  const BookmarkCollection &bookmarks() const { return m_bookmarks; }
  bool isEditing() const { return m_editing; }
  QListWidget *listBox() const { return m_list; }

  void startAdding();
  void startEditing();
  void applyEdit();
  void discardEdit();
  void deleteSelected();
  void moveUp();
  void moveDown();
  void openFile();
  void mergeFile();
  void importShortcuts();
  void browsePage();
  // False, with the failure shown, when nothing was written.
  bool save();
  bool saveAs();
  // The editor works on `path` from now on, once it is written.
  bool saveAs(const QString &path);

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  QPushButton *addButton(const char *name, const char *caption, const char *hint);
  void buildControls();
  void setEditing(bool editing);
  // Appends the entries of a bookmark file, then selects the first entry.
  // False, with the failure shown, when the file was not read to its end.
  bool readIntoList(const QString &path);
  void refillList(int selectRow);
  void showEntry(int row);
  void showFile();
  bool writeTo(const QString &path);

  BookmarkCollection m_bookmarks;
  QString m_file;
  bool m_adding = false;
  bool m_editing = false;
  // The current file was read only up to a line it could not split: saving
  // over it would drop the rest, so that save asks first.
  bool m_readStopped = false;
  QWidget *m_panel = nullptr;
  QLabel *m_fileLabel = nullptr;
  QListWidget *m_list = nullptr;
  QLineEdit *m_title = nullptr, *m_address = nullptr, *m_launchKey = nullptr;
  QList<QWidget *> m_browseControls, m_editControls;
  QPushButton *m_editButton = nullptr, *m_applyButton = nullptr;
};

} // namespace corkle
