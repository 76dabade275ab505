// The dialogs in English (offscreen): no caption, heading or hint is left in
// Japanese, no two controls a user reaches at the same time share a
// mnemonic, and the dialogs laid out by hand give each caption room enough.
#include "AboutBox.h"
#include "AlignmentDialog.h"
#include "AttributeCopyDialog.h"
#include "BoardFixture.h"
#include "BookmarkEditorDialog.h"
#include "BookmarkSelectionDialog.h"
#include "ClipChoiceDialog.h"
#include "ClipListDialog.h"
#include "ClipPagesDialog.h"
#include "FontColorDialog.h"
#include "GroupCopyDialog.h"
#include "InsertObjectDialog.h"
#include "InterfaceTranslation.h"
#include "LabelTextEditor.h"
#include "LinkSettingsDialog.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "PageJumpDialog.h"
#include "PasteObjectDialog.h"
#include "RestoreDialog.h"
#include "SaveHistory.h"
#include "SaveHistoryDialog.h"
#include "SettingsDialog.h"
#include "ShortcutDialog.h"
#include "TableSettingsDialog.h"
#include "TestFiles.h"
#include "WebAddressDialog.h"
#include "WebHistory.h"
#include "WebHistoryDialog.h"
#include "WorkspaceLocation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

using namespace corkle;

namespace {

// Tests UTF-16 code units against 0x3000–0x9FFF, which holds CJK punctuation, kana and the common
// ideographs, and 0xFF00–0xFFEF, the full-width and half-width forms. For example, a full-width
// "Ａ" (0xFF21) counts, while any ASCII text never does.
bool hasJapanese(const QString &text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
  }
  return false;
}

// The letter after a single "&", lower case; none without one.
std::optional<QChar> mnemonicOf(const QString &text) {
  // The loop stops one short of the end, so a trailing "&" has no letter after it and gives none.
  // A doubled "&&" stands for a literal ampersand, and the extra increment skips both characters:
  // "Save && &Quit" gives 'q', and "A&&" gives none.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    // Lower case lets "&F" and "&f" on two controls count as the same mnemonic.
    return text[i + 1].toLower();
  }
  return std::nullopt;
}

// Drops each "&" that no second "&" follows, which leaves the caption as drawn. "&Save" becomes
// "Save", and in "A && B" the first ampersand is kept while the second is dropped, giving "A & B".
QString shown(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Qt's own font chooser brings its own English.
bool isOurs(const QWidget *w) {
  // Walks from the widget up through its parents, so the font chooser and every widget inside it
  // are left out.
  for (const QWidget *p = w; p; p = p->parentWidget())
    if (qobject_cast<const QFontDialog *>(p)) return false;
  return true;
}

QString nameOf(const QWidget *w) {
  // Gives "class objectName", such as "QPushButton okButton". A widget without an object name
  // leaves a trailing space.
  return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// Every text the dialog shows of its own, and the lines of its lists.
QStringList untranslated(QWidget *dialog) {
  // Each entry reads "class objectName: text". Only the texts checked below are looked at.
  QStringList found;
  const auto check = [&found](const QWidget *w, const QString &text) {
    if (hasJapanese(text)) found << nameOf(w) + QStringLiteral(": ") + text;
  };
  // The dialog's own title is checked without the font-chooser test, which applies only to its
  // children.
  check(dialog, dialog->windowTitle());
  for (QWidget *w : dialog->findChildren<QWidget *>()) {
    if (!isOurs(w)) continue;
    check(w, w->toolTip());
    if (auto *b = qobject_cast<QAbstractButton *>(w)) check(w, b->text());
    if (auto *l = qobject_cast<QLabel *>(w)) check(w, l->text());
    if (auto *g = qobject_cast<QGroupBox *>(w)) check(w, g->title());
    if (auto *list = qobject_cast<QListWidget *>(w))
      for (int i = 0; i < list->count(); ++i)
        check(w, list->item(i)->text());
    if (auto *t = qobject_cast<QTabWidget *>(w))
      for (int i = 0; i < t->count(); ++i)
        check(w, t->tabText(i));
  }
  return found;
}

// The mnemonic a control answers to: buttons, group boxes and labels that
// give the focus to a buddy.
std::optional<QChar> mnemonicOfControl(QWidget *w) {
  // Buttons are tried first. A label counts only with a buddy, since a label mnemonic without one
  // has no control to give the focus to.
  if (auto *b = qobject_cast<QAbstractButton *>(w)) return mnemonicOf(b->text());
  if (auto *g = qobject_cast<QGroupBox *>(w)) return mnemonicOf(g->title());
  if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy()) return mnemonicOf(l->text());
  return std::nullopt;
}

// The tab page a control lies on; the dialog itself for the controls
// outside any tab, which are reached from every tab.
QWidget *tabPageOf(QWidget *w, QWidget *dialog) {
  // A widget counts as a page when its parent is a QStackedWidget inside a QTabWidget. The walk
  // starts at the control itself, so with nested tabs the innermost page is returned.
  for (QWidget *p = w; p && p != dialog; p = p->parentWidget())
    if (qobject_cast<QStackedWidget *>(p->parentWidget()) &&
        qobject_cast<QTabWidget *>(p->parentWidget()->parentWidget()))
      return p;
  return dialog;
}

QStringList sharedMnemonics(QWidget *dialog) {
  // Groups each control's mnemonic and name by the page it lies on. Controls outside any tab sit
  // under the dialog itself.
  QHash<QWidget *, QList<QPair<QChar, QString>>> byPage;
  for (QWidget *w : dialog->findChildren<QWidget *>())
    if (isOurs(w))
      if (const auto m = mnemonicOfControl(w)) byPage[tabPageOf(w, dialog)] << qMakePair(*m, nameOf(w));
  QList<QWidget *> pages = byPage.keys();
  if (!pages.contains(dialog)) pages << dialog;
  QStringList found;
  for (QWidget *page : std::as_const(pages)) {
    QList<QPair<QChar, QString>> reached = byPage.value(page);
    // A tab page is checked together with the controls outside the tabs, which are reachable from
    // it. Two different tabs are never compared with each other, since only one shows at a time.
    if (page != dialog) reached += byPage.value(dialog);
    QHash<QChar, QString> first;
    // "first" keeps the last holder seen for each letter, because insert overwrites. Controls with
    // equal class and object name count as the same control and raise no clash.
    for (const auto &[letter, who] : std::as_const(reached)) {
      if (first.contains(letter) && first.value(letter) != who)
        found << QStringLiteral("'%1': %2 and %3").arg(letter).arg(first.value(letter), who);
      first.insert(letter, who);
    }
  }
  // A clash between two controls outside the tabs is found again from every tab page, so repeats
  // are dropped here.
  found.removeDuplicates();
  return found;
}

// Searches nested layouts recursively. A widget absent from every layout of its parent is treated
// as placed by hand.
bool inLayout(const QLayout *layout, const QWidget *w) {
  if (!layout) return false;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem *item = layout->itemAt(i);
    if (item->widget() == w || inLayout(item->layout(), w)) return true;
  }
  return false;
}

// Captions on controls placed by hand that are wider or taller than their
// controls: the end of the caption would be cut off.
QStringList cutOff(QWidget *dialog) {
  QStringList found;
  for (QWidget *w : dialog->findChildren<QWidget *>()) {
    // Skips the font chooser's widgets, widgets with no parent, and widgets their parent's layout
    // sizes, since a layout gives them their size hint.
    if (!isOurs(w) || !w->parentWidget() || inLayout(w->parentWidget()->layout(), w)) continue;
    QSize needed;
    QString text;
    // Word-wrapping labels are left out because they break lines instead of running past their
    // width. Other labels must fit their full size hint in both directions.
    if (auto *l = qobject_cast<QLabel *>(w); l && !l->wordWrap() && !l->text().isEmpty()) {
      needed = l->sizeHint();
      text = l->text();
    } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
      // A height of zero means only the width of a check box or radio button is checked.
      needed = QSize(w->sizeHint().width(), 0);
      text = static_cast<QAbstractButton *>(w)->text();
    } else if (auto *b = qobject_cast<QPushButton *>(w); b && !b->text().isEmpty()) {
      // The caption within the button's frame; the style's least width
      // for a push button says nothing about its caption.
      QStyleOptionButton option;
      option.initFrom(b);
      option.text = b->text();
      // The width of the contents rectangle at the button's present size. "b->width() - room" is
      // then the frame and padding the style takes.
      const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
      // Mnemonic markers are stripped so that an "&" adds no width.
      int width = b->fontMetrics().horizontalAdvance(shown(b->text()));
      // An icon adds its own width plus a four-pixel gap.
      if (!b->icon().isNull()) width += b->iconSize().width() + 4;
      // For example, an 80-pixel button with 68 pixels of room has 12 pixels of frame. A 75-pixel
      // caption then needs 87 pixels and is reported.
      needed = QSize(width + b->width() - room, 0);
      text = b->text();
    } else {
      continue;
    }
    // An entry reads like: QLabel nameLabel "Name:": needs 60x16, has 50x16.
    if (needed.width() > w->width() || needed.height() > w->height())
      found << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                   .arg(nameOf(w), text)
                   .arg(needed.width())
                   .arg(needed.height())
                   .arg(w->width())
                   .arg(w->height());
  }
  return found;
}

// Runs all three checks and prefixes each finding with the dialog's name and the kind of fault.
QStringList faultsOf(const QString &dialogName, QWidget *dialog) {
  QStringList faults;
  for (const QString &f : untranslated(dialog))
    faults << dialogName + QStringLiteral(" untranslated: ") + f;
  for (const QString &f : sharedMnemonics(dialog))
    faults << dialogName + QStringLiteral(" shared mnemonic ") + f;
  for (const QString &f : cutOff(dialog))
    faults << dialogName + QStringLiteral(" cut off: ") + f;
  return faults;
}

// noquote prints the texts without quotes or escaped characters.
void report(const QStringList &faults) {
  for (const QString &f : faults)
    qWarning().noquote() << f;
}

// A board with a single memo clip, "Memo1", for the dialogs that need a clip to work on.
const char *kBoard = "[General]\nMemoNum=1\n[Window]\nGridEnable=0\n"
                     "[Memo1]\nLeft=40\nTop=40\nWidth=200\nHeight=100\nLayer=1\n";

// The elements of a page in order, without their text.
QStringList elementsOf(const QString &path) {
  QFile file(path);
  // An unreadable file yields a one-entry list naming it. The comparison then fails and shows the
  // path, instead of two empty lists matching.
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("unreadable ") + path};
  QStringList tags;
  // Captures the tag name with its "/" for end tags. "<!" comments and doctypes do not match, and
  // attributes and text are ignored.
  static const QRegularExpression tag(QStringLiteral("<(/?[a-zA-Z0-9]+)"));
  for (auto it = tag.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
    tags << it.next().captured(1).toLower();
  return tags;
}

} // namespace

// Switches the interface to English once, builds one board for every test, and turns every finding
// into a warning line before a single failing check.
class TestEnglishDialogsUi : public QObject {
  Q_OBJECT
  std::unique_ptr<BoardFixture> m_f;

private Q_SLOTS:
  // English is installed before the board opens, so the form is built in it. The memo file and the
  // bookmark row give the dialogs content to show.
  void initTestCase() {
    QVERIFY(installInterfaceLanguage(InterfaceLanguage::English));
    m_f = std::make_unique<BoardFixture>();
    m_f->writeIni(QString::fromLatin1(kBoard));
    QVERIFY(testfiles::writeBytes(m_f->local(QStringLiteral("Memo1.TXT")), "memo"));
    QVERIFY(testfiles::writeBytes(m_f->tmp.filePath(QStringLiteral("marks.csv")), "Home,http://example.org/,\r\n"));
    m_f->open();
  }
  void cleanupTestCase() {
    // The board is released before Japanese is restored.
    m_f.reset();
    installInterfaceLanguage(InterfaceLanguage::Japanese);
  }

  void dialogsSpeakEnglish() {
    BoardFixture &f = *m_f;
    QWidget *parent = f.form.get();
    BoardModel &board = f.board();
    const ClipRecord *memo = board.clip(QStringLiteral("Memo1"));
    QVERIFY(memo);
    const WebHistory history;
    const QString marks = f.tmp.filePath(QStringLiteral("marks.csv"));
    SaveHistory saves(WorkspacePaths{f.tmp.path()}, f.tmp.filePath(QStringLiteral("history")));
    TableRecord table(1);

    using Make = std::function<std::unique_ptr<QWidget>()>;
    // Factories build one dialog at a time. They capture the locals above by reference, and those
    // locals outlive the loop.
    const QList<QPair<const char *, Make>> dialogs = {
        {"AboutBox", [&] { return std::make_unique<AboutBox>(parent); }},
        {"AttributeCopyDialog",
         [&] { return std::make_unique<AttributeCopyDialog>(parent, *memo, f.tmp.filePath("LocalDoc")); }},
        {"ClipChoiceDialog", [&] { return std::make_unique<ClipChoiceDialog>(parent, QList<ClipboardOffer>{}); }},
        {"ClipListDialog", [&] { return std::make_unique<ClipListDialog>(parent, board); }},
        {"ClipPagesDialog", [&] { return std::make_unique<ClipPagesDialog>(parent, board, 1); }},
        {"FontColorDialog", [&] { return std::make_unique<FontColorDialog>(ClipFont{}, parent); }},
        {"LinkSettingsDialog", [&] { return std::make_unique<LinkSettingsDialog>(parent, ClipLink{}); }},
        {"PageJumpDialog", [&] { return std::make_unique<PageJumpDialog>(parent, board); }},
        {"RestoreDialog", [&] { return std::make_unique<RestoreDialog>(parent, QList<ClosedClipRow>{}, QString()); }},
        {"SaveHistoryDialog", [&] { return std::make_unique<SaveHistoryDialog>(parent, saves, board.screen); }},
        {"ShortcutDialog", [&] { return std::make_unique<ShortcutDialog>(parent, board, QStringLiteral("Memo1")); }},
        {"AlignmentDialog", [&] { return std::make_unique<AlignmentDialog>(parent, board); }},
        {"GroupCopyDialog", [&] { return std::make_unique<GroupCopyDialog>(parent); }},
        {"BookmarkEditorDialog", [&] { return std::make_unique<BookmarkEditorDialog>(parent, marks); }},
        {"BookmarkSelectionDialog",
         [&] { return std::make_unique<BookmarkSelectionDialog>(parent, marks, nullptr, f.tmp.path()); }},
        {"InsertObjectDialog", [&] { return std::make_unique<InsertObjectDialog>(parent); }},
        {"PasteObjectDialog", [&] { return std::make_unique<PasteObjectDialog>(parent, ClipboardObject{}); }},
        {"TableSettingsDialog", [&] { return std::make_unique<TableSettingsDialog>(parent, table, 64); }},
        {"WebAddressDialog", [&] { return std::make_unique<WebAddressDialog>(parent, history); }},
        {"WebHistoryDialog", [&] { return std::make_unique<WebHistoryDialog>(parent, history); }},
        {"LabelTextEditor", [&] { return std::make_unique<LabelTextEditor>(parent); }},
    };
    QStringList faults;
    for (const auto &[name, make] : dialogs) {
      // Each dialog is destroyed at the end of its turn, before the next one is made.
      std::unique_ptr<QWidget> dialog = make();
      // Showing the dialog applies its layouts, so cutOff compares against real geometry.
      dialog->show(); // laid out as the user sees it
      faults += faultsOf(QString::fromLatin1(name), dialog.get());
    }
    report(faults);
    // All faults of all dialogs are collected before the single check, so one run lists every one
    // of them.
    QVERIFY2(faults.isEmpty(), "the faults are listed above");
  }

  // Its tabs share the dialog's buttons: each tab with those is checked.
  void settingsDialogSpeaksEnglish() {
    QStringList faults;
    bool seen = false;
    // The callback runs once the settings dialog shows as a modal. It gathers the faults and
    // closes the dialog, and the QTRY_VERIFY below waits for it.
    modalanswers::whenModal<SettingsDialog>([&](SettingsDialog *d) {
      seen = true;
      faults = faultsOf(QStringLiteral("SettingsDialog"), d);
      d->reject();
    });
    TRIGGER_MENU_ACTION(m_f->form, menus::Main, mainitems::Settings);
    QTRY_VERIFY(seen);
    report(faults);
    QVERIFY2(faults.isEmpty(), "the faults are listed above");
  }

  // The English help page has every part of the Japanese one.
  void helpOpensTheEnglishPage() {
    const QString japanese = shippedFile(m_f->tmp.path(), QStringLiteral("Help/Corkle_Help.htm"));
    const QString english = shippedFile(m_f->tmp.path(), QStringLiteral("Help/Corkle_Help_en.htm"));
    QVERIFY(QFileInfo::exists(english));
    // Equal tag sequences mean the English page has the same structure, element by element, as the
    // Japanese one.
    QCOMPARE(elementsOf(english), elementsOf(japanese));
    TRIGGER_MENU_ACTION(m_f->form, menus::Main, mainitems::Help);
    // Help opens as a web page clip and becomes the current clip, whose link must then be the
    // English file.
    auto *page = m_f->board().clipAs<WebPageRecord>(m_f->board().currentClipName);
    QVERIFY(page);
    QCOMPARE(page->link, english);
  }
};

QTEST_MAIN(TestEnglishDialogsUi)
#include "tst_english_dialogs_ui.moc"
