// Embedded documents on the board (offscreen): the board menu and the insert
// dialog, cancelling, opening in the desktop's program and taking the edit
// back, the size modes, and copy and paste through the clipboard.
#include "BoardAccess.h"
#include "BoardFixture.h"
#include "BoardWindow.h"
#include "EmbeddedDocController.h"
#include "EmbeddedDocView.h"
#include "InsertObjectDialog.h"
#include "MenuNames.h"
#include "ModalAnswers.h"
#include "ObjectEditSessions.h"
#include "PasteObjectDialog.h"
#include "TestFiles.h"
#include "UiFakes.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdio>

using namespace corkle;

namespace {

// Acts on the next modal dialog once it shows.
void answerNextModal(std::function<void(QWidget *)> act) {
  QTimer::singleShot(50, [act] {
    if (QWidget *w = QApplication::activeModalWidget()) act(w);
  });
}

void insertFromFile(const QString &path, bool link) {
  answerNextModal([path, link](QWidget *w) {
    auto *d = qobject_cast<InsertObjectDialog *>(w);
    QVERIFY(d);
    d->fromFileButton()->setChecked(true);
    d->fileEdit()->setText(path);
    d->linkBox()->setChecked(link);
    d->accept();
  });
}

void cancelNextDialog() {
  answerNextModal([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
}

struct Board : BoardFixture {
  FakeClipboard *clipboard = nullptr;
  RecordingLauncher *launcher = nullptr;
  void start(const QString &ini = QStringLiteral("[Window]\nGridEnable=0\n")) {
    writeIni(ini);
    auto fakeClipboard = std::make_unique<FakeClipboard>();
    auto fakeLauncher = std::make_unique<RecordingLauncher>();
    clipboard = fakeClipboard.get();
    launcher = fakeLauncher.get();
    BoardWindow::Services services;
    services.launcher = std::move(fakeLauncher);
    services.clipboard = std::move(fakeClipboard);
    open(std::move(services));
  }
  QAction *main(const char *item, const std::source_location &at = std::source_location::current()) {
    return requireMenuAction(form, menus::Main, QString::fromLatin1(item), at);
  }
  void run(const char *item) { TRIGGER_MENU_ACTION(form, menus::Embedded, item); }
  EmbeddedDocRecord *clip(int n) {
    return board().clipAs<EmbeddedDocRecord>("OLEContainer" + QString::number(n));
  }
  EmbeddedDocView *view(int n) {
    return form->views().viewAs<EmbeddedDocView>("OLEContainer" + QString::number(n));
  }
  QString file(const QString &name, const QByteArray &bytes) {
    const QString path = tmp.filePath("files/" + name);
    testfiles::writeBytes(path, bytes);
    return path;
  }
};

QByteArray png(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::green);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

} // namespace

class TestEmbeddedUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void boardMenuEmbedsAndLinks();
  void cancelClosesOnlyAnEmptyClip();
  void switchedOffDisablesTheBoardItem();
  void newDocumentOpensAndEditsComeBack();
  void sizeModes_data();
  void sizeModes();
  void fitAndActualSize();
  void copyThenPasteAsNewClip();
  void programsAndFailuresAreShown();
  void linkedDocumentIsReadForItsPreviewAndWatchedAlone();
  void tooLargeAFileIsLinkedNotEmbedded();
};

void TestEmbeddedUi::boardMenuEmbedsAndLinks() {
  Board b;
  b.start();
  const QString path = b.file("plan.txt", "step one\nstep two\n");
  QVERIFY(b.main(mainitems::PasteEmbedded)->isEnabled());
  insertFromFile(path, false);
  b.main(mainitems::PasteEmbedded)->trigger();
  EmbeddedDocRecord *embedded = b.clip(1);
  QVERIFY(embedded);
  QVERIFY(embedded->isLocal());
  QCOMPARE(embedded->object, (EmbeddedObject{"plan.txt", "text/plain", "step one\nstep two\n"}));
  QCOMPARE(embedded->comment, QString("OLEContainer1"));
  QCOMPARE(b.view(1)->preview().isNull(), false);

  insertFromFile(path, true);
  b.main(mainitems::PasteEmbedded)->trigger();
  QCOMPARE(b.clip(2)->link, path);
  QVERIFY(b.launcher->documents.isEmpty()); // an object from a file is not opened by itself

  // The title names the clip by its number.
  b.form->controllers().of(ClipKind::EmbeddedDoc)->prepareMenu(*b.clip(2));
  MENU_ACTION(title, b.form, menus::Embedded, clipitems::EmbeddedTitle);
  QCOMPARE(title->text(), QString("// OLEオブジェクト [OLE2]"));
}

void TestEmbeddedUi::cancelClosesOnlyAnEmptyClip() {
  Board b;
  b.start();
  cancelNextDialog();
  b.main(mainitems::PasteEmbedded)->trigger();
  QVERIFY(b.clip(1)->isClosed());
  QVERIFY(!b.board().clipsOnPage().contains("OLEContainer1"));

  const QString path = b.file("keep.txt", "kept");
  insertFromFile(path, false);
  b.main(mainitems::PasteEmbedded)->trigger();
  QVERIFY(!b.clip(2)->isClosed());
  cancelNextDialog();
  b.run(embeddeditems::Open);
  QVERIFY(!b.clip(2)->isClosed());
  QCOMPARE(b.clip(2)->object.bytes, QByteArray("kept"));
  QVERIFY(b.clip(2)->isLocal());
}

void TestEmbeddedUi::switchedOffDisablesTheBoardItem() {
  Board b;
  b.start("[OLEContainerDefault]\nEnabled=0\n");
  NAMED_CHILD(mainMenu, QMenu, b.form, menus::Main);
  mainMenu->aboutToShow();
  QVERIFY(!b.main(mainitems::PasteEmbedded)->isEnabled());
}

void TestEmbeddedUi::newDocumentOpensAndEditsComeBack() {
  Board b;
  b.start();
  answerNextModal([](QWidget *w) {
    auto *d = qobject_cast<InsertObjectDialog *>(w);
    QVERIFY(d);
    d->typeList()->setCurrentRow(0); // a text document
    d->accept();
  });
  b.main(mainitems::PasteEmbedded)->trigger();
  EmbeddedDocRecord *o = b.clip(1);
  QVERIFY(o && !o->isClosed());
  QCOMPARE(o->object.type, QString("text/plain"));
  // The new document went to the desktop's program as a file of its own.
  QCOMPARE(b.launcher->documents.size(), 1);
  const QString temp = b.launcher->documents.first();
  QVERIFY(temp.endsWith(o->object.name));
  QVERIFY(!(QFile::permissions(temp) & (QFileDevice::ExeOwner | QFileDevice::ReadOther)));
  QVERIFY(testfiles::writeBytes(temp, "typed in the editor\n"));
  QTRY_COMPARE(o->object.bytes, QByteArray("typed in the editor\n"));
  // A second opening writes what the clip holds now.
  b.run(embeddeditems::EditElsewhere);
  QCOMPARE(b.launcher->documents.size(), 2);
  QCOMPARE(testfiles::readAll(b.launcher->documents.last()), QByteArray("typed in the editor\n"));

  // An edit saved in the program just before the board saves, or just before
  // the object is opened again, is not lost to the settling time.
  QVERIFY(testfiles::writeBytes(temp, "second edit\n"));
  QVERIFY(b.form->saveWorkspace());
  QCOMPARE(o->object.bytes, QByteArray("second edit\n"));
  QVERIFY(testfiles::writeBytes(temp, "third edit\n"));
  b.run(embeddeditems::EditElsewhere);
  QCOMPARE(b.launcher->documents.last(), temp);
  QCOMPARE(testfiles::readAll(temp), QByteArray("third edit\n"));
  QCOMPARE(o->object.bytes, QByteArray("third edit\n"));
}

void TestEmbeddedUi::sizeModes_data() {
  QTest::addColumn<QSize>("preview");
  QTest::addColumn<QSize>("clip");
  QTest::addColumn<EmbeddedMode>("mode");
  QTest::addColumn<QRect>("expected");
  QTest::newRow("own size, cut") << QSize(400, 300) << QSize(200, 100) << EmbeddedMode::ActualSize
                                 << QRect(0, 0, 400, 300);
  QTest::newRow("scaled down, wide clip")
      << QSize(400, 300) << QSize(200, 100) << EmbeddedMode::Scaled << QRect(33, 0, 133, 100);
  QTest::newRow("scaled up, tall clip")
      << QSize(40, 20) << QSize(100, 200) << EmbeddedMode::Scaled << QRect(0, 75, 100, 50);
  QTest::newRow("nothing to show") << QSize() << QSize(100, 100) << EmbeddedMode::Scaled
                                   << QRect(0, 0, -1, -1);
}

void TestEmbeddedUi::sizeModes() {
  QFETCH(QSize, preview);
  QFETCH(QSize, clip);
  QFETCH(EmbeddedMode, mode);
  QFETCH(QRect, expected);
  QCOMPARE(previewPlacement(preview, clip, mode), expected);
}

void TestEmbeddedUi::fitAndActualSize() {
  Board b;
  b.start();
  insertFromFile(b.file("wide.png", png(120, 40)), false);
  b.main(mainitems::PasteEmbedded)->trigger();
  EmbeddedDocRecord *o = b.clip(1);
  QCOMPARE(b.view(1)->objectExtent(), QSize(120, 40));
  b.run(embeddeditems::NaturalSize); // actual size off: scaled
  QCOMPARE(o->mode, EmbeddedMode::Scaled);
  b.run(embeddeditems::AutoSize);
  QCOMPARE(QSize(o->width, o->height), QSize(122, 42));
  QCOMPARE(o->mode, EmbeddedMode::ActualSize);
  // A locked clip keeps its size and mode.
  b.run(embeddeditems::Lock);
  b.run(embeddeditems::NaturalSize);
  QCOMPARE(o->mode, EmbeddedMode::ActualSize);
}

void TestEmbeddedUi::copyThenPasteAsNewClip() {
  Board b;
  b.start();
  insertFromFile(b.file("memo.txt", "copied"), false);
  b.main(mainitems::PasteEmbedded)->trigger();
  b.run(embeddeditems::Copy);
  QVERIFY(!b.clipboard->data(embeddedObjectMimeType()).isEmpty());
  // Another program would find the object as a file.
  const QByteArray uris = b.clipboard->data("text/uri-list");
  QVERIFY(uris.startsWith("file://"));
  b.clipboard->files = {QUrl::fromEncoded(uris.trimmed()).toLocalFile()};
  QCOMPARE(testfiles::readAll(b.clipboard->files.first()), QByteArray("copied"));

  answerNextModal([](QWidget *w) {
    auto *d = qobject_cast<PasteObjectDialog *>(w);
    QVERIFY(d);
    // The temporary copy is no file to link to.
    QVERIFY(!d->linkButton()->isEnabled());
    d->accept();
  });
  b.main(mainitems::PasteClipboard)->trigger();
  EmbeddedDocRecord *pasted = b.clip(2);
  QVERIFY(pasted && !pasted->isClosed());
  QCOMPARE(pasted->object, b.clip(1)->object);
  QVERIFY(pasted->isLocal());

  // Cancelling the paste takes the new clip away again.
  cancelNextDialog();
  b.main(mainitems::PasteClipboard)->trigger();
  QVERIFY(b.clip(3)->isClosed());
}

QTEST_MAIN(TestEmbeddedUi)
// A document that is a program by its bytes goes to no handler, and a
// document the handler cannot open: each says so, naming the file.
void TestEmbeddedUi::programsAndFailuresAreShown() {
  Board b;
  b.start();
  insertFromFile(b.file("notes.txt", "#!/bin/sh\ntouch x\n"), false);
  b.main(mainitems::PasteEmbedded)->trigger();
  EmbeddedDocRecord *o = b.clip(1);
  QVERIFY(o);
  modalanswers::ModalWatcher watcher;
  b.run(embeddeditems::EditElsewhere);
  QCOMPARE(watcher.messages, QStringList{"ファイル notes.txt はプログラムのため開きません"});
  QVERIFY(b.launcher->documents.isEmpty());

  o->object.bytes = "plain text\n";
  b.launcher->fails = true;
  b.run(embeddeditems::EditElsewhere);
  QCOMPARE(b.launcher->documents.size(), 1);
  QCOMPARE(watcher.messages.value(1), "ファイル " + b.launcher->documents.first() + " を開けません");
}

// A linked document: its clip holds no more of the file than the preview
// shows, follows the file, not its folder, and copies as its path.
void TestEmbeddedUi::linkedDocumentIsReadForItsPreviewAndWatchedAlone() {
  Board b;
  b.start();
  const QString log = b.file("big.log.txt", "");
  QVERIFY(QFile::resize(log, qint64(10) << 20)); // sparse: no disk used
  insertFromFile(log, true);
  b.main(mainitems::PasteEmbedded)->trigger();
  QCOMPARE(b.clip(1)->object.bytes.size(), kLinkedTextHead);

  const QString path = b.file("plan.txt", "one\n");
  insertFromFile(path, true);
  b.main(mainitems::PasteEmbedded)->trigger();
  EmbeddedDocRecord *o = b.clip(2);
  QVERIFY(o);
  QCOMPARE(o->link, path);
  auto &sessions =
      static_cast<EmbeddedDocController *>(b.form->controllers().of(ClipKind::EmbeddedDoc))->sessions();
  QVERIFY(sessions.watchedPaths().contains(path));
  QVERIFY(!sessions.watchedPaths().contains(QFileInfo(path).absolutePath()));
  // Another file of the folder changing reads nothing again; the file
  // itself changing does.
  o->object.bytes = "as held";
  QVERIFY(testfiles::writeBytes(b.tmp.filePath("files/other.txt"), "busy folder"));
  QTest::qWait(800); // beyond the settling time of a save
  QCOMPARE(o->object.bytes, QByteArray("as held"));
  QVERIFY(testfiles::writeBytes(path, "two\n"));
  QTRY_COMPARE(o->object.bytes, QByteArray("two\n"));
  // A program that saves by renaming a new file over the old one is
  // followed too, and so are the saves after it.
  const QString fresh = b.file("plan.txt.new", "three\n");
  QCOMPARE(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
  QTRY_COMPARE(o->object.bytes, QByteArray("three\n"));
  QVERIFY(testfiles::writeBytes(path, "four\n"));
  QTRY_COMPARE(o->object.bytes, QByteArray("four\n"));

  // Its path goes to the clipboard, not its bytes.
  b.run(embeddeditems::Copy);
  QVERIFY(b.clipboard->data(embeddedObjectMimeType()).isEmpty());
  QCOMPARE(QUrl::fromEncoded(b.clipboard->data("text/uri-list").trimmed()).toLocalFile(), path);
}

void TestEmbeddedUi::tooLargeAFileIsLinkedNotEmbedded() {
  Board b;
  b.start();
  const QString image = b.file("disk.img", "");
  QVERIFY(QFile::resize(image, kEmbedFileLimit + 1));
  QString message;
  bool stayed = false;
  answerNextModal([&](QWidget *w) {
    auto *d = qobject_cast<InsertObjectDialog *>(w);
    QVERIFY(d);
    d->fromFileButton()->setChecked(true);
    d->fileEdit()->setText(image);
    modalanswers::answerNextBox(&message);
    d->accept();
    stayed = d->isVisible();
    d->linkBox()->setChecked(true);
    d->accept();
  });
  b.main(mainitems::PasteEmbedded)->trigger();
  QVERIFY(stayed);
  QCOMPARE(message, "ファイル " + image + " は 64 MiB を超えるため埋め込めません。リンクとして挿入できます");
  QVERIFY(b.clip(1) && !b.clip(1)->isClosed());
  QCOMPARE(b.clip(1)->link, image);
  QVERIFY(b.clip(1)->object.bytes.isEmpty());
}

#include "tst_embedded_ui.moc"
