// "保存履歴(&V)…" on the board: the generations listed with a preview, and a
// chosen one put back into the board shown, without losing unsaved edits.
#include "BoardFixture.h"
#include "CommandDispatcher.h"
#include "ModalAnswers.h"
#include "SaveHistoryDialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace corkle;

class TestSaveHistoryUi : public QObject {
  Q_OBJECT
  QTemporaryDir m_state;

  static void typeInto(BoardModel &board, const QString &text) {
    auto *memo = board.clipAs<MemoRecord>(QStringLiteral("Memo1"));
    memo->text = text;
    memo->dataChanged = true;
  }

private Q_SLOTS:
  void initTestCase() { qputenv("XDG_STATE_HOME", m_state.path().toUtf8()); }

  void restoresAChosenGenerationIntoTheBoard() {
    BoardFixture f;
    // Memo2 reads a file in the workspace folder outside LocalDoc, which the
    // history does not hold: the preview still finds it.
    f.writeIni("[General]\nVersion=0.96\nMemoNum=2\n[Window]\nAutoSave=0\n[Memo1]\nLeft=50\nTop=60\nLayer=1\n"
               "[Memo2]\nLeft=300\nTop=60\nLayer=1\nLink=docs/notes.txt\n");
    QVERIFY(testfiles::writeBytes(f.local(QStringLiteral("Memo1.TXT")), "alpha"));
    QVERIFY(testfiles::writeBytes(f.tmp.filePath(QStringLiteral("docs/notes.txt")), "notes"));
    f.open();
    QVERIFY(f.form->saveHistory());
    QVERIFY(f.form->saveWorkspace());
    typeInto(f.board(), QStringLiteral("beta"));
    QVERIFY(f.form->saveWorkspace());
    QCOMPARE(f.form->saveHistory()->list().size(), 2);
    typeInto(f.board(), QStringLiteral("gamma")); // not saved

    int listed = 0;
    QStringList previewed;
    modalanswers::whenModal<SaveHistoryDialog>([&](SaveHistoryDialog *d) {
      listed = d->list()->count();
      d->list()->setCurrentRow(listed - 1); // the oldest
      previewed = d->preview()->clipsShown();
      d->restoreButton()->click();
    });
    QString question;
    modalanswers::answerNextBox(&question, QMessageBox::Yes);
    f.form->commands().run(BoardCommand::ShowSaveHistory);

    QCOMPARE(listed, 2);
    previewed.sort();
    QCOMPARE(previewed, (QStringList{"Memo1", "Memo2"}));
    QVERIFY(!question.isEmpty());
    QCOMPARE(f.board().clipAs<MemoRecord>(QStringLiteral("Memo1"))->text, QStringLiteral("alpha"));
    QCOMPARE(testfiles::readAll(f.local(QStringLiteral("Memo1.TXT"))), QByteArray("alpha"));
    // The unsaved edit was saved and kept before the board went back.
    const auto gens = f.form->saveHistory()->list();
    QCOMPARE(gens.size(), 3);
    QCOMPARE(testfiles::readAll(gens.last().localDocDir() + QStringLiteral("/Memo1.TXT")),
             QByteArray("gamma"));
  }
};

QTEST_MAIN(TestSaveHistoryUi)
#include "tst_savehistory_ui.moc"
