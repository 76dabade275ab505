/*
 * Shows a bookmark file's entries by title, with the selected entry's address underneath.
 * `m_entries` runs parallel to the list rows. Choosing either reloads the list from a nested
 * bookmark file or closes the dialog and hands a loadable address to `m_load`. `chooseBookmark`
 * builds the dialog for a board and runs it modally.
 */
#include "BookmarkSelectionDialog.h"

#include "BoardParts.h"
#include "BoardWindow.h"
#include "ClipLinks.h"
#include "Messages.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace corkle {

BookmarkSelectionDialog::BookmarkSelectionDialog(QWidget *parent, const QString &bookmarkFile,
                                                 AddressLoader load, const QString &fileFolder)
    : SmallDialog(parent, tr("ブックマーク選択画面"), tr("ブックマーク選択画面"), QSize(440, 300)),
      m_load(std::move(load)), m_fileFolder(fileFolder) {
  setObjectName(QStringLiteral("Form19"));
  heading()->setWordWrap(true);
  okButton()->setObjectName(QStringLiteral("Button1"));
  cancelButton()->setObjectName(QStringLiteral("Button2"));
  // Only the surface and the labels move the dialog: the list keeps its clicks.
  finish();
  m_fileLabel = new QLabel(this);
  m_fileLabel->setObjectName(QStringLiteral("Label3"));
  m_fileLabel->setTextFormat(Qt::PlainText); // paths and addresses from the file
  m_fileLabel->setGeometry(104, 8, 328, 20);
  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("ListBox1"));
  m_list->setGeometry(104, 30, 328, 210);
  m_address = new QLabel(this);
  m_address->setObjectName(QStringLiteral("Label2"));
  m_address->setTextFormat(Qt::PlainText);
  m_address->setGeometry(104, 246, 328, 46);
  m_address->setWordWrap(true);
  m_address->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  connect(m_list, &QListWidget::currentRowChanged, this, &BookmarkSelectionDialog::showAddress);
  connect(m_list, &QListWidget::itemDoubleClicked, this, &BookmarkSelectionDialog::chooseSelected);
  connect(okButton(), &QPushButton::clicked, this, &BookmarkSelectionDialog::chooseSelected);
  loadBookmarkList(bookmarkFile);
  m_list->setFocus();
}

// State is reset before reading. A file that cannot be read leaves an empty list with "No Data!!",
// but `m_file` still changes, so nested paths resolve against it.
void BookmarkSelectionDialog::loadBookmarkList(const QString &path) {
  m_file = path;
  m_entries.clear();
  m_list->clear();
  m_fileLabel->setText(QStringLiteral("[") + path + QStringLiteral("]"));
  m_address->setText(QStringLiteral("No Data!!"));
  BookmarkReading reading;
  QString error;
  if (!readBookmarkFile(path, &reading, &error)) {
    showError(this, error);
    return;
  }
  m_entries = reading.entries;
  for (const BookmarkEntry &e : std::as_const(m_entries))
    m_list->addItem(e.title);
  // Selecting row 0 fires `currentRowChanged`, and `showAddress` replaces "No Data!!" with the
  // first address.
  if (!m_entries.isEmpty()) m_list->setCurrentRow(0);
  // On a partial read, the entries before the stopping line stay listed and the bad line is
  // reported after them.
  if (reading.stoppedAtLine > 0) showError(this, bookmarkLineError(path, reading.stoppedAtLine));
}

void BookmarkSelectionDialog::showAddress(int row) {
  // Row -1, sent when the list is cleared, is ignored, so the label keeps its last text.
  if (row >= 0 && row < m_entries.size()) m_address->setText(m_entries.at(row).address);
}

void BookmarkSelectionDialog::chooseSelected() {
  const int row = m_list->currentRow();
  // With no selection the dialog just closes and loads nothing.
  if (row < 0 || row >= m_entries.size()) {
    accept();
    return;
  }
  const QString address = m_entries.at(row).address;
  if (isNestedBookmarkFile(address)) {
    // A nested file is resolved against the file now shown, and the dialog stays open on its
    // entries.
    loadBookmarkList(nestedBookmarkPath(address, m_file));
    return;
  }
  // The same rule as a link's "!Load": an entry whose fields were shifted by
  // a comma in its title, a missing file or a document loads nothing.
  const QString folder = m_fileFolder.isEmpty() ? QFileInfo(m_file).absolutePath() : m_fileFolder;
  const LoadChoice choice = loadChoiceOf(address, existingFileIn(folder));
  // The dialog is accepted before the loader runs. Only a `WebPage` choice reaches the loader, and
  // a null loader loads nothing.
  accept();
  if (choice.into == LoadChoice::Into::WebPage && m_load) m_load(choice.path);
}

void chooseBookmark(BoardParts &parts, const BookmarkSelectionDialog::AddressLoader &load) {
  BookmarkSelectionDialog dialog(parts.window, parts.board->settings.htmlDefault.bookmarkFile, load,
                                 parts.paths->dir);
  dialog.placeAt(parts.board->lastPopupPoint);
  dialog.exec();
}

} // namespace corkle
