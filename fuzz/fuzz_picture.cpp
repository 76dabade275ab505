// Picture files decoded as the board decodes them (BMP, ICO, JPEG, WMF,
// EMF): never a crash or a leak; a picture that decodes is one of the five
// formats, has its pixels at its natural size and keeps its bytes; the
// decoded pictures never hold more than their shared budget, and give all
// of it back when they go.
#include "FuzzCheck.h"
#include "PictureCodec.h"

#include <QGuiApplication>

using namespace corkle;

namespace {

// Small, so that claimed sizes reach the budget without costing seconds.
constexpr qint64 kBudget = qint64(64) << 20;

void setUp() {
  static int argc = 1;
  static char name[] = "fuzz_picture";
  static char *argv[] = {name, nullptr};
  // Metafiles draw text: the fonts need an application, and no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Damaged metafiles ask for fonts of no size at every turn.
  qputenv("QT_LOGGING_RULES", "*.warning=false");
  static QGuiApplication app(argc, argv);
  detail::setPictureMemoryBudget(kBudget);
}

const char *const kHints[] = {"BMP", "ICO", "JPG", "WMF", "EMF", ""};

} // namespace

// The first byte picks the file type the name would give.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const bool ready = (setUp(), true);
  (void)ready;
  if (size < 1) return 0;
  const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
  const QString hint = QString::fromLatin1(kHints[data[0] % 6]);
  {
    QString error;
    const Picture pic = decodePicture(bytes, hint, &error);
    FUZZ_CHECK(pic.bytes == bytes);
    FUZZ_CHECK(detail::pictureMemoryInUse() <= kBudget);
    if (pic.isNull()) {
      FUZZ_CHECK(!error.isEmpty());
      FUZZ_CHECK_EQ(detail::pictureMemoryInUse(), qint64(0));
      return 0;
    }
    FUZZ_CHECK(error.isEmpty());
    static const QStringList formats{QStringLiteral("BMP"), QStringLiteral("ICO"), QStringLiteral("JPEG"),
                                     QStringLiteral("WMF"), QStringLiteral("EMF")};
    FUZZ_CHECK(formats.contains(pic.format));
    FUZZ_CHECK(!pic.naturalSize.isEmpty());
    FUZZ_CHECK(pic.image.size() == pic.naturalSize);
    FUZZ_CHECK(detail::pictureMemoryInUse() >= qint64(pic.image.width()) * pic.image.height() * 4);
    // Drawn smaller, as a clip shows it.
    const QSize half = (pic.naturalSize / 2).expandedTo(QSize(1, 1));
    FUZZ_CHECK(renderPicture(pic, half).isNull() || renderPicture(pic, half).size() == half);
  }
  FUZZ_CHECK_EQ(detail::pictureMemoryInUse(), qint64(0));
  return 0;
}
