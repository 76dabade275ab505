#pragma once
// "ブックマーク選択画面": the entries of the bookmark file by title; the chosen
// address is handed on to be loaded, and an entry naming another bookmark
// file shows that file's entries instead.

#include "BookmarkFile.h"
#include "SmallDialog.h"

#include <functional>

class QLabel;
class QListWidget;

namespace corkle {

struct BoardParts;

class BookmarkSelectionDialog : public SmallDialog {
  Q_OBJECT
public:
  using AddressLoader = std::function<void(const QString &address)>;
  // Shows the entries of `bookmarkFile`; a file that cannot be read is
  // reported and leaves the list empty. Page files named without a folder
  // are looked for in `fileFolder` (the workspace folder, as links do), or
  // beside the bookmark file when it is empty.
  BookmarkSelectionDialog(QWidget *parent, const QString &bookmarkFile, AddressLoader load,
                          const QString &fileFolder = {});

  // Replaces the list with the entries of the file; the first is selected.
  void loadBookmarkList(const QString &path);
  // "了解(&Y)" or a double-click: a bookmark file opens in the list; the
  // dialog closes on any other entry, loading only what "!Load" would load
  // into a web page (a web address, an existing page file).
  void chooseSelected();

  QString shownFile() const { return m_file; }
  QListWidget *listBox() const { return m_list; }
  QLabel *fileLabel() const { return m_fileLabel; }
  QLabel *addressLabel() const { return m_address; }

private:
  void showAddress(int row);

  QString m_file;
  QList<BookmarkEntry> m_entries;
  AddressLoader m_load;
  QString m_fileFolder;
  QListWidget *m_list;
  QLabel *m_fileLabel;
  QLabel *m_address;
};

// Opens the dialog on the board's bookmark file, placed near the last popup
// point, and waits for it.
void chooseBookmark(BoardParts &parts, const BookmarkSelectionDialog::AddressLoader &load);

} // namespace corkle
