// What each kind's menu shows for a clip: ticks, the items a lock or the save
// prohibition turns off, and the captions that name the clip.
#include "Board.h"
#include "MenuState.h"

#include <QTest>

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

void TestMenuState::lockAndProhibition_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("lockTick");
  QTest::addColumn<QStringList>("offWhenLocked");
  QTest::addColumn<QString>("prohibitTick");
  QTest::addColumn<QStringList>("offWhenProhibited");
  QTest::newRow("memo") << int(ClipKind::Memo) << "R7" << QStringList{"O2", "T1"} << "K14"
                        << QStringList{"K2", "KA1", "L2"};
  QTest::newRow("label") << int(ClipKind::Label) << "S7" << QStringList{"A2"} << "K16"
                         << QStringList{"Save2", "SaveAs2", "L8"};
  QTest::newRow("image") << int(ClipKind::Image) << "S8" << QStringList{"K4", "K5", "K501", "A1"} << "K17"
                         << QStringList{"Save1", "SaveAs1", "L3"};
  QTest::newRow("table") << int(ClipKind::Table) << "S12" << QStringList{} << "K18"
                         << QStringList{"Save3", "SaveAs3", "L10"};
}

void TestMenuState::lockAndProhibition() {
  QFETCH(int, kind);
  QFETCH(QString, lockTick);
  QFETCH(QStringList, offWhenLocked);
  QFETCH(QString, prohibitTick);
  QFETCH(QStringList, offWhenProhibited);
  auto clip = makeClip(ClipKind(kind), 1);
  for (bool locked : {false, true}) {
    for (bool prohibited : {false, true}) {
      clip->locked = locked;
      clip->flag = prohibited ? 1 : 0;
      const MenuState s = menuStateFor(*clip);
      QCOMPARE(s.value(lockTick).checked, std::optional<bool>(locked));
      QCOMPARE(s.value(prohibitTick).checked, std::optional<bool>(prohibited));
      for (const QString &n : offWhenLocked)
        QCOMPARE(s.value(n).enabled, std::optional<bool>(!locked));
      for (const QString &n : offWhenProhibited)
        QCOMPARE(s.value(n).enabled, std::optional<bool>(!prohibited));
    }
  }
}

void TestMenuState::ticksFollowTheRecord() {
  MemoRecord memo(2);
  memo.border = false;
  memo.scrollV = true;
  memo.readOnly = true;
  MenuState s = menuStateFor(memo);
  QCOMPARE(s.value("KW1").checked, std::optional<bool>(false));
  QCOMPARE(s.value("S1").checked, std::optional<bool>(true));
  QCOMPARE(s.value("V1").checked, std::optional<bool>(true));

  LabelRecord label(4);
  label.raised = false;
  label.transparent = true;
  label.alignment = 2;
  label.layout = 1;
  s = menuStateFor(label);
  QCOMPARE(s.value("N61").checked, std::optional<bool>(false));
  QCOMPARE(s.value("N62").checked, std::optional<bool>(true));
  QCOMPARE(s.value("N50").checked, std::optional<bool>(true));
  for (const auto &[item, on] : {std::pair{"N51", false},
                                 {"N52", false},
                                 {"N53", true},
                                 {"N55", false},
                                 {"N56", true},
                                 {"N57", false}})
    QCOMPARE(s.value(item).checked, std::optional<bool>(on));

  ImageRecord image(1);
  image.keepAspect = false;
  QCOMPARE(menuStateFor(image).value("A1").checked, std::optional<bool>(false));
  TableRecord table(1);
  table.readOnly = true;
  QCOMPARE(menuStateFor(table).value("V2").checked, std::optional<bool>(true));
}

void TestMenuState::captionsNameTheClip() {
  MemoRecord memo(12);
  QCOMPARE(menuStateFor(memo).value("N5").caption, std::optional<QString>("// テキストデータ [Memo12]"));
  LabelRecord label(3);
  label.bevelWidth = 7;
  QCOMPARE(menuStateFor(label).value("N64").caption, std::optional<QString>("フレーム幅(&W) [7]"));
  QCOMPARE(menuStateFor(label).value("N39").caption, std::optional<QString>("// テキストデータ [Label3]"));
  QCOMPARE(menuStateFor(ImageRecord(5)).value("N36").caption,
           std::optional<QString>("// 画像データ [Image5]"));
  QCOMPARE(menuStateFor(TableRecord(9)).value("N66").caption,
           std::optional<QString>("// 表形式データ [Table9]"));
}

void TestMenuState::attributePasteFollowsTheClipboard_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("item");
  QTest::addColumn<bool>("always");
  QTest::newRow("memo") << int(ClipKind::Memo) << "N12" << false;
  QTest::newRow("label") << int(ClipKind::Label) << "Q4" << false;
  QTest::newRow("image") << int(ClipKind::Image) << "Q5" << false;
  QTest::newRow("table") << int(ClipKind::Table) << "Q6" << true;
}

void TestMenuState::attributePasteFollowsTheClipboard() {
  QFETCH(int, kind);
  QFETCH(QString, item);
  QFETCH(bool, always);
  auto clip = makeClip(ClipKind(kind), 1);
  for (bool holds : {false, true}) {
    const MenuContext context{holds};
    QCOMPARE(menuStateFor(*clip, context).value(item).enabled, std::optional<bool>(always || holds));
    QCOMPARE(mainMenuState(BoardModel(), context).value("Q1").enabled, std::optional<bool>(holds));
  }
}

QTEST_GUILESS_MAIN(TestMenuState)
#include "tst_menustate.moc"
