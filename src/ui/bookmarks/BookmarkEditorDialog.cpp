/*
 * Edits a bookmark collection through a list and three fields. `m_bookmarks` holds the entries,
 * and `refillList` rebuilds the list widget from it after every change. `setEditing` switches
 * between a browse mode and an edit mode. In browse mode the list and file buttons work; in edit
 * mode the fields and apply/discard work. `startAdding` or `startEditing` enters edit mode, and
 * `applyEdit` or `discardEdit` leaves it. Reading always goes through `readIntoList`, which
 * appends: `openFile` clears the collection first and `mergeFile` does not. `m_readStopped` makes
 * `save` ask before overwriting a file that was read only in part.
 */
#include "BookmarkEditorDialog.h"

#include "DialogMove.h"
#include "FileDialogs.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace corkle {

namespace {

// Looks the text up under the dialog's own context, the same context the `QT_TRANSLATE_NOOP`
// markers below use, so the marked filter strings are found at run time.
QString filter(const char *text) {
  return QCoreApplication::translate("corkle::BookmarkEditorDialog", text);
}

// The order here is what `OpenFilter` numbers from 1: the first filter is `BookmarkFilter`, and so
// on. Reordering this list means renumbering the enum.
QStringList openFilters() {
  return {
      filter(QT_TRANSLATE_NOOP("corkle::BookmarkEditorDialog", "ブックマークファイル (*.CSV *.csv)")),
      filter(QT_TRANSLATE_NOOP("corkle::BookmarkEditorDialog", "HTMLファイル (*.HTM *.HTML *.htm *.html)")),
      filter(
          QT_TRANSLATE_NOOP("corkle::BookmarkEditorDialog", "インターネットショートカット (*.URL *.url)"))};
}
// Passed to `fileDialogWithFilters` as the filter selected at start; `saveAs` uses 1 for its
// one-entry list in the same way.
enum OpenFilter { BookmarkFilter = 1, PageFilter = 2, ShortcutFilter = 3 };

} // namespace

BookmarkEditorDialog::BookmarkEditorDialog(QWidget *parent, const QString &file)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_file(file) {
  setObjectName(QStringLiteral("Form20"));
  setWindowTitle(tr("ブックマーク編集画面"));
  buildControls();
  setEditing(false);
  showFile();
  // A failed read sets the flag only when the file exists. A new path that is not there yet gives
  // an empty list, and its first save does not ask.
  m_readStopped = !readIntoList(m_file) && QFileInfo::exists(m_file);
}

// `setAutoDefault(false)` keeps a focused button from taking Enter. Only the default that
// `setEditing` sets (edit while browsing, apply while editing) answers it.
QPushButton *BookmarkEditorDialog::addButton(const char *name, const char *caption, const char *hint) {
  auto *b = new QPushButton(tr(caption), this);
  b->setObjectName(QString::fromLatin1(name));
  // A null hint leaves the button without a tooltip, as for browse, apply and discard.
  if (hint) b->setToolTip(tr(hint));
  b->setAutoDefault(false);
  return b;
}

void BookmarkEditorDialog::buildControls() {
  // The background panel lies behind everything, disabled, as on the
  // program's other small dialogs.
  auto *panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setEnabled(false);
  // Kept so `resizeEvent` can stretch the panel over the whole dialog.
  m_panel = panel;

  auto *heading = new QLabel(tr("ブックマーク編集画面"), this);
  heading->setObjectName(QStringLiteral("Label5"));
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  m_fileLabel = new QLabel(this);
  // Plain text, so a path is shown as typed and never read as markup.
  m_fileLabel->setTextFormat(Qt::PlainText);
  m_fileLabel->setObjectName(QStringLiteral("Label3"));
  // Presses on the surface and the labels move the dialog; controls made
  // after this keep their own presses.
  new DialogMover(this);

  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("ListBox1"));
  m_list->setMinimumSize(260, 220);

  QPushButton *add = addButton("Button1", QT_TR_NOOP("追加(&A)"), QT_TR_NOOP("新たにデータを追加"));
  m_editButton = addButton("Button2", QT_TR_NOOP("編集(&E)"), QT_TR_NOOP("選択しているデータを編集"));
  QPushButton *remove = addButton("Button3", QT_TR_NOOP("削除(&D)"), QT_TR_NOOP("選択しているデータを削除"));
  // Alt+U is shared with the URL label. The up button is a browse control and that label an edit
  // control, so `setEditing` never enables both at once.
  QPushButton *up = addButton("BitBtn1", QT_TR_NOOP("(&U)"), QT_TR_NOOP("１つ前に(上に)移動"));
  up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  QPushButton *down = addButton("BitBtn2", QT_TR_NOOP("(&L)"), QT_TR_NOOP("１つ後に(下に)移動"));
  down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  QPushButton *open =
      addButton("Button12", QT_TR_NOOP("開く(&O)"), QT_TR_NOOP("ブックマークファイルの読み込み"));
  QPushButton *merge =
      addButton("Button8", QT_TR_NOOP("参照(&R)"), QT_TR_NOOP("既存ブックマークファイルの内容を追加"));
  QPushButton *import =
      addButton("Button10", QT_TR_NOOP("取込(&I)"), QT_TR_NOOP("インターネットショートカットの取り込み"));
  QPushButton *saveButton =
      addButton("Button4", QT_TR_NOOP("保存(&S)"), QT_TR_NOOP("ブックマークファイルの保存"));
  QPushButton *saveAsButton =
      addButton("Button11", QT_TR_NOOP("名前を付けて保存"), QT_TR_NOOP("別の名前でブックマークを保存"));
  QPushButton *close = addButton("Button5", QT_TR_NOOP("閉じる(&C)"), QT_TR_NOOP("この画面を閉じる"));

  auto *titleLabel = new QLabel(tr("タイトル(&T)"), this);
  titleLabel->setObjectName(QStringLiteral("Label1"));
  auto *addressLabel = new QLabel(tr("URL(&U)"), this);
  addressLabel->setObjectName(QStringLiteral("Label2"));
  auto *keyLabel = new QLabel(tr("起動キー(&K)"), this);
  keyLabel->setObjectName(QStringLiteral("Label4"));
  m_title = new QLineEdit(this);
  m_title->setObjectName(QStringLiteral("Edit1"));
  m_address = new QLineEdit(this);
  m_address->setObjectName(QStringLiteral("Edit2"));
  m_launchKey = new QLineEdit(this);
  m_launchKey->setObjectName(QStringLiteral("Edit3"));
  titleLabel->setBuddy(m_title);
  addressLabel->setBuddy(m_address);
  keyLabel->setBuddy(m_launchKey);
  QPushButton *browse = addButton("Button9", QT_TR_NOOP("参照"), nullptr);
  m_applyButton = addButton("Button6", QT_TR_NOOP("反映(&Y)"), nullptr);
  QPushButton *discard = addButton("Button7", QT_TR_NOOP("破棄(&N)"), nullptr);

  auto *top = new QVBoxLayout(this);
  top->addWidget(heading);
  top->addWidget(m_fileLabel);
  auto *middle = new QHBoxLayout;
  middle->addWidget(m_list, 1);
  auto *side = new QGridLayout;
  // The list order is the row order of the side column, top to bottom.
  const QList<QPushButton *> sideButtons = {add,   m_editButton, remove,     up,           down, open,
                                            merge, import,       saveButton, saveAsButton, close};
  for (int i = 0; i < sideButtons.size(); ++i)
    side->addWidget(sideButtons.at(i), i, 0);
  // The stretch row after the last button keeps the buttons packed at the top when the dialog
  // grows.
  side->setRowStretch(int(sideButtons.size()), 1);
  middle->addLayout(side);
  top->addLayout(middle, 1);
  auto *fields = new QGridLayout;
  fields->addWidget(titleLabel, 0, 0);
  // Title and key span both field columns; the address shares its row with the browse button.
  fields->addWidget(m_title, 0, 1, 1, 2);
  fields->addWidget(addressLabel, 1, 0);
  fields->addWidget(m_address, 1, 1);
  fields->addWidget(browse, 1, 2);
  fields->addWidget(keyLabel, 2, 0);
  fields->addWidget(m_launchKey, 2, 1, 1, 2);
  auto *editButtons = new QHBoxLayout;
  editButtons->addStretch();
  editButtons->addWidget(m_applyButton);
  editButtons->addWidget(discard);
  fields->addLayout(editButtons, 3, 0, 1, 3);
  top->addLayout(fields);

  // These two lists are all that `setEditing` toggles. A new control must join one of them or it
  // stays enabled in both modes.
  m_browseControls = {m_list, add,   m_editButton, remove,     up,           down,
                      open,   merge, import,       saveButton, saveAsButton, close};
  m_editControls = {m_title,  m_address,     m_launchKey, titleLabel, addressLabel,
                    keyLabel, m_applyButton, discard,     browse};

  // Moving the selection refills the fields from the collection. `refillList` blocks this signal
  // and calls `showEntry` once itself.
  connect(m_list, &QListWidget::currentRowChanged, this, &BookmarkEditorDialog::showEntry);
  connect(m_list, &QListWidget::itemDoubleClicked, this, &BookmarkEditorDialog::startEditing);
  connect(add, &QPushButton::clicked, this, &BookmarkEditorDialog::startAdding);
  connect(m_editButton, &QPushButton::clicked, this, &BookmarkEditorDialog::startEditing);
  connect(remove, &QPushButton::clicked, this, &BookmarkEditorDialog::deleteSelected);
  connect(up, &QPushButton::clicked, this, &BookmarkEditorDialog::moveUp);
  connect(down, &QPushButton::clicked, this, &BookmarkEditorDialog::moveDown);
  connect(open, &QPushButton::clicked, this, &BookmarkEditorDialog::openFile);
  connect(merge, &QPushButton::clicked, this, &BookmarkEditorDialog::mergeFile);
  connect(import, &QPushButton::clicked, this, &BookmarkEditorDialog::importShortcuts);
  connect(saveButton, &QPushButton::clicked, this, &BookmarkEditorDialog::save);
  // `saveAs` is overloaded, so a lambda picks the no-argument form that a member pointer could not
  // name.
  connect(saveAsButton, &QPushButton::clicked, this, [this] { saveAs(); });
  // Closing accepts the dialog as it is; this button saves nothing.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(browse, &QPushButton::clicked, this, &BookmarkEditorDialog::browsePage);
  connect(m_applyButton, &QPushButton::clicked, this, &BookmarkEditorDialog::applyEdit);
  connect(discard, &QPushButton::clicked, this, &BookmarkEditorDialog::discardEdit);
  resize(560, 440);
}

void BookmarkEditorDialog::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // Resized and lowered on every resize, so the disabled panel always covers the dialog and stays
  // behind every other control.
  m_panel->setGeometry(rect());
  m_panel->lower();
}

void BookmarkEditorDialog::keyPressEvent(QKeyEvent *event) {
  // Esc leaves an edit; it never closes the editor, whose unsaved entries
  // would be gone.
  if (event->key() == Qt::Key_Escape) {
    if (m_editing) discardEdit();
    // The event is accepted here, so `QDialog`'s own Esc handling, which would reject the dialog,
    // never runs.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Enables one control set and disables the other, moves the Enter default between the edit and
// apply buttons, and puts focus on the title field or on the list.
void BookmarkEditorDialog::setEditing(bool editing) {
  m_editing = editing;
  for (QWidget *w : std::as_const(m_browseControls))
    w->setEnabled(!editing);
  for (QWidget *w : std::as_const(m_editControls))
    w->setEnabled(editing);
  m_editButton->setDefault(!editing);
  m_applyButton->setDefault(editing);
  if (editing)
    m_title->setFocus();
  else
    m_list->setFocus();
}

void BookmarkEditorDialog::showFile() {
  m_fileLabel->setText(QStringLiteral("[") + m_file + QStringLiteral("]"));
}

// An out-of-range row, such as -1 after the list is cleared or when it is empty, shows a
// default-constructed entry and so blanks all three fields.
void BookmarkEditorDialog::showEntry(int row) {
  const bool valid = row >= 0 && row < m_bookmarks.size();
  const BookmarkEntry e = valid ? m_bookmarks.entries().at(row) : BookmarkEntry();
  m_title->setText(e.title);
  m_address->setText(e.address);
  m_launchKey->setText(e.launchKey);
}

void BookmarkEditorDialog::refillList(int selectRow) {
  // Blocking keeps `clear`, `addItems` and `setCurrentRow` from firing `currentRowChanged` partway
  // through the rebuild; the fields are filled once at the end instead.
  const QSignalBlocker quiet(m_list);
  m_list->clear();
  m_list->addItems(m_bookmarks.titles());
  // A row past the end selects nothing. For example, with three entries and `selectRow` 3 the
  // current row is -1 and `showEntry` blanks the fields.
  m_list->setCurrentRow(selectRow < m_bookmarks.size() ? selectRow : -1);
  showEntry(m_list->currentRow());
}

bool BookmarkEditorDialog::readIntoList(const QString &path) {
  QString error;
  // Appends to what the collection already holds; `error` is filled when the file was not read to
  // its end.
  const bool whole = m_bookmarks.appendFile(path, &error);
  // The list is refilled even after a failure, so the entries read before the failure are shown
  // with the first one selected.
  refillList(0);
  if (!whole) showError(this, error);
  return whole;
}

// The fields are not cleared, so a new entry starts with the selected entry's text. No selection
// is needed.
void BookmarkEditorDialog::startAdding() {
  m_adding = true;
  setEditing(true);
}

void BookmarkEditorDialog::startEditing() {
  m_adding = false;
  // With nothing selected there is nothing to edit, and the dialog stays in browse mode.
  if (m_list->currentRow() >= 0) setEditing(true);
}

void BookmarkEditorDialog::applyEdit() {
  int row = m_list->currentRow();
  if (m_adding)
    row = m_bookmarks.appendTyped(m_title->text(), m_address->text(), m_launchKey->text());
  else
    m_bookmarks.edit(row, m_title->text(), m_address->text(), m_launchKey->text());
  m_adding = false;
  refillList(row);
  setEditing(false);
}

void BookmarkEditorDialog::discardEdit() {
  m_adding = false;
  setEditing(false);
  // Refilling from the collection drops whatever was typed into the fields.
  showEntry(m_list->currentRow());
}

void BookmarkEditorDialog::deleteSelected() {
  const int row = m_list->currentRow();
  if (row < 0) return;
  // The collection returns the row to select after the removal; `refillList` selects nothing if
  // that row is past the new end.
  refillList(m_bookmarks.remove(row));
}

void BookmarkEditorDialog::moveUp() {
  const int row = m_list->currentRow();
  if (row < 0) return;
  // The row the collection returns is selected, so the selection follows the moved entry.
  refillList(m_bookmarks.moveUp(row));
}

void BookmarkEditorDialog::moveDown() {
  const int row = m_list->currentRow();
  if (row < 0) return;
  refillList(m_bookmarks.moveDown(row));
}

void BookmarkEditorDialog::openFile() {
  // `value(0)` gives an empty string when no file was chosen, and the method then does nothing.
  const QString chosen = fileDialogWithFilters(this, false, m_file, openFilters(), BookmarkFilter).value(0);
  if (chosen.isEmpty()) return;
  // Cleared first, so the chosen file replaces the list instead of being appended to it. `m_file`
  // and the label change even if the read then fails.
  m_bookmarks.clear();
  m_file = chosen;
  showFile();
  m_readStopped = !readIntoList(m_file) && QFileInfo::exists(m_file);
}

void BookmarkEditorDialog::mergeFile() {
  const QString chosen = fileDialogWithFilters(this, false, m_file, openFilters(), BookmarkFilter).value(0);
  // Merging leaves `m_file` and `m_readStopped` alone, because a save still goes to the current
  // file.
  if (!chosen.isEmpty()) readIntoList(chosen);
}

void BookmarkEditorDialog::importShortcuts() {
  const QStringList chosen =
      fileDialogWithFilters(this, false, QString(), openFilters(), ShortcutFilter, true);
  const int row = m_list->currentRow();
  QString error;
  for (const QString &path : chosen)
    if (!m_bookmarks.appendShortcut(path, &error)) break;
  // The refill keeps the current row. It runs before the error is shown, so the list already holds
  // the imported entries.
  if (!chosen.isEmpty()) refillList(row);
  if (!error.isEmpty()) showError(this, error);
}

void BookmarkEditorDialog::browsePage() {
  const QString chosen = fileDialogWithFilters(this, false, QString(), openFilters(), PageFilter).value(0);
  // Only fills the address field; nothing reaches the collection until `applyEdit`.
  if (!chosen.isEmpty()) m_address->setText(chosen);
}

bool BookmarkEditorDialog::writeTo(const QString &path) {
  QString error;
  if (!m_bookmarks.save(path, &error)) {
    showError(this, error);
    return false;
  }
  return true;
}

bool BookmarkEditorDialog::save() {
  if (m_readStopped &&
      !askYesNo(this, tr("%1 には読み込めなかった行があります。\n保存するとその行は失われます。"
                         "保存しますか?")
                          .arg(m_file)))
    return false;
  if (!writeTo(m_file)) return false;
  // The file now holds the whole list, so later saves need not ask.
  m_readStopped = false;
  return true;
}

bool BookmarkEditorDialog::saveAs() {
  // Saving as offers only the bookmark filter, selected as entry 1 of this one-item list.
  const QStringList filter = {openFilters().at(0)};
  const QString chosen = fileDialogWithFilters(this, true, m_file, filter, 1).value(0);
  return !chosen.isEmpty() && saveAs(chosen);
}

bool BookmarkEditorDialog::saveAs(const QString &path) {
  // The editor moves to the new name only once the file is there.
  if (!writeTo(path)) return false;
  m_file = path;
  // The new file holds every entry, so no lines can be lost by saving over it later.
  m_readStopped = false;
  showFile();
  return true;
}

} // namespace corkle
