// What each kind's menu shows for a clip: ticks, the items a lock, the save
// prohibition or an unreadable file turns off, and the captions that name
// the clip. Which items each menu has, under which names, is checked against
// the built menus in tst_menus_ui.
#include "Board.h"
#include "MenuState.h"

#include <QTest>

// Checks menuStateFor, which gives a MenuState for one clip, and mainMenuState for the board. A
// MenuState is read per ClipCommand as optional checked, enabled and caption values, and an empty
// optional means the state sets nothing for that item. The tests turn the clip's lock, save
// prohibition and unreadable flags through every combination, read ticks from record fields, and
// compare the captions that carry the clip's name. They also vary, through MenuContext, whether
// the clipboard holds attributes.
Q_DECLARE_METATYPE(corkle::ClipCommand)
Q_DECLARE_METATYPE(QList<corkle::ClipCommand>)

using namespace corkle;

class TestMenuState : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void lockAndProhibition_data();
  void lockAndProhibition();
  void ticksFollowTheRecord();
  void captionsNameTheClip();
  void attributePasteFollowsTheClipboard_data();
  void attributePasteFollowsTheClipboard();
};

using Ids = QList<ClipCommand>;

// Kinds are kept as int so the column needs no registered metatype. offWhenLocked lists the items
// a lock turns off, and hasFiles tells whether the kind has save items at all.
void TestMenuState::lockAndProhibition_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<Ids>("offWhenLocked");
  QTest::addColumn<bool>("hasFiles");
  QTest::newRow("memo") << int(ClipKind::Memo) << Ids{ClipCommand::NaturalSize, ClipCommand::Reduce} << true;
  QTest::newRow("label") << int(ClipKind::Label) << Ids{ClipCommand::AutoSize} << true;
  QTest::newRow("image") << int(ClipKind::Image)
                         << Ids{ClipCommand::NaturalSize, ClipCommand::Reduce, ClipCommand::Zoom,
                                ClipCommand::KeepAspect}
                         << true;
  QTest::newRow("table") << int(ClipKind::Table) << Ids{} << true;
  QTest::newRow("embedded") << int(ClipKind::EmbeddedDoc)
                            << Ids{ClipCommand::AutoSize, ClipCommand::NaturalSize} << false;
  QTest::newRow("web") << int(ClipKind::WebPage) << Ids{} << false;
}

// One clip is reused for all eight combinations of the three flags, and each pass sets all three
// before reading the state.
void TestMenuState::lockAndProhibition() {
  QFETCH(int, kind);
  QFETCH(Ids, offWhenLocked);
  QFETCH(bool, hasFiles);
  auto clip = makeClip(ClipKind(kind), 1);
  for (bool locked : {false, true}) {
    for (bool prohibited : {false, true}) {
      // A clip whose file could not be read (too large) has nothing to save.
      for (bool unreadable : {false, true}) {
        clip->locked = locked;
        clip->saveProhibited = prohibited;
        clip->dataUnreadable = unreadable;
        const MenuState s = menuStateFor(*clip);
        // The Lock tick follows the flag for every kind.
        QCOMPARE(s.value(ClipCommand::Lock).checked, std::optional<bool>(locked));
        for (ClipCommand id : offWhenLocked)
          QCOMPARE(s.value(id).enabled, std::optional<bool>(!locked));
        // Kinds without files of their own have no prohibition to show.
        const auto onIfAllowed = hasFiles ? std::optional<bool>(!prohibited && !unreadable) : std::nullopt;
        // The prohibition tick shows the flag whatever the lock.
        QCOMPARE(s.value(ClipCommand::SaveProhibited).checked,
                 hasFiles ? std::optional<bool>(prohibited) : std::nullopt);
        // Save items need both no prohibition and a readable file: with prohibited false and
        // unreadable true, Save is still off.
        for (ClipCommand id : {ClipCommand::Save, ClipCommand::SaveAs, ClipCommand::SaveLocal})
          QCOMPARE(s.value(id).enabled, onIfAllowed);
        // Editing in another program opens the file as it stands.
        QVERIFY(s.value(ClipCommand::EditElsewhere).enabled.value_or(true));
      }
    }
  }
}

// Each tick is read straight from a record field, and a pair such as Raised and Sunken shows one
// field both ways.
void TestMenuState::ticksFollowTheRecord() {
  MemoRecord memo(2);
  memo.border = false;
  memo.scrollV = true;
  memo.readOnly = true;
  MenuState s = menuStateFor(memo);
  QCOMPARE(s.value(ClipCommand::Border).checked, std::optional<bool>(false));
  QCOMPARE(s.value(ClipCommand::ScrollBar).checked, std::optional<bool>(true));
  QCOMPARE(s.value(ClipCommand::ViewOnly).checked, std::optional<bool>(true));

  LabelRecord label(4);
  label.raised = false;
  label.transparent = true;
  label.alignment = LabelAlignment::Right;
  label.layout = LabelLayout::Middle;
  s = menuStateFor(label);
  QCOMPARE(s.value(ClipCommand::Raised).checked, std::optional<bool>(false));
  QCOMPARE(s.value(ClipCommand::Sunken).checked, std::optional<bool>(true));
  QCOMPARE(s.value(ClipCommand::Transparent).checked, std::optional<bool>(true));
  // Alignment and layout each tick exactly the one item that matches the record.
  for (const auto &[item, on] : {std::pair{ClipCommand::AlignLeft, false},
                                 {ClipCommand::AlignCentre, false},
                                 {ClipCommand::AlignRight, true},
                                 {ClipCommand::LayoutTop, false},
                                 {ClipCommand::LayoutMiddle, true},
                                 {ClipCommand::LayoutBottom, false}})
    QCOMPARE(s.value(item).checked, std::optional<bool>(on));

  ImageRecord image(1);
  image.keepAspect = false;
  QCOMPARE(menuStateFor(image).value(ClipCommand::KeepAspect).checked, std::optional<bool>(false));
  TableRecord table(1);
  table.readOnly = true;
  QCOMPARE(menuStateFor(table).value(ClipCommand::ViewOnly).checked, std::optional<bool>(true));
}

// The number given to a record's constructor appears in the caption's name: MemoRecord(12) is
// shown as [Memo12]. The frame width caption carries bevelWidth, 7 here.
void TestMenuState::captionsNameTheClip() {
  MemoRecord memo(12);
  QCOMPARE(menuStateFor(memo).value(ClipCommand::Title).caption,
           std::optional<QString>("// テキストデータ [Memo12]"));
  LabelRecord label(3);
  label.bevelWidth = 7;
  QCOMPARE(menuStateFor(label).value(ClipCommand::FrameWidth).caption,
           std::optional<QString>("フレーム幅(&W) [7]"));
  QCOMPARE(menuStateFor(label).value(ClipCommand::Title).caption,
           std::optional<QString>("// テキストデータ [Label3]"));
  QCOMPARE(menuStateFor(ImageRecord(5)).value(ClipCommand::Title).caption,
           std::optional<QString>("// 画像データ [Image5]"));
  QCOMPARE(menuStateFor(TableRecord(9)).value(ClipCommand::Title).caption,
           std::optional<QString>("// 表形式データ [Table9]"));
}

// Tables and web pages allow pasting attributes whatever the clipboard holds, while the other
// kinds allow it only when it holds some.
void TestMenuState::attributePasteFollowsTheClipboard_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<bool>("always");
  QTest::newRow("memo") << int(ClipKind::Memo) << false;
  QTest::newRow("label") << int(ClipKind::Label) << false;
  QTest::newRow("image") << int(ClipKind::Image) << false;
  QTest::newRow("embedded") << int(ClipKind::EmbeddedDoc) << false;
  QTest::newRow("table") << int(ClipKind::Table) << true;
  QTest::newRow("web") << int(ClipKind::WebPage) << true;
}

void TestMenuState::attributePasteFollowsTheClipboard() {
  QFETCH(int, kind);
  QFETCH(bool, always);
  auto clip = makeClip(ClipKind(kind), 1);
  for (bool holds : {false, true}) {
    // The one field given is whether the clipboard holds attributes.
    const MenuContext context{holds};
    QCOMPARE(menuStateFor(*clip, context).value(ClipCommand::PasteAttributes).enabled,
             std::optional<bool>(always || holds));
    // On an empty board, the main menu's "Q1" item follows the clipboard alone.
    QCOMPARE(mainMenuState(BoardModel(), context).value("Q1").enabled, std::optional<bool>(holds));
  }
}

QTEST_GUILESS_MAIN(TestMenuState)
#include "tst_menustate.moc"
