// The questions the board asks when another program changed a file that it
// holds unsaved changes for: when it notices the change, and when a save
// would write over it. Whichever version the user takes, the other one is
// kept: in the save history for the board's own files, beside the file for
// a file elsewhere.
#include "BoardFixture.h"
#include "ClipEdits.h"
#include "ClipViews.h"
#include "GenerationKeeper.h"
#include "MemoView.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "OutsideChanges.h"
#include "OutsideReload.h"
#include "TableView.h"
#include "Workspace.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>

using namespace corkle;

namespace {

// What the board asked to keep, in place of the save history.
struct KeptVersions {
  struct Kept {
    QString reason;
    FileContents files; // the files it named, or the folder as it was on disk
    bool onDisk = false;
  };
  QList<Kept> kept;
  QByteArray bytesKeptFor(const QString &path) const {
    for (const Kept &k : kept)
      for (const auto &[p, bytes] : k.files)
        if (QDir::cleanPath(p) == QDir::cleanPath(path)) return bytes;
    return {};
  }
};

class RecordingKeeper : public GenerationKeeper {
public:
  RecordingKeeper(KeptVersions *log, QString dir) : m_log(log), m_dir(std::move(dir)) {}
  bool keepAsOnDisk(const QString &reason, QString *) override {
    FileContents files{{m_dir + "/Corkle.INI", testfiles::readAll(m_dir + "/Corkle.INI")}};
    const QDir localDoc(m_dir + "/LocalDoc");
    for (const QString &name : localDoc.entryList(QDir::Files))
      files.append({localDoc.filePath(name), testfiles::readAll(localDoc.filePath(name))});
    m_log->kept.append({reason, files, true});
    return true;
  }
  bool keepWithFiles(const QString &reason, const FileContents &files, QString *) override {
    m_log->kept.append({reason, files, false});
    return true;
  }

private:
  KeptVersions *m_log;
  QString m_dir;
};

QByteArray bmpOf(QColor color) {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

// Versions kept beside `path` under a dated name.
QStringList keptBeside(const QString &path) {
  const QFileInfo fi(path);
  QStringList found;
  for (const QString &name :
       QDir(fi.absolutePath()).entryList({fi.completeBaseName() + ".corkle-*." + fi.suffix()}, QDir::Files))
    found << fi.absoluteDir().filePath(name);
  return found;
}

// A board with a memo and a table in LocalDoc, a memo linked to a file
// outside the workspace folder, and a picture.
struct OutsideBoard : BoardFixture {
  QTemporaryDir elsewhere;
  KeptVersions log;
  QString linked() const { return elsewhere.filePath("notes.txt"); }

  void open() {
    writeIni("[General]\nVersion=0.96\nMemoNum=2\nTableNum=1\nImageNum=1\n[Window]\nAutoSave=0\n"
             "[Memo1]\nLeft=20\nTop=20\nWidth=200\nHeight=100\nLayer=1\n"
             "[Memo2]\nLink=" +
             linked() +
             "\nLeft=260\nTop=20\nWidth=200\nHeight=100\nLayer=1\n"
             "[Table1]\nLeft=20\nTop=200\nWidth=300\nHeight=150\nLayer=1\nColCount=2\nRowCount=2\n"
             "[Image1]\nType=BMP\nLeft=500\nTop=200\nWidth=40\nHeight=40\nLayer=1\n");
    QVERIFY(testfiles::writeBytes(local("Memo1.TXT"), "memo one\r\n"));
    QVERIFY(testfiles::writeBytes(linked(), "linked memo\r\n"));
    QVERIFY(testfiles::writeBytes(local("Table1.CSV"), "a,b\r\nc,d\r\n"));
    QVERIFY(testfiles::writeBytes(local("Image1.BMP"), bmpOf(Qt::red)));
    BoardFixture::open();
    form->outsideChanges().setKeeper(std::make_unique<RecordingKeeper>(&log, tmp.path()));
  }
  QString fileOf(const QString &clip) const {
    return dataPathOf(*form->board().clip(clip), LocalDoc(tmp.filePath("LocalDoc")));
  }
};

// One clip's unsaved change, and another program's version of its file.
struct KindCase {
  QString clip;
  QByteArray theirs;
  std::function<void(BoardModel &, ClipRecord &)> edit;
  // What its view shows of each version (nothing: not looked at).
  std::function<QString(BoardWindow &, const QString &)> shown;
  QString oursShown, theirsShown;
};

QList<KindCase> kindCases() {
  auto memoShown = [](BoardWindow &w, const QString &clip) {
    return w.views().viewAs<MemoView>(clip)->toPlainText();
  };
  auto typeInMemo = [](BoardModel &b, ClipRecord &c) {
    setTypedText(b, static_cast<MemoRecord &>(c), QStringLiteral("typed here"));
  };
  return {
      {"Memo1", "from elsewhere\r\n", typeInMemo, memoShown, "typed here", "from elsewhere"},
      {"Memo2", "from elsewhere\r\n", typeInMemo, memoShown, "typed here", "from elsewhere"},
      {"Table1", "x,y\r\nz,w\r\n",
       [](BoardModel &b, ClipRecord &c) { setCell(b, static_cast<TableRecord &>(c), 0, 0, "mine"); },
       [](BoardWindow &w, const QString &clip) {
         auto *view = w.views().viewAs<TableView>(clip);
         return view->model()->index(0, 0).data().toString();
       },
       "mine", "x"},
      {"Image1", bmpOf(Qt::blue),
       [](BoardModel &b, ClipRecord &c) {
         static_cast<ImageRecord &>(c).pictureBytes = bmpOf(Qt::green);
         c.markDataChanged();
         b.announceChanged(&c, ClipChange::Content);
       },
       {}, {}, {}},
  };
}

} // namespace

class TestOutsideChangesUi : public QObject {
  Q_OBJECT
  QTemporaryDir m_state;

private Q_SLOTS:
  void initTestCase() { qputenv("XDG_STATE_HOME", m_state.path().toUtf8()); }
  void changeNoticedAsksAndKeepsTheOtherVersion_data();
  void changeNoticedAsksAndKeepsTheOtherVersion();
  void saveAsksBeforeWritingOverAChangedFile_data();
  void saveAsksBeforeWritingOverAChangedFile();
  void workspaceTakenKeepsUnsavedLinkedDataBesideItsFile();
  void changeBeforeTheWatchBeginsIsTakenIn();
  void changeWhileADialogEditsTheClipIsTakenAfterIt_data();
  void changeWhileADialogEditsTheClipIsTakenAfterIt();
  void workspaceChangeWaitsForTheOpenCellEditor_data();
  void workspaceChangeWaitsForTheOpenCellEditor();
  void workspaceChangeLeavesTheFocusedMemoAlone();
};

void TestOutsideChangesUi::changeNoticedAsksAndKeepsTheOtherVersion_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<bool>("takeTheirs");
  const QList<KindCase> cases = kindCases();
  for (int i = 0; i < cases.size(); ++i) {
    const QByteArray name = cases.at(i).clip.toUtf8();
    QTest::newRow(name + ", the new version taken") << i << true;
    QTest::newRow(name + ", the board's version kept") << i << false;
  }
}

void TestOutsideChangesUi::changeNoticedAsksAndKeepsTheOtherVersion() {
  QFETCH(int, kind);
  QFETCH(bool, takeTheirs);
  const KindCase c = kindCases().at(kind);
  OutsideBoard f;
  f.open();
  ClipRecord *clip = f.board().clip(c.clip);
  QVERIFY(clip);
  const QString path = f.fileOf(c.clip);
  c.edit(f.board(), *clip);
  const QByteArray ours = *clipDataBytes(*clip);
  QVERIFY(testfiles::writeBytes(path, c.theirs));

  modalanswers::ModalWatcher boxes;
  boxes.boxAnswer = takeTheirs ? QMessageBox::Yes : QMessageBox::No;
  f.form->outsideChanges().takeChangesNow();
  QCOMPARE(boxes.messages.size(), 1);
  QVERIFY2(boxes.messages.first().contains(c.clip), qPrintable(boxes.messages.first()));

  const bool inHistory = path.startsWith(f.tmp.path());
  const QByteArray taken = takeTheirs ? c.theirs : ours;
  const QByteArray left = takeTheirs ? ours : c.theirs;
  QCOMPARE(*clipDataBytes(*clip), taken);
  QCOMPARE(clip->dataChanged, !takeTheirs);
  if (c.shown) QTRY_COMPARE(c.shown(*f.form, c.clip), takeTheirs ? c.theirsShown : c.oursShown);
  // The version not taken is kept.
  if (inHistory) {
    QCOMPARE(f.log.bytesKeptFor(path), left);
  } else {
    const QStringList beside = keptBeside(path);
    QCOMPARE(beside.size(), 1);
    QCOMPARE(testfiles::readAll(beside.first()), left);
  }
  // The next save writes the board's version without asking again.
  QVERIFY(f.form->saveWorkspace());
  QCOMPARE(boxes.messages.size(), 1);
  QCOMPARE(testfiles::readAll(path), taken);
}

void TestOutsideChangesUi::saveAsksBeforeWritingOverAChangedFile_data() {
  QTest::addColumn<bool>("workspaceFile");
  QTest::addColumn<bool>("takeTheirs");
  QTest::newRow("memo's file, the new version taken") << false << true;
  QTest::newRow("memo's file, the board's version kept") << false << false;
  QTest::newRow("workspace file, the board's version kept") << true << false;
}

void TestOutsideChangesUi::saveAsksBeforeWritingOverAChangedFile() {
  QFETCH(bool, workspaceFile);
  QFETCH(bool, takeTheirs);
  OutsideBoard f;
  f.open();
  // Nothing noticed before the save: the save itself must find the change.
  f.form->outsideChanges().stop();
  const QString ini = f.tmp.filePath("Corkle.INI");
  const QString memo = f.local("Memo1.TXT");
  setTypedText(f.board(), *f.board().clipAs<MemoRecord>("Memo1"), "typed here");
  const QByteArray ours = *clipDataBytes(*f.board().clip("Memo1"));
  const int left = f.board().clip("Memo1")->left;
  QByteArray theirs;
  if (workspaceFile) {
    theirs = testfiles::readAll(ini).replace("Left=20\r\nTop=20", "Left=120\r\nTop=20");
    QVERIFY(testfiles::writeBytes(ini, theirs));
  } else {
    theirs = "from elsewhere\r\n";
    QVERIFY(testfiles::writeBytes(memo, theirs));
  }

  modalanswers::ModalWatcher boxes;
  boxes.boxAnswer = takeTheirs ? QMessageBox::Yes : QMessageBox::No;
  QVERIFY(f.form->saveWorkspace());
  QCOMPARE(boxes.messages.size(), 1);
  QVERIFY(boxes.messages.first().contains("他のプログラムで変更されました"));

  const MemoRecord *m = f.board().clipAs<MemoRecord>("Memo1");
  if (takeTheirs) {
    QCOMPARE(m->text, QStringLiteral("from elsewhere"));
    QCOMPARE(testfiles::readAll(memo), theirs);
    QCOMPARE(f.log.bytesKeptFor(memo), ours);
  } else {
    QCOMPARE(m->text, QStringLiteral("typed here"));
    QCOMPARE(testfiles::readAll(memo), ours);
    // The other program's version went into the history before the save.
    QVERIFY(!f.log.kept.isEmpty());
    QCOMPARE(f.log.bytesKeptFor(workspaceFile ? ini : memo), theirs);
    QCOMPARE(f.board().clip("Memo1")->left, left);
  }
}

void TestOutsideChangesUi::workspaceTakenKeepsUnsavedLinkedDataBesideItsFile() {
  OutsideBoard f;
  f.open();
  const QString ini = f.tmp.filePath("Corkle.INI");
  setTypedText(f.board(), *f.board().clipAs<MemoRecord>("Memo2"), "typed in the linked memo");
  const QByteArray ours = *clipDataBytes(*f.board().clip("Memo2"));
  f.form->setFocus(); // the user has left the memo
  QVERIFY(testfiles::writeBytes(ini, testfiles::readAll(ini).replace("Left=20\r\nTop=20", "Left=120\r\nTop=20")));

  modalanswers::ModalWatcher boxes;
  boxes.boxAnswer = QMessageBox::Yes;
  f.form->outsideChanges().takeChangesNow();
  QCOMPARE(boxes.messages.size(), 1);

  // The other program's board is shown, the linked file as it was.
  QCOMPARE(f.board().clip("Memo1")->left, 120);
  QCOMPARE(f.board().clipAs<MemoRecord>("Memo2")->text, QStringLiteral("linked memo"));
  QCOMPARE(testfiles::readAll(f.linked()), QByteArray("linked memo\r\n"));
  // The board's version: the folder's files in the history, the linked
  // memo's text beside its file.
  QCOMPARE(f.log.kept.size(), 1);
  const QStringList beside = keptBeside(f.linked());
  QCOMPARE(beside.size(), 1);
  QCOMPARE(testfiles::readAll(beside.first()), ours);
  // The question said where that text would go.
  QVERIFY2(boxes.messages.first().contains("同じフォルダに日付を付けた名前で"), qPrintable(boxes.messages.first()));
}

// A file written after the board read it and before it watched its files
// (as between the read-ahead and the start) is read in once watching starts.
void TestOutsideChangesUi::changeBeforeTheWatchBeginsIsTakenIn() {
  OutsideBoard f;
  f.open();
  OutsideChanges &outside = f.form->outsideChanges();
  outside.stop();
  QVERIFY(testfiles::writeBytes(f.local("Memo1.TXT"), "written meanwhile\r\n"));
  // Whatever the watch reports now falls before the start.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  modalanswers::ModalWatcher boxes;
  outside.start();
  QTRY_COMPARE(f.board().clipAs<MemoRecord>("Memo1")->text, QStringLiteral("written meanwhile"));
  QVERIFY2(boxes.messages.isEmpty(), qPrintable(boxes.messages.join('|')));
}

void TestOutsideChangesUi::changeWhileADialogEditsTheClipIsTakenAfterIt_data() {
  QTest::addColumn<QString>("clip");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QByteArray>("theirs");
  QTest::newRow("label's text editor") << "Label1"
                                       << "E1"
                                       << "Label1.TXT" << QByteArray("their label\r\n");
  QTest::newRow("table's settings") << "Table1"
                                    << "M5"
                                    << "Table1.CSV" << QByteArray("x,y\r\nz,w\r\nu,v\r\n");
}

// Another program changes a clip's file while a dialog edits the clip and
// the user closes it unchanged: the clip then shows the new version, and the
// next save leaves it as it is.
void TestOutsideChangesUi::changeWhileADialogEditsTheClipIsTakenAfterIt() {
  QFETCH(QString, clip);
  QFETCH(QString, item);
  QFETCH(QString, file);
  QFETCH(QByteArray, theirs);
  BoardFixture f;
  f.writeIni("[General]\nLabelNum=1\nTableNum=1\n[Window]\nAutoSave=0\n"
             "[Label1]\nLeft=20\nTop=20\nWidth=200\nHeight=60\nLayer=1\n"
             "[Table1]\nLeft=20\nTop=200\nWidth=300\nHeight=150\nLayer=1\nColCount=2\nRowCount=2\n");
  QVERIFY(testfiles::writeBytes(f.local("Label1.TXT"), "my label\r\n"));
  QVERIFY(testfiles::writeBytes(f.local("Table1.CSV"), "a,b\r\nc,d\r\n"));
  f.open();
  KeptVersions log;
  f.form->outsideChanges().setKeeper(std::make_unique<RecordingKeeper>(&log, f.tmp.path()));
  f.board().setCurrentClip(clip);
  f.board().refreshKindCurrents();
  const QString path = f.local(file);

  modalanswers::ModalWatcher dialogs(modalanswers::ModalWatcher::Once);
  bool edited = false;
  dialogs.onDialog = [&](QDialog *dialog) {
    QVERIFY(testfiles::writeBytes(path, theirs));
    f.form->outsideChanges().takeChangesNow();
    edited = true;
    dialog->accept();
  };
  TRIGGER_MENU_ACTION(f.form, clipMenuName(clip), item);
  QVERIFY(edited);
  ClipRecord *record = f.board().clip(clip);
  QTRY_COMPARE(clipDataBytes(*record).value_or(QByteArray()), theirs);
  QVERIFY(!record->dataChanged);
  QVERIFY(f.form->saveWorkspace());
  QCOMPARE(testfiles::readAll(path), theirs);
  QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('|')));
}

void TestOutsideChangesUi::workspaceChangeWaitsForTheOpenCellEditor_data() {
  QTest::addColumn<bool>("takeTheirs");
  QTest::newRow("the new version taken") << true;
  QTest::newRow("the board's version kept") << false;
}

// Another program changes the workspace file while a cell's editor holds
// typed text the table has not got yet: a reload would close the editor and
// drop the text. The change waits until the user leaves the table; the text
// reaches the cell, so the board then holds an unsaved change and asks.
void TestOutsideChangesUi::workspaceChangeWaitsForTheOpenCellEditor() {
  QFETCH(bool, takeTheirs);
  OutsideBoard f;
  f.open();
  const QString ini = f.tmp.filePath("Corkle.INI");
  const QString csv = f.local("Table1.CSV");
  auto *view = f.form->views().viewAs<TableView>("Table1");
  QVERIFY(view);
  view->setFocus();
  const QModelIndex cell = view->model()->index(1, 1);
  view->setCurrentIndex(cell);
  view->edit(cell);
  QVERIFY(view->cellEditorOpen());
  auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
  QVERIFY(editor);
  editor->selectAll();
  QTest::keyClicks(editor, "typed");
  QVERIFY(!f.board().clip("Table1")->dataChanged);
  const int left = f.board().clip("Memo1")->left;
  const QByteArray theirs = testfiles::readAll(ini).replace("Left=20\r\nTop=20", "Left=120\r\nTop=20");
  QVERIFY(testfiles::writeBytes(ini, theirs));

  modalanswers::ModalWatcher boxes;
  boxes.boxAnswer = takeTheirs ? QMessageBox::Yes : QMessageBox::No;
  f.form->outsideChanges().takeChangesNow();
  QVERIFY(view->cellEditorOpen());
  QCOMPARE(editor->text(), QStringLiteral("typed"));
  QCOMPARE(f.board().clip("Memo1")->left, left);
  QVERIFY(boxes.messages.isEmpty());

  // Leaving the table closes the editor and stores its text.
  f.form->setFocus();
  QVERIFY(!view->cellEditorOpen());
  QCOMPARE(f.board().clipAs<TableRecord>("Table1")->cells.at(1).at(1), QStringLiteral("typed"));
  QTRY_COMPARE(boxes.messages.size(), 1);
  QVERIFY2(boxes.messages.first().contains("ワークスペースのファイル"), qPrintable(boxes.messages.first()));
  if (takeTheirs) {
    QCOMPARE(f.board().clip("Memo1")->left, 120);
    QVERIFY(f.log.bytesKeptFor(csv).contains("typed"));
  } else {
    QCOMPARE(f.board().clip("Memo1")->left, left);
    QVERIFY(testfiles::readAll(csv).contains("typed"));
    QCOMPARE(f.log.bytesKeptFor(ini), theirs);
  }
}

// With nothing unsaved a change of the workspace file is taken in without a
// question, but not under the user's hands: while they type, the memo keeps
// its caret and its undo steps; once the typing pauses the change is taken
// in, and the caret stays where it was.
void TestOutsideChangesUi::workspaceChangeLeavesTheFocusedMemoAlone() {
  OutsideBoard f;
  f.open();
  const QString ini = f.tmp.filePath("Corkle.INI");
  auto *memo = f.form->views().viewAs<MemoView>("Memo1");
  QVERIFY(memo);
  memo->setFocus();
  QTextCursor cursor = memo->textCursor();
  cursor.setPosition(4);
  memo->setTextCursor(cursor);
  QTest::keyClicks(memo, "X");
  QVERIFY(f.form->saveWorkspace());
  QVERIFY(!changedSinceLastReadOrWrite(f.board()));
  const int left = f.board().clip("Memo1")->left;
  const QByteArray ours = testfiles::readAll(ini);
  const QByteArray theirs =
      QByteArray(ours).replace("[Memo1]\r\nLeft=" + QByteArray::number(left), "[Memo1]\r\nLeft=120");
  QVERIFY(theirs != ours);
  QVERIFY(testfiles::writeBytes(ini, theirs));

  modalanswers::ModalWatcher boxes;
  f.form->outsideChanges().takeChangesNow();
  QCOMPARE(memo->textCursor().position(), 5);
  QVERIFY(memo->document()->isUndoAvailable());
  QCOMPARE(f.board().clip("Memo1")->left, left);

  QTRY_COMPARE(f.board().clip("Memo1")->left, 120);
  memo = f.form->views().viewAs<MemoView>("Memo1");
  QVERIFY(memo && memo->hasFocus());
  QCOMPARE(memo->textCursor().position(), 5);
  QVERIFY2(boxes.messages.isEmpty(), qPrintable(boxes.messages.join('|')));
}

QTEST_MAIN(TestOutsideChangesUi)
#include "tst_outsidechanges_ui.moc"
