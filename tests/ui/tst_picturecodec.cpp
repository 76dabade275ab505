/*
 * Qt Test suite for the picture codec. It builds BMP, ICO and JPEG inputs with Qt's own writers,
 * reads WMF and EMF fixtures from a data directory, and hand-assembles metafiles and two-image
 * icons, then checks decodePicture, sniffPictureFormat, encodePicture and renderPicture by
 * sampling pixels. Most bitmap cases share one 64 x 64 four-quadrant image whose red top-left
 * quadrant isRed detects; the metafile fixtures are expected to show a red rectangle at
 * (10,10)-(90,90) of a 100 x 100 frame. OutputWatch captures stderr and Qt messages so damaged or
 * oversized input must fail silently, and the budget test changes a shared memory limit and
 * restores it on exit.
 */
#include "PictureCodec.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QtEndian>
#include <QtTest>

#include <cstdio>
#include <optional>
#include <unistd.h>

using namespace corkle;

namespace {

// Reads from CORKLE_TEST_DATA when that variable is set, otherwise from the source tree's
// tests/data; a missing file aborts the whole run through qFatal instead of failing one test.
QByteArray fixture(const char *name) {
  const QString dir =
      qEnvironmentVariable("CORKLE_TEST_DATA", QStringLiteral(CORKLE_SOURCE_DIR "/tests/data"));
  QFile f(dir + QLatin1Char('/') + QLatin1String(name));
  if (!f.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", name);
  return f.readAll();
}

// Encodes with Qt's writer so the decoder is checked against an independent encoder; format must
// name an installed Qt image plugin, and a failed write aborts the run.
QByteArray withQt(const QImage &image, const char *format) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) qFatal("Qt cannot write %s", format);
  return out;
}

// 64 x 64 in four flat quadrants, aligned to JPEG blocks so colours survive.
const QRgb kQuadrants[4] = {qRgb(255, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
// The index (y / 32) * 2 + x / 32 picks the quadrant: pixel (40,10) gives 0*2+1 = 1, green
// top-right; pixel (10,40) gives 1*2+0 = 2, blue bottom-left.
QImage quadrants() {
  QImage image(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      image.setPixel(x, y, kQuadrants[(y / 32) * 2 + x / 32]);
  return image;
}
// Same order as kQuadrants, each point 16 pixels from every quadrant boundary so edge blending
// cannot reach it.
const QPoint kQuadrantCentres[4] = {{16, 16}, {48, 16}, {16, 48}, {48, 48}};

// Loose bounds absorb JPEG and anti-aliasing drift; the alpha test keeps transparent pixels around
// a metafile drawing from ever counting as red.
bool isRed(QRgb c) {
  return qAlpha(c) > 200 && qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

// Compares the three colour channels only, ignoring alpha, each within the tolerance: (250,3,0) is
// near (255,0,0) at tolerance 5.
bool near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Little-endian field writers for the hand-built BMP, ICO and WMF headers; v is cut to 16 bits.
QByteArray le16(int v) {
  char b[2];
  qToLittleEndian(quint16(v), b);
  return QByteArray(b, 2);
}
QByteArray le32(quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  return QByteArray(b, 4);
}

// A placeable 100 x 100 WMF with one bitmap record: the record's own
// parameters, then a 2 x 2 bitmap (red, white over blue, green).
QByteArray wmfWithBitmap(int function, const QByteArray &params, quint32 bitmapHeaderSize = 40) {
  // A 40-byte info-header layout: header size, width 2, height 2, one plane, 24 bits, no
  // compression, 16 image bytes, then zero resolution and palette fields. bitmapHeaderSize only
  // changes the declared size; the fields written stay the 40-byte layout.
  QByteArray dib = le32(bitmapHeaderSize) + le32(2) + le32(2) + le16(1) + le16(24) + le32(0) + le32(16) +
                   le32(0) + le32(0) + le32(0) + le32(0);
  // Each row is 6 colour bytes plus 2 padding bytes to reach a 4-byte boundary, which is where the
  // image size of 16 comes from: bottom row blue then green, top row red then white.
  const char rows[] = {'\xFF', 0, 0, 0, '\xFF', 0, 0, 0, 0, 0, '\xFF', '\xFF', '\xFF', '\xFF', 0, 0};
  dib += QByteArray(rows, sizeof rows); // bottom row first, BGR
  QByteArray records;
  int largest = 0;
  // Record size is in 16-bit words and counts the 4-byte size and 2-byte function as well: the
  // window origin has 4 parameter bytes, so (6+4)/2 = 5 words. Parameters must have even length or
  // the halving drops a byte; largest feeds the header's biggest-record field.
  auto record = [&](int function, const QByteArray &params) {
    const int words = int(6 + params.size()) / 2;
    largest = std::max(largest, words);
    records += le32(quint32(words)) + le16(function) + params;
  };
  record(0x020B, le16(0) + le16(0));     // window origin
  record(0x020C, le16(100) + le16(100)); // window extent
  record(function, params + dib);
  // Function 0 with no parameters is the 3-word end-of-file record.
  record(0, {});
  // Header of 9 words: type 1, header size 9, version 0x300, total size in words counting these 18
  // bytes plus all records, no objects, the largest record, and a trailing zero.
  const QByteArray header = le16(1) + le16(9) + le16(0x300) + le32(quint32(18 + records.size()) / 2) +
                            le16(0) + le32(quint32(largest)) + le16(0);
  // Key, handle, bounding box (0,0)-(100,100), 96 units per inch and a reserved word make 20
  // bytes; with the checksum appended the placeable header is 22 bytes, which is what mid(22)
  // strips elsewhere.
  QByteArray placeable =
      le32(0x9AC6CDD7) + le16(0) + le16(0) + le16(0) + le16(100) + le16(100) + le16(96) + le32(0);
  // The checksum is the XOR of the ten 16-bit words that precede it.
  quint16 checksum = 0;
  for (int i = 0; i < 20; i += 2)
    checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
  return placeable + le16(checksum) + header + records;
}

const QByteArray kSrcCopy = le32(0x00CC0020);
// StretchDIBits onto (10,10)-(90,90): raster op, colour use, source, destination.
const QByteArray kStretchDib =
    kSrcCopy + le16(0) + le16(2) + le16(2) + le16(0) + le16(0) + le16(80) + le16(80) + le16(10) + le16(10);

// Two single-image icons merged into one file, in the order given.
QByteArray twoIconFile(const QByteArray &first, const QByteArray &second) {
  // Each input must be a single-image ICO: 6-byte header, one 16-byte directory entry, image data
  // from byte 22.
  const QByteArray dib1 = first.mid(22), dib2 = second.mid(22);
  // Each entry's offset field (bytes 12-15) is rewritten: the first image starts after the header
  // and two entries, at 6 + 32 = 38, and the second follows the first's data.
  QByteArray entry1 = first.mid(6, 16), entry2 = second.mid(6, 16);
  entry1.replace(12, 4, le32(6 + 32));
  entry2.replace(12, 4, le32(quint32(6 + 32 + dib1.size())));
  // Reserved 0, type 1 for icon, count 2.
  return le16(0) + le16(1) + le16(2) + entry1 + entry2 + dib1 + dib2;
}

// Everything written to stderr (by us or by the libraries underneath) and
// every Qt message, while alive.
class OutputWatch {
public:
  // stderr is flushed before redirection so earlier buffered text does not land in the file. Qt
  // message handlers are plain function pointers, so the lambda captures nothing and writes to a
  // static list; clearing that list here means a second live watch would wipe the first one's
  // messages.
  OutputWatch() {
    file.open();
    std::fflush(stderr);
    saved = dup(2);
    dup2(file.handle(), 2);
    messages().clear();
    previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { messages().append(text); });
  }
  ~OutputWatch() { restore(); }
  // Restores first so the file is complete and nothing more is added, then returns the file's text
  // followed by the Qt messages joined by newlines; an empty result means nothing was printed.
  QString seen() {
    restore();
    QFile read(file.fileName());
    read.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(read.readAll()) + messages().join(QLatin1Char('\n'));
  }

private:
  static QStringList &messages() {
    static QStringList list;
    return list;
  }
  // saved < 0 marks an already restored watch, so seen() and the destructor can both call this.
  // The flush comes before switching back so buffered text still reaches the file.
  void restore() {
    if (saved < 0) return;
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    saved = -1;
    qInstallMessageHandler(previous);
  }
  QTemporaryFile file;
  // Duplicate of the original stderr descriptor while redirected, -1 otherwise.
  int saved = -1;
  QtMessageHandler previous = nullptr;
};

} // namespace

// QTest runs the slots in declaration order; each _data slot fills the rows for the slot of the
// same name.
class TestPictureCodec : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void decodesEachFormat_data();
  void decodesEachFormat();
  void icoShowsItsLargestImage();
  void sniffingBeatsTheHint_data();
  void sniffingBeatsTheHint();
  void unknownBytesAreRefused();
  void wmfKeepsEmbeddedBitmaps();
  void jpegRoundTrip();
  void jpegCutShortMidScanStillShows();
  void bmpRoundTripIsExact();
  void icoEncoding();
  void encodeRefusals_data();
  void encodeRefusals();
  void damagedDataIsRefusedQuietly_data();
  void damagedDataIsRefusedQuietly();
  void bitmapsLibwmfCannotReadAreRefused_data();
  void bitmapsLibwmfCannotReadAreRefused();
  void decodedPicturesShareOneBudget_data();
  void decodedPicturesShareOneBudget();
  void hugeSizesAreRefused_data();
  void hugeSizesAreRefused();
  void metafilesRenderCrisplyAtAnySize_data();
  void metafilesRenderCrisplyAtAnySize();
  void bitmapsRenderScaled();
};

void TestPictureCodec::decodesEachFormat_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("format");
  QTest::addColumn<QSize>("natural");
  QTest::addColumn<QList<QPoint>>("red");
  QTest::addColumn<QList<QPoint>>("notRed");

  const QList<QPoint> redQuadrant{{4, 4}, {16, 16}, {28, 28}};
  const QList<QPoint> otherQuadrants{{48, 16}, {16, 48}, {48, 48}};
  QTest::newRow("bmp") << withQt(quadrants(), "BMP") << "BMP" << QSize(64, 64) << redQuadrant
                       << otherQuadrants;
  QTest::newRow("ico") << withQt(quadrants(), "ICO") << "ICO" << QSize(64, 64) << redQuadrant
                       << otherQuadrants;
  QTest::newRow("jpeg") << withQt(quadrants(), "JPEG") << "JPEG" << QSize(64, 64) << redQuadrant
                        << otherQuadrants;
  // The red rectangle spans (10,10)-(90,90) of a 100 x 100 frame; its black
  // outline sits on the edge.
  const QList<QPoint> inside{{13, 13}, {50, 50}, {87, 87}, {13, 87}};
  // (50,6) and (94,50) lie just beyond the rectangle's edges but inside the frame, so a shifted or
  // scaled drawing would turn them red.
  const QList<QPoint> outside{{0, 0}, {5, 5}, {95, 95}, {99, 0}, {50, 6}, {94, 50}};
  QTest::newRow("wmf") << fixture("sample.wmf") << "WMF" << QSize(100, 100) << inside << outside;
  QTest::newRow("emf") << fixture("sample.emf") << "EMF" << QSize(100, 100) << inside << outside;
  // Bounds may cover only what is drawn; the frame still decides the page.
  QByteArray cropped = fixture("sample.emf");
  // The EMF bounds at bytes 8-23 (left, top, right, bottom) shrink to (9,9)-(91,91); the frame
  // after them is untouched, so the page must still come out 100 x 100.
  cropped.replace(8, 16, le32(9) + le32(9) + le32(91) + le32(91));
  QTest::newRow("emf, bounds cropped") << cropped << "EMF" << QSize(100, 100) << inside << outside;
}

void TestPictureCodec::decodesEachFormat() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, format);
  QFETCH(QSize, natural);
  QFETCH(QList<QPoint>, red);
  QFETCH(QList<QPoint>, notRed);

  // A non-empty starting value proves a successful decode clears the error.
  QString error = QStringLiteral("stale");
  const Picture pic = decodePicture(bytes, format, &error);
  QVERIFY2(!pic.isNull(), qPrintable(error));
  QVERIFY(error.isEmpty());
  QCOMPARE(pic.format, format);
  QCOMPARE(pic.naturalSize, natural);
  QCOMPARE(pic.image.size(), natural);
  // The input bytes are kept unchanged in the picture.
  QCOMPARE(pic.bytes, bytes);
  for (const QPoint &p : red)
    QVERIFY2(isRed(pic.image.pixel(p)), qPrintable(QStringLiteral("(%1,%2) is %3 and should be red")
                                                       .arg(p.x())
                                                       .arg(p.y())
                                                       .arg(pic.image.pixel(p), 8, 16)));
  for (const QPoint &p : notRed)
    QVERIFY2(!isRed(pic.image.pixel(p)),
             qPrintable(QStringLiteral("(%1,%2) should not be red").arg(p.x()).arg(p.y())));
}

void TestPictureCodec::icoShowsItsLargestImage() {
  QImage small(16, 16, QImage::Format_ARGB32);
  small.fill(Qt::blue);
  QImage large(48, 48, QImage::Format_ARGB32);
  large.fill(Qt::red);
  // The small blue image comes first, so a decoder that took the first entry would show blue at
  // (24,24); the 48 x 48 red one must win.
  const QByteArray ico = twoIconFile(detail::encodeIcoBitmap(small), detail::encodeIcoBitmap(large));
  const Picture pic = decodePicture(ico, QStringLiteral("ICO"));
  QCOMPARE(pic.naturalSize, QSize(48, 48));
  QVERIFY(isRed(pic.image.pixel(24, 24)));
}

void TestPictureCodec::sniffingBeatsTheHint_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<QString>("format");

  QTest::newRow("bmp named jpg") << withQt(quadrants(), "BMP") << "JPG"
                                 << "BMP";
  QTest::newRow("jpeg named bmp") << withQt(quadrants(), "JPEG") << "BMP"
                                  << "JPEG";
  QTest::newRow("ico named wmf") << withQt(quadrants(), "ICO") << "WMF"
                                 << "ICO";
  QTest::newRow("wmf named emf") << fixture("sample.wmf") << "EMF"
                                 << "WMF";
  QTest::newRow("emf named ico") << fixture("sample.emf") << "ICO"
                                 << "EMF";
  // Without the placeable header there is no page size, only the drawing.
  QTest::newRow("plain wmf named bmp") << fixture("sample.wmf").mid(22) << "BMP"
                                       << "WMF";
}

void TestPictureCodec::sniffingBeatsTheHint() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, hint);
  QFETCH(QString, format);

  // The format is judged from content alone; decodePicture then gets the wrong hint and must still
  // report the sniffed format.
  QCOMPARE(sniffPictureFormat(bytes), format);
  QString error;
  const Picture pic = decodePicture(bytes, hint, &error);
  QVERIFY2(!pic.isNull(), qPrintable(error));
  QCOMPARE(pic.format, format);
  QVERIFY(!pic.naturalSize.isEmpty());
  // The quarter point works for every row: (16,16) in the 64 x 64 red quadrant, (25,25) inside the
  // metafile rectangle.
  QVERIFY(isRed(pic.image.pixel(pic.image.width() / 4, pic.image.height() / 4)));
}

void TestPictureCodec::unknownBytesAreRefused() {
  for (const QString &hint :
       {QStringLiteral("JPG"), QStringLiteral("WMF"), QStringLiteral("TXT"), QString()}) {
    QString error;
    // Known, unknown and empty hints alike must give a null picture with no format and a message.
    const Picture pic = decodePicture(QByteArrayLiteral("just some text, not a picture"), hint, &error);
    QVERIFY(pic.isNull());
    QVERIFY(pic.format.isEmpty());
    QVERIFY2(!error.isEmpty(), qPrintable(hint));
  }
}

void TestPictureCodec::wmfKeepsEmbeddedBitmaps() {
  QString error;
  // The 2 x 2 bitmap is stretched onto (10,10)-(90,90), so each source pixel covers 40 x 40:
  // (20,20) red, (80,20) white, (20,80) blue, (80,80) green, while (5,5) lies outside everything
  // drawn and must stay transparent.
  const Picture pic = decodePicture(wmfWithBitmap(0x0F43, kStretchDib), QStringLiteral("WMF"), &error);
  QVERIFY2(!pic.isNull(), qPrintable(error));
  QCOMPARE(pic.naturalSize, QSize(100, 100));
  QVERIFY(near(pic.image.pixel(20, 20), qRgb(255, 0, 0), 8));
  QVERIFY(near(pic.image.pixel(80, 20), qRgb(255, 255, 255), 8));
  QVERIFY(near(pic.image.pixel(20, 80), qRgb(0, 0, 255), 8));
  QVERIFY(near(pic.image.pixel(80, 80), qRgb(0, 255, 0), 8));
  QCOMPARE(qAlpha(pic.image.pixel(5, 5)), 0);
}

void TestPictureCodec::jpegRoundTrip() {
  QString error;
  const QByteArray jpeg = encodePicture(quadrants(), QStringLiteral("JPG"), &error);
  QVERIFY2(!jpeg.isEmpty(), qPrintable(error));
  const Picture pic = decodePicture(jpeg, QStringLiteral("JPG"), &error);
  QVERIFY2(!pic.isNull(), qPrintable(error));
  // A "JPG" hint comes back as "JPEG".
  QCOMPARE(pic.format, QStringLiteral("JPEG"));
  QCOMPARE(pic.naturalSize, QSize(64, 64));
  for (int i = 0; i < 4; ++i)
    QVERIFY(near(pic.image.pixel(kQuadrantCentres[i]), kQuadrants[i], 6));

  // No transparency in JPEG: see-through pixels come out white, not black.
  QImage clear(32, 32, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  // An empty hint leaves the format to sniffing.
  const Picture flattened = decodePicture(encodePicture(clear, QStringLiteral("JPEG")), {});
  QVERIFY(near(flattened.image.pixel(16, 16), qRgb(255, 255, 255), 3));

  QImage gray(32, 32, QImage::Format_Grayscale8);
  gray.fill(qRgb(90, 90, 90));
  const Picture grayPic = decodePicture(encodePicture(gray, QStringLiteral("JPG")), {});
  // A grayscale source must stay grayscale through the round trip.
  QVERIFY(grayPic.image.isGrayscale());
  QVERIFY(near(grayPic.image.pixel(16, 16), qRgb(90, 90, 90), 3));
}

void TestPictureCodec::jpegCutShortMidScanStillShows() {
  // Baseline JPEG: the top rows come first, so cutting the end keeps them.
  // Noise below the red band makes the scan data most of the file.
  QImage image(128, 128, QImage::Format_RGB32);
  // A fixed seed keeps the noise, and so the encoded file, the same on every run.
  QRandomGenerator random(17);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      image.setPixel(x, y, y < 32 ? qRgb(255, 0, 0) : random.generate() | 0xFF000000);
  const QByteArray whole = withQt(image, "JPEG");
  QString error;
  // Keeping three quarters loses only noise rows, since the red band fills the first quarter of
  // rows and the noise makes the cut land in scan data rather than in the headers.
  const Picture cut = decodePicture(whole.left(whole.size() * 3 / 4), QStringLiteral("JPG"), &error);
  QVERIFY2(!cut.isNull(), qPrintable(error));
  QCOMPARE(cut.naturalSize, QSize(128, 128));
  QVERIFY(isRed(cut.image.pixel(64, 16)));
}

void TestPictureCodec::bmpRoundTripIsExact() {
  QImage image(37, 23, QImage::Format_RGB32); // odd width: rows need padding
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
  QString error;
  const QByteArray bmp = encodePicture(image, QStringLiteral("BMP"), &error);
  QVERIFY2(!bmp.isEmpty(), qPrintable(error));
  const Picture pic = decodePicture(bmp, QStringLiteral("BMP"));
  QCOMPARE(pic.format, QStringLiteral("BMP"));
  // Exact equality: a single changed channel value fails.
  QCOMPARE(pic.image.convertToFormat(QImage::Format_RGB32), image);
}

void TestPictureCodec::icoEncoding() {
  QImage icon(20, 13, QImage::Format_ARGB32); // width not a multiple of 32: mask rows need padding
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
      icon.setPixel(x, y, (x + y) % 3 == 0 ? qRgba(0, 0, 0, 0) : qRgba(x * 12, y * 19, 200, 255));

  const auto readIco = [](const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "ICO").read().convertToFormat(QImage::Format_ARGB32);
  };
  QString error;
  // Both encodePicture and the direct detail::encodeIcoBitmap are read back through Qt's own ICO
  // reader.
  const QByteArray viaQt = encodePicture(icon, QStringLiteral("ICO"), &error);
  QVERIFY2(!viaQt.isEmpty(), qPrintable(error));
  QCOMPARE(readIco(viaQt), icon);
  QCOMPARE(readIco(detail::encodeIcoBitmap(icon)), icon);

  // Icons stop at 256 pixels a side; 256 itself is written as 0.
  QImage big(512, 300, QImage::Format_RGB32);
  big.fill(Qt::red);
  // 512 x 300 is scaled to fit 256 with its aspect kept: 300 * 256 / 512 = 150.
  QCOMPARE(decodePicture(encodePicture(big, QStringLiteral("ICO")), {}).naturalSize, QSize(256, 150));
  QImage full(256, 256, QImage::Format_RGB32);
  full.fill(Qt::green);
  // A 256-pixel side stored as 0 must still read back as 256.
  QCOMPARE(readIco(detail::encodeIcoBitmap(full)).size(), QSize(256, 256));
}

void TestPictureCodec::encodeRefusals_data() {
  QTest::addColumn<QImage>("image");
  QTest::addColumn<QString>("type");
  // Metafiles are decode-only, PNG is not an accepted output type, and null images are refused for
  // both bitmap types.
  QTest::newRow("wmf") << quadrants() << "WMF";
  QTest::newRow("emf") << quadrants() << "EMF";
  QTest::newRow("unknown type") << quadrants() << "PNG";
  QTest::newRow("null image as jpeg") << QImage() << "JPG";
  QTest::newRow("null image as bmp") << QImage() << "BMP";
}

void TestPictureCodec::encodeRefusals() {
  QFETCH(QImage, image);
  QFETCH(QString, type);
  QString error;
  QVERIFY(encodePicture(image, type, &error).isEmpty());
  QVERIFY(!error.isEmpty());
}

void TestPictureCodec::damagedDataIsRefusedQuietly_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("format");
  QTest::addColumn<QSize>("natural");
  QTest::addColumn<int>("headerSize"); // cuts within it must be refused

  QTest::newRow("bmp") << withQt(quadrants(), "BMP") << "BMP" << QSize(64, 64) << 54;
  QTest::newRow("ico") << withQt(quadrants(), "ICO") << "ICO" << QSize(64, 64) << 62;
  QTest::newRow("jpeg") << withQt(quadrants(), "JPEG") << "JPEG" << QSize(64, 64) << 100;
  QTest::newRow("wmf") << fixture("sample.wmf") << "WMF" << QSize(100, 100) << 40;
  QTest::newRow("emf") << fixture("sample.emf") << "EMF" << QSize(100, 100) << 88;
}

void TestPictureCodec::damagedDataIsRefusedQuietly() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, format);
  QFETCH(QSize, natural);
  QFETCH(int, headerSize);

  QRandomGenerator random(4711);
  QStringList failures;
  // A refused decode must still explain itself.
  auto refused = [&](const QByteArray &data, const QString &what) {
    QString error;
    const Picture pic = decodePicture(data, format, &error);
    if (!pic.isNull())
      failures << what + QStringLiteral(" was accepted");
    else if (error.isEmpty())
      failures << what + QStringLiteral(" gave no message");
  };
  // Damage that may leave a usable picture, as long as it is a sane one.
  auto sane = [&](const QByteArray &data, const QString &what) {
    QString error;
    const Picture pic = decodePicture(data, format, &error);
    // A returned picture must be complete: an image, a natural size and no error.
    if (pic.isNull() && error.isEmpty()) failures << what + QStringLiteral(" gave no message");
    if (!pic.isNull() && (pic.image.isNull() || !error.isEmpty() || pic.naturalSize.isEmpty()))
      failures << what + QStringLiteral(" gave a half picture");
  };

  // Every decode below runs with stderr and Qt messages captured, so any library warning counts as
  // a failure.
  OutputWatch watch;
  // Cuts from empty input up to one byte short of the header.
  for (int cut : {0, 1, 2, 3, 4, 8, 13, 21, headerSize / 2, headerSize - 1})
    refused(bytes.left(cut), QStringLiteral("cut at %1").arg(cut));
  for (int i = 0; i < 40; ++i) {
    // Random bytes behind the right signature reach the real decoder.
    QByteArray noise(1 + random.bounded(600), '\0');
    for (char &c : noise)
      c = char(random.bounded(256));
    // The real file's first four bytes keep the signature, so sniffing picks this format and the
    // noise reaches its decoder.
    refused(bytes.left(4) + noise, QStringLiteral("noise %1").arg(i));
  }
  // Steps of a twelfth of the file, at least 1, give about a dozen cuts past the header.
  for (int cut = headerSize; cut < bytes.size(); cut += std::max(1, int(bytes.size() / 12)))
    sane(bytes.left(cut), QStringLiteral("cut at %1").arg(cut));
  for (int i = 0; i < 150; ++i) {
    QByteArray mutated = bytes;
    // Each of the 150 seeded mutations overwrites 1 to 4 random bytes.
    for (int n = 1 + random.bounded(4); n > 0; --n)
      mutated[random.bounded(mutated.size())] = char(random.bounded(256));
    sane(mutated, QStringLiteral("mutation %1").arg(i));
  }
  // Failures are collected rather than asserted inside the loops so all are reported together;
  // seen() restores stderr before the QVERIFYs print.
  const QString output = watch.seen();
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String(", "))));
  QVERIFY2(output.isEmpty(), qPrintable(output.left(2000)));
  // After all the damage the intact file still decodes to its natural size.
  QCOMPARE(decodePicture(bytes, format).naturalSize, natural); // decoding has no lasting state
}

// Each row declares a 16-byte bitmap header while the 40-byte layout follows, with the record's
// own parameters before the bitmap.
void TestPictureCodec::bitmapsLibwmfCannotReadAreRefused_data() {
  QTest::addColumn<QByteArray>("bytes");
  // libwmf never comes back from these; a failure here shows as a hang.
  QTest::newRow("StretchDIBits") << wmfWithBitmap(0x0F43, kStretchDib, 16);
  QTest::newRow("DIBStretchBlt") << wmfWithBitmap(
      0x0B41, kSrcCopy + le16(2) + le16(2) + le16(0) + le16(0) + le16(80) + le16(80) + le16(10) + le16(10),
      16);
  QTest::newRow("DIBBitBlt") << wmfWithBitmap(
      0x0940, kSrcCopy + le16(0) + le16(0) + le16(2) + le16(2) + le16(10) + le16(10), 16);
  QTest::newRow("SetDIBitsToDevice") << wmfWithBitmap(
      0x0D33, le16(0) + le16(2) + le16(0) + le16(0) + le16(0) + le16(2) + le16(2) + le16(10) + le16(10), 16);
  QTest::newRow("DIBCreatePatternBrush") << wmfWithBitmap(0x0142, le16(5) + le16(0), 16);
}

void TestPictureCodec::bitmapsLibwmfCannotReadAreRefused() {
  QFETCH(QByteArray, bytes);
  QString error;
  QVERIFY(decodePicture(bytes, {}, &error).isNull());
  QVERIFY(!error.isEmpty());
}

void TestPictureCodec::decodedPicturesShareOneBudget_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QSize>("natural");
  QTest::newRow("bmp") << withQt(quadrants(), "BMP") << QSize(64, 64);
  QTest::newRow("ico") << withQt(quadrants(), "ICO") << QSize(64, 64);
  QTest::newRow("jpeg") << withQt(quadrants(), "JPEG") << QSize(64, 64);
  QTest::newRow("wmf") << fixture("sample.wmf") << QSize(100, 100);
  QTest::newRow("emf") << fixture("sample.emf") << QSize(100, 100);
}

void TestPictureCodec::decodedPicturesShareOneBudget() {
  QFETCH(QByteArray, bytes);
  QFETCH(QSize, natural);
  // A decoded picture counts 4 bytes per pixel: 64*64*4 = 16384, 100*100*4 = 40000.
  const qint64 each = qint64(natural.width()) * natural.height() * 4;
  // Pictures still alive elsewhere may hold memory, so the budget is set relative to what is
  // already in use.
  const qint64 before = detail::pictureMemoryInUse();
  // Room for two of them.
  detail::setPictureMemoryBudget(before + 2 * each);
  // The guard puts the default budget back even when a QVERIFY returns early.
  auto restore = qScopeGuard([] { detail::setPictureMemoryBudget(defaultPictureMemoryBudget()); });
  // Held in an optional so it can be released mid-test with reset().
  std::optional<Picture> first = decodePicture(bytes, QString());
  const Picture second = decodePicture(bytes, QString());
  QVERIFY(!first->isNull() && !second.isNull());
  QCOMPARE(detail::pictureMemoryInUse(), before + 2 * each);
  // A copy shares its picture's memory.
  const Picture copy = second;
  QCOMPARE(detail::pictureMemoryInUse(), before + 2 * each);

  QString error;
  const Picture third = decodePicture(bytes, QString(), &error);
  QVERIFY(third.isNull());
  // Refused for lack of room, yet usage is unchanged and the bytes are kept.
  QVERIFY2(error.contains(QStringLiteral("memory left for pictures")), qPrintable(error));
  QCOMPARE(third.bytes, bytes); // kept as they were, to be written back unchanged
  QCOMPARE(detail::pictureMemoryInUse(), before + 2 * each);

  // Letting one go makes room again.
  first.reset();
  // Releasing first gives back exactly its share.
  QCOMPARE(detail::pictureMemoryInUse(), before + each);
  // This picture is a temporary destroyed at the end of the statement, so usage returns to before
  // + each.
  QVERIFY(!decodePicture(bytes, QString()).isNull());
  QCOMPARE(detail::pictureMemoryInUse(), before + each);
}

void TestPictureCodec::hugeSizesAreRefused_data() {
  QTest::addColumn<QByteArray>("bytes");
  const auto patched = [](QByteArray bytes, int at, const QByteArray &value) {
    bytes.replace(at, value.size(), value);
    return bytes;
  };
  const QByteArray bmp = withQt(quadrants(), "BMP");
  // BMP width and height at bytes 18-25 become 40000 x 40000, 6.4e9 bytes at 4 bytes per pixel.
  QTest::newRow("bmp") << patched(bmp, 18, le32(40000) + le32(40000));
  const QByteArray jpeg = withQt(quadrants(), "JPEG");
  // Offset 5 past the start-of-frame marker skips marker, length and precision to reach the
  // big-endian height then width.
  const int sof = int(jpeg.indexOf("\xFF\xC0"));
  QTest::newRow("jpeg") << patched(jpeg, sof + 5, QByteArray("\xEA\x60\xEA\x60", 4)); // 60000 x 60000
  // The placeable header's units-per-inch at byte 14 becomes 1, turning the 100-unit box into 100
  // inches.
  QTest::newRow("wmf at 1 unit an inch") << patched(fixture("sample.wmf"), 14, le16(1));
  // Frame right and bottom at bytes 32-39 are in hundredths of a millimetre, so 1e8 is a
  // kilometre.
  QTest::newRow("emf frame of a kilometre")
      << patched(fixture("sample.emf"), 32, le32(100000000) + le32(100000000));
}

void TestPictureCodec::hugeSizesAreRefused() {
  QFETCH(QByteArray, bytes);
  OutputWatch watch;
  QString error;
  QVERIFY(decodePicture(bytes, {}, &error).isNull());
  QVERIFY(!error.isEmpty());
  // Refusal must also print nothing.
  QCOMPARE(watch.seen(), QString());
}

void TestPictureCodec::metafilesRenderCrisplyAtAnySize_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("wmf") << fixture("sample.wmf");
  QTest::newRow("emf") << fixture("sample.emf");
}

void TestPictureCodec::metafilesRenderCrisplyAtAnySize() {
  QFETCH(QByteArray, bytes);
  const Picture pic = decodePicture(bytes, {});
  QVERIFY(!pic.isNull());

  // At twice the size the rectangle covers (20,20)-(180,180), so (15,100) and (186,100) fall just
  // outside it.
  const QImage twice = renderPicture(pic, QSize(200, 200));
  QCOMPARE(twice.size(), QSize(200, 200));
  for (QPoint p : {QPoint(25, 25), QPoint(100, 100), QPoint(175, 175), QPoint(25, 175)})
    QVERIFY2(isRed(twice.pixel(p)), qPrintable(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y())));
  for (QPoint p : {QPoint(10, 10), QPoint(15, 100), QPoint(186, 100), QPoint(190, 190)})
    QVERIFY2(!isRed(twice.pixel(p)), qPrintable(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y())));

  // Drawn again from the vectors, the fill is clean right up to the thin
  // outline; a scaled bitmap would smear the outline into it.
  const QImage fourTimes = renderPicture(pic, QSize(400, 400));
  // At four times the size the left edge sits near x = 40; x = 44 is just inside and must be
  // almost pure red.
  const QRgb justInside = fourTimes.pixel(44, 200);
  QVERIFY2(qRed(justInside) > 245 && qGreen(justInside) < 10 && qBlue(justInside) < 10,
           qPrintable(QString::number(justInside, 16)));

  // A picture rebuilt from its bytes alone draws the same.
  Picture bare;
  bare.bytes = pic.bytes;
  bare.format = pic.format;
  QCOMPARE(renderPicture(bare, QSize(400, 400)), fourTimes);
}

void TestPictureCodec::bitmapsRenderScaled() {
  const Picture pic = decodePicture(withQt(quadrants(), "BMP"), {});
  const QImage twice = renderPicture(pic, QSize(128, 128));
  QCOMPARE(twice.size(), QSize(128, 128));
  for (int i = 0; i < 4; ++i)
    QVERIFY(near(twice.pixel(kQuadrantCentres[i] * 2), kQuadrants[i], 2));

  OutputWatch watch;
  // Empty, zero-width and oversized targets, and a default Picture, must all give null images
  // without any output.
  QVERIFY(renderPicture(pic, QSize()).isNull());
  QVERIFY(renderPicture(pic, QSize(0, 10)).isNull());
  QVERIFY(renderPicture(pic, QSize(100000, 100000)).isNull());
  QVERIFY(renderPicture(Picture{}, QSize(10, 10)).isNull());
  QCOMPARE(watch.seen(), QString());
}

// Generates main() for the suite; the moc include supplies the meta-object the private slots need.
QTEST_MAIN(TestPictureCodec)
#include "tst_picturecodec.moc"
