#pragma once
// Object names of the board's menus and of the items tests use, as the
// stored files and the user's key bindings know them, and the look-up that
// fails a test cleanly when an item is missing.

#include <QAction>
#include <QRegularExpression>
#include <QString>
#include <QTest>

#include <source_location>

// "Memo3" -> "PopupMemo": each kind's clips share their kind's menu.
inline QString clipMenuName(const QString &clip) {
  QString kind = clip;
  kind.remove(QRegularExpression(QStringLiteral("\\d+$")));
  return QStringLiteral("Popup") + kind;
}

namespace menus {
inline constexpr char Main[] = "PopupMain";
inline constexpr char Group[] = "PopupGroup";
inline constexpr char Memo[] = "PopupMemo";
inline constexpr char Label[] = "PopupLabel";
inline constexpr char Table[] = "PopupTable";
inline constexpr char Image[] = "PopupImage";
inline constexpr char Edit[] = "PopupEdit";
inline constexpr char Embedded[] = "PopupOLEContainer";
inline constexpr char Web[] = "PopupHTML";
} // namespace menus

// Items of the board's own menu.
namespace mainitems {
inline constexpr char Title[] = "Corkle1";
inline constexpr char NextPage[] = "F5";
inline constexpr char PreviousPage[] = "B2";
inline constexpr char NewClip[] = "New2";
inline constexpr char ChooseClip[] = "L3";
inline constexpr char RestoreClosed[] = "U2";
inline constexpr char PasteAttributes[] = "Q1";
inline constexpr char PasteWebPage[] = "HTMLH1";
inline constexpr char ChooseBookmark[] = "B5";
inline constexpr char Settings[] = "T2";
inline constexpr char Help[] = "K12";
inline constexpr char PutAway[] = "N72";
inline constexpr char Find[] = "Find1";
inline constexpr char PasteEmbedded[] = "O1";
inline constexpr char PasteClipboard[] = "P1";
} // namespace mainitems

// Items of the clip menus, named alike in every kind that has them.
namespace clipitems {
inline constexpr char MemoTitle[] = "N5";
inline constexpr char EmbeddedTitle[] = "OLE1";
inline constexpr char WebTitle[] = "HTML10";
inline constexpr char Close[] = "K3";
inline constexpr char Save[] = "K2";
inline constexpr char SaveAs[] = "KA1";
inline constexpr char SaveProhibited[] = "K14";
inline constexpr char Shortcut[] = "K8";
inline constexpr char Lock[] = "R7";
inline constexpr char Reduce[] = "T1";
inline constexpr char Paste[] = "Paste2";
inline constexpr char EditText[] = "E1";
inline constexpr char ConvertToLabel[] = "T7";
inline constexpr char ConvertToMemo[] = "T8";
inline constexpr char TableSettings[] = "M5";
inline constexpr char WebPages[] = "P5";
inline constexpr char WebBack[] = "P6";
} // namespace clipitems

// Items whose names differ from kind to kind.
namespace memoitems {
inline constexpr char Open[] = "KO1";
inline constexpr char CopyAttributes[] = "N7";
inline constexpr char LoadAttributes[] = "P10";
inline constexpr char PasteAttributes[] = "N12";
inline constexpr char Copy[] = "K15";
inline constexpr char Paste[] = "Paste1";
} // namespace memoitems
namespace labelitems {
inline constexpr char PasteAttributes[] = "Q4";
} // namespace labelitems
namespace imageitems {
inline constexpr char Copy[] = "KC2";
} // namespace imageitems
namespace webitems {
inline constexpr char PasteAttributes[] = "Q2";
} // namespace webitems
namespace groupitems {
inline constexpr char PasteAttributes[] = "GroupPaste";
} // namespace groupitems
namespace embeddeditems {
inline constexpr char Open[] = "Open2";
inline constexpr char EditElsewhere[] = "G5";
inline constexpr char Copy[] = "N34";
inline constexpr char Lock[] = "S4";
inline constexpr char AutoSize[] = "A3";
inline constexpr char NaturalSize[] = "N66";
} // namespace embeddeditems

// Declares `action` as the item `item` of the board `form`'s menu `menu`;
// a missing item fails the calling test with both names and returns from
// it, and the other tests still run.
#define MENU_ACTION(action, form, menu, item)                                                                \
  QAction *action = (form)->menuAction(QString(menu), QString(item));                                        \
  QVERIFY2(action, qPrintable(QStringLiteral("no item %1 in the menu %2").arg(QString(item), QString(menu))))

// Triggers the item, failing the calling test when it is missing.
#define TRIGGER_MENU_ACTION(form, menu, item)                                                                \
  do {                                                                                                       \
    MENU_ACTION(found_, form, menu, item);                                                                   \
    found_->trigger();                                                                                       \
  } while (false)

// The item `item` of the board `form`'s menu `menu`, for helpers that hand
// an item back. A missing item fails the running test where the helper was
// called, naming both, and the test goes on with a stand-in that belongs to
// no menu and does nothing; the other tests still run.
template <class Form>
QAction *requireMenuAction(const Form &form, const QString &menu, const QString &item,
                           const std::source_location &at = std::source_location::current()) {
  if (QAction *action = form->menuAction(menu, item)) return action;
  QTest::qFail(qPrintable(QStringLiteral("no item %1 in the menu %2").arg(item, menu)), at.file_name(),
               int(at.line()));
  static QAction *standIn = new QAction;
  return standIn;
}

// Declares `widget` as the child of `parent` of class `Type` named `name`;
// a missing child fails the calling test with its name and returns from it.
#define NAMED_CHILD(widget, Type, parent, name)                                                              \
  Type *widget = (parent)->findChild<Type *>(QString(name));                                                 \
  QVERIFY2(widget, qPrintable(QStringLiteral("no %1 named %2").arg(QLatin1String(#Type), QString(name))))
