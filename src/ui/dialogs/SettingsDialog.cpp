/*
 * Shows the board's settings in the tabbed controls from buildSettingsTabs and writes edits back
 * through apply. apply checks the typed numbers first, then reads the other controls, the working
 * colours and fonts and the page number into a copy of the settings, and hands that copy to
 * applySettings. Colours and fonts stay in m_styles from their own dialogs until that apply. The
 * page spin box previews a page on the board as it changes. Page editing is a mode that hides the
 * other tabs and disables the dialog's buttons until the group's own OK or cancel ends it, and
 * accept, reject and Esc all respect that mode.
 */
#include "SettingsDialog.h"

#include "Autostart.h"

#include "BoardWindow.h"
#include "BookmarkEditorDialog.h"
#include "FileDialogs.h"
#include "FontColorDialog.h"
#include "Geometry.h"
#include "Interaction.h"
#include "InterfaceTranslation.h"
#include "MarginCheckWindow.h"
#include "Messages.h"
#include "Painting.h"
#include "SettingsRules.h"
#include "TrustedPrograms.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace corkle {

SettingsDialog::SettingsDialog(BoardParts &parts, int tab) : PlacedDialog(parts.window), m_parts(parts) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(tr("Corkle 設定画面"));
  auto *layout = new QVBoxLayout(this);
  m_c = buildSettingsTabs(this);
  layout->addWidget(m_c.tabs);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  m_ok = new QPushButton(tr("了解(&Y)"), this);
  m_cancel = new QPushButton(tr("取消(&N)"), this);
  m_apply = new QPushButton(tr("反映(&A)"), this);
  m_ok->setObjectName(QStringLiteral("BitBtn1"));
  m_cancel->setObjectName(QStringLiteral("BitBtn2"));
  m_apply->setObjectName(QStringLiteral("BitBtn3"));
  m_ok->setDefault(true);
  for (QPushButton *b : {m_ok, m_cancel, m_apply})
    buttons->addWidget(b);
  layout->addLayout(buttons);

  const BoardModel &board = *parts.board;
  BoardSettings shown = board.settings;
  // The virtual desktop's size as the board has it, as the save writes it.
  shown.vWidth = board.horizontalBar.max;
  shown.vHeight = board.verticalBar.max;
  fillSettingsControls(m_c, shown, this);
  m_c.autostart->setChecked(autostartEnabled());
  // findData gives -1 for a stored choice that is not among the items, which leaves the box with
  // no current item.
  m_c.language->setCurrentIndex(m_c.language->findData(storedLanguageChoice()));
  const BoardSettings &s = board.settings;
  // Filled in WorkingStyles' declared order, six colours and then four fonts, so a change to that
  // order must be mirrored here.
  m_styles = {s.memoDefault.color,  s.labelDefault.color, s.label2Default.color, s.tableDefault.color,
              s.clipTabColor,       s.groupTabColor,      s.memoDefault.font,    s.labelDefault.font,
              s.label2Default.font, s.tableDefault.font};
  // The spin box counts pages from 1 and showLayer from 0, so layer 0 shows as 1.
  m_c.page->setValue(s.showLayer + 1);
  fillPageGroup(s.showLayer);
  // The page fields stay unusable until editPage(true); the page edit button sits outside this
  // group, so it stays usable.
  m_c.pageGroup->setEnabled(false);
  // Dropped files that no clip kind takes always become link labels.
  m_c.tabs->setTabVisible(GeneralTab3, false);
  // A remembered tab that is now hidden falls back to the first general tab.
  m_c.tabs->setCurrentIndex(tab == GeneralTab3 ? GeneralTab1 : tab);
  // Connected after the filling above, so setting the spin box's value does not fire previewPage
  // during construction.
  connectButtons();
  // Its size comes from its layout; the placement needs it before the show.
  adjustSize();
}

void SettingsDialog::connectButtons() {
  connect(m_ok, &QPushButton::clicked, this, &SettingsDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &SettingsDialog::reject);
  connect(m_apply, &QPushButton::clicked, this, &SettingsDialog::apply);
  // Each change of the spin box previews that page on the board at once; apply or reject ends the
  // preview.
  connect(m_c.page, &QSpinBox::valueChanged, this, &SettingsDialog::previewPage);
  connect(m_c.pageEdit, &QPushButton::clicked, this, [this] { editPage(true); });
  connect(m_c.pageOk, &QPushButton::clicked, this, &SettingsDialog::storePage);
  connect(m_c.pageCancel, &QPushButton::clicked, this, [this] { editPage(false); });
  connect(m_c.pageView, &QPushButton::clicked, this, &SettingsDialog::viewWallpaper);
  connect(m_c.marginCheck, &QPushButton::clicked, this, &SettingsDialog::checkMargins);
  // The colour and font buttons change only m_styles; nothing reaches the board before apply.
  connect(m_c.memoColor, &QPushButton::clicked, this, [this] { chooseColor(m_styles.memoColor); });
  connect(m_c.labelColor, &QPushButton::clicked, this, [this] { chooseColor(m_styles.labelColor); });
  connect(m_c.label2Color, &QPushButton::clicked, this, [this] { chooseColor(m_styles.label2Color); });
  connect(m_c.tableColor, &QPushButton::clicked, this, [this] { chooseColor(m_styles.tableColor); });
  connect(m_c.clipTabColor, &QPushButton::clicked, this, [this] { chooseColor(m_styles.clipTabColor); });
  connect(m_c.groupTabColor, &QPushButton::clicked, this, [this] { chooseColor(m_styles.groupTabColor); });
  connect(m_c.memoFont, &QPushButton::clicked, this, [this] { chooseFont(this, m_styles.memoFont); });
  connect(m_c.labelFont, &QPushButton::clicked, this, [this] { chooseFont(this, m_styles.labelFont); });
  connect(m_c.label2Font, &QPushButton::clicked, this, [this] { chooseFont(this, m_styles.label2Font); });
  connect(m_c.tableFont, &QPushButton::clicked, this, [this] { chooseFont(this, m_styles.tableFont); });
  connect(m_c.memoAppBrowse, &QPushButton::clicked, this, [this] { chooseProgram(m_c.memoApp); });
  connect(m_c.imageAppBrowse, &QPushButton::clicked, this, [this] { chooseProgram(m_c.imageApp); });
  connect(m_c.pageWallBrowse, &QPushButton::clicked, this, [this] {
    const QString f = QFileDialog::getOpenFileName(this, QString(), m_c.pageWall->text(),
                                                   tr("ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp);;すべてのファイル (*)"));
    // A cancelled file dialog returns an empty name, which leaves the field as it was.
    if (!f.isEmpty()) m_c.pageWall->setText(f);
  });
  connect(m_c.bookmarkEdit, &QPushButton::clicked, this, &SettingsDialog::editBookmarks);
  // One loop serves both file fields, and each gets the browse button from its own row.
  for (QLineEdit *field : {m_c.bookmarkFile, m_c.launcherFile}) {
    QPushButton *browse = field == m_c.bookmarkFile ? m_c.bookmarkBrowse : m_c.launcherBrowse;
    connect(browse, &QPushButton::clicked, this, [this, field] {
      const QString f = fileDialog(this, false, field->text(), 4);
      if (!f.isEmpty()) field->setText(f);
    });
  }
}

void SettingsDialog::editBookmarks() {
  // The editor may end on another file (opened, or saved under a new name).
  BookmarkEditorDialog editor(this, m_c.bookmarkFile->text());
  editor.exec();
  m_c.bookmarkFile->setText(editor.currentFile());
}

int SettingsDialog::currentPage() const {
  // An index into all nine tabs, hidden ones included, in the same numbering as the constructor's
  // tab argument.
  return m_c.tabs->currentIndex();
}

// Works on a copy of the settings, so the board changes only when every check passes; the number
// fields are gathered by object name into a name-to-text map for readSettingsNumbers.
bool SettingsDialog::apply() {
  BoardModel &board = *m_parts.board;
  BoardSettings edited = board.settings;
  QHash<QString, QString> typed;
  for (const SettingsNumberField &f : settingsNumberFields())
    if (auto *edit = findChild<QLineEdit *>(QString::fromLatin1(f.name)))
      typed.insert(edit->objectName(), edit->text());
  // On a bad value the tab holding the named field is brought forward, the message is shown and
  // the field's text is selected for retyping; a field name with no widget only shows the message.
  if (const auto error = readSettingsNumbers(typed, board.screen, edited)) {
    auto *edit = findChild<QLineEdit *>(error->field);
    for (int i = 0; edit && i < m_c.tabs->count(); ++i)
      if (m_c.tabs->widget(i)->isAncestorOf(edit)) m_c.tabs->setCurrentIndex(i);
    showMessage(this, error->message);
    if (edit) {
      edit->setFocus();
      edit->selectAll();
    }
    return false;
  }
  readSettingsControls(m_c, edited);
  // The login entry is touched only when the box differs from its current state. If that fails,
  // the board is unchanged, because applySettings has not run yet.
  if (m_c.autostart->isChecked() != autostartEnabled()) {
    QString error;
    if (!setAutostart(m_c.autostart->isChecked(), m_parts.paths->dir, &error)) {
      showError(this, error);
      return false;
    }
  }
  // Shown from the next start: every menu is built at the start.
  if (const QString language = m_c.language->currentData().toString(); language != storedLanguageChoice())
    storeLanguageChoice(language);
  edited.showLayer = m_c.page->value() - 1;
  // The colours and fonts chosen in their own dialogs are copied in here; until now they lived
  // only in m_styles.
  edited.memoDefault.color = m_styles.memoColor;
  edited.memoDefault.font = m_styles.memoFont;
  edited.labelDefault.color = m_styles.labelColor;
  edited.labelDefault.font = m_styles.labelFont;
  edited.label2Default.color = m_styles.label2Color;
  edited.label2Default.font = m_styles.label2Font;
  edited.tableDefault.color = m_styles.tableColor;
  edited.tableDefault.font = m_styles.tableFont;
  edited.clipTabColor = m_styles.clipTabColor;
  edited.groupTabColor = m_styles.groupTabColor;
  applySettings(board, edited);
  // The page looked at is the page shown now, and the one saved.
  endPagePreview(board, true);
  // What the board corrected shows in the fields.
  findChild<QLineEdit *>(QStringLiteral("V_Width"))->setText(QString::number(board.settings.vWidth));
  findChild<QLineEdit *>(QStringLiteral("V_Height"))->setText(QString::number(board.settings.vHeight));
  // The program fields show the value as stored, which programSetting may have reshaped from what
  // was typed.
  m_c.memoApp->setText(board.settings.memoDefault.memoApp);
  m_c.imageApp->setText(board.settings.imageDefault.imageApp);
  return true;
}

void SettingsDialog::accept() {
  if (m_c.pageGroup->isEnabled()) return; // the page editor's own buttons end it
  const BoardSettings &s = m_parts.board->settings;
  // Copied before apply because s refers to the board's live settings, which apply replaces.
  const QString memoApp = s.memoDefault.memoApp;
  const QString imageApp = s.imageDefault.imageApp;
  // A failed apply keeps the dialog open and trusts no program.
  if (!apply()) return;
  // An editing program this user chose here needs no question later; one
  // that only came with the workspace file still does.
  if (s.memoDefault.memoApp != memoApp) trustProgram(s.memoDefault.memoApp);
  if (s.imageDefault.imageApp != imageApp) trustProgram(s.imageDefault.imageApp);
  QDialog::accept();
}

void SettingsDialog::reject() {
  // Ending an open page edit first restores the page fields and takes the trial wallpaper off the
  // board.
  if (m_c.pageGroup->isEnabled()) editPage(false);
  // The page looked at in the page field goes back to the page shown.
  endPagePreview(*m_parts.board, false);
  QDialog::reject();
}

void SettingsDialog::keyPressEvent(QKeyEvent *event) {
  // While a page is edited the dialog's cancel is off: Esc ends the edit only.
  if (event->key() == Qt::Key_Escape && m_c.pageGroup->isEnabled()) {
    editPage(false);
    return;
  }
  QDialog::keyPressEvent(event);
}

void SettingsDialog::previewPage(int number) {
  // Ignores numbers outside 1 to kPageCount; number 3 fills the group from page index 2 and shows
  // that page on the board.
  if (number < 1 || number > kPageCount) return;
  fillPageGroup(number - 1);
  corkle::previewPage(*m_parts.board, number - 1);
}

void SettingsDialog::fillPageGroup(int page) {
  // page is 0-based and is not range-checked here. A wallTile other than "1", empty included,
  // selects the centred button.
  const PageInfo &info = m_parts.board->settings.pages[static_cast<size_t>(page)];
  m_c.pageTitle->setText(info.title);
  m_c.pageWall->setText(info.wall);
  (info.wallTile == QLatin1String("1") ? m_c.wallTiled : m_c.wallCentred)->setChecked(true);
}

void SettingsDialog::editPage(bool editing) {
  // Leaving edit mode refills the fields from the stored page, so a cancelled edit drops what was
  // typed.
  if (!editing) {
    // Back to what the page holds, and its own wallpaper on the board.
    fillPageGroup(m_c.page->value() - 1);
    m_parts.window->previewWallpaper(std::nullopt);
  }
  // GeneralTab2 holds the page group and stays visible; GeneralTab3 is skipped so that ending an
  // edit does not reveal the tab the constructor hid.
  for (int i = 0; i < m_c.tabs->count(); ++i)
    if (i != GeneralTab2 && i != GeneralTab3) m_c.tabs->setTabVisible(i, !editing);
  m_c.tabs->setCurrentIndex(GeneralTab2);
  m_c.pageGroup->setEnabled(editing);
  // The dialog's buttons and the page tab's other controls are switched off while editing, so only
  // the group's OK, cancel and view buttons can end or try the edit.
  for (QWidget *w : std::initializer_list<QWidget *>{m_ok, m_cancel, m_apply, m_c.page, m_c.pageEdit,
                                                     m_c.showPageTitle, m_c.formMin, m_c.hideIcon,
                                                     m_c.autostart, m_c.clipTabColor, m_c.groupTabColor,
                                                     findChild<QLineEdit *>(QStringLiteral("ClipTabWidth")),
                                                     findChild<QLineEdit *>(QStringLiteral("GroupTabWidth"))})
    w->setEnabled(!editing);
  if (editing) m_c.pageTitle->setFocus();
}

void SettingsDialog::storePage() {
  // Stored before editPage(false), which refills the fields from the board's pages and would
  // otherwise discard the typed values. Tiling is kept as "1" or "0", the values fillPageGroup
  // tests.
  setPageInfo(*m_parts.board, m_c.page->value() - 1,
              PageInfo{m_c.pageTitle->text(), m_c.pageWall->text(),
                       m_c.wallTiled->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
  editPage(false);
}

void SettingsDialog::viewWallpaper() {
  // The desktop's current wallpaper is passed along with the typed one, and previewWallpaper
  // builds from both the choice shown on the board.
  const WallpaperChoice desktop = m_parts.window->desktopWallpaper();
  m_parts.window->previewWallpaper(
      previewWallpaper(m_c.pageWall->text(), m_c.wallTiled->isChecked(), desktop.path, desktop.tiled));
}

void SettingsDialog::checkMargins() {
  // Only the four margin fields are read, into a copy of the settings, so the check uses the typed
  // margins without applying anything.
  QHash<QString, QString> typed;
  for (const char *name : {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin"})
    typed.insert(QString::fromLatin1(name), findChild<QLineEdit *>(QString::fromLatin1(name))->text());
  BoardSettings s = m_parts.board->settings;
  if (const auto error = readSettingsNumbers(typed, m_parts.board->screen, s)) {
    showMessage(this, error->message);
    return;
  }
  // The window starts from the board rectangle those margins give. If it is accepted, its four
  // values go back into the fields only and take effect at the next apply.
  MarginCheckWindow check(this, boardRectFor(s, m_parts.board->screen), m_parts.board->screen);
  if (check.exec() != QDialog::Accepted) return;
  findChild<QLineEdit *>(QStringLiteral("LeftMargin"))->setText(QString::number(check.left()));
  findChild<QLineEdit *>(QStringLiteral("TopMargin"))->setText(QString::number(check.top()));
  findChild<QLineEdit *>(QStringLiteral("RightMargin"))->setText(QString::number(check.right()));
  findChild<QLineEdit *>(QStringLiteral("BottomMargin"))->setText(QString::number(check.bottom()));
}

void SettingsDialog::chooseColor(ColorRef &color) {
  // A cancelled colour dialog gives an invalid colour, which leaves the working colour unchanged.
  const QColor c = QColorDialog::getColor(toQColor(color), this);
  if (c.isValid()) color = fromQColor(c);
}

void SettingsDialog::chooseProgram(QLineEdit *field) {
  // The dialog is preset only when the field names an existing file; otherwise it opens with no
  // preset.
  const QString preset = QFileInfo(field->text()).isFile() ? field->text() : QString();
  const QString f =
      QFileDialog::getOpenFileName(this, tr("編集用アプリケーション設定"), preset,
                                   tr("実行可能ファイル (*.exe *.com *.pif);;すべてのファイル (*)"));
  if (!f.isEmpty()) field->setText(f);
}

} // namespace corkle
