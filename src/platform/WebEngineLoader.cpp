#include "WebEngineLoader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QtGui/private/qopenglcontext_p.h>
#include <unistd.h>

namespace corkle {

namespace {

using MakeView = WebView *(*)(QWidget *parent);

// The engine draws through contexts that share their resources with one
// context of the application. The application makes that context at its
// start only when asked to, which costs every board a tenth of a second and
// tens of megabytes; it is made here instead, as the application would
// have made it, before the engine's first view.
void shareDrawingContexts() {
  if (qt_gl_global_share_context()) return;
  auto *context = new QOpenGLContext; // lives as long as the program
  context->setFormat(QSurfaceFormat::defaultFormat());
  context->create();
  qt_gl_set_global_share_context(context);
  // Qt warns that the attribute belongs before the application's start;
  // it comes here with the context Qt would have made then.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  qInstallMessageHandler(previous);
}

MakeView loadEngine() {
  shareDrawingContexts();
  // The engine reports its drawing set-up on every start.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
  QStringList tried;
  // Beside the program in the build folder; installed, in lib/corkle of
  // the prefix the program was installed to, wherever that is.
  const QString programDir = QCoreApplication::applicationDirPath();
  for (const QString &dir : {programDir, programDir + QStringLiteral("/../lib/corkle")}) {
    QLibrary module(dir + QStringLiteral("/corkle_webengine"));
    if (module.load()) {
      if (auto make = reinterpret_cast<MakeView>(module.resolve("corkleMakeWebEngineView"))) return make;
    }
    tried << module.errorString();
  }
  qWarning("Corkle: web pages cannot be shown: %s", qPrintable(tried.join(QStringLiteral("; "))));
  return nullptr;
}

} // namespace

WebViewFactory webEngineViews() {
  return [](QWidget *parent) -> std::unique_ptr<WebView> {
    static const MakeView make = loadEngine();
    return make ? std::unique_ptr<WebView>(make(parent)) : nullptr;
  };
}

QByteArray webEngineFlags(const QByteArray &userFlags) {
  // Pages of one site share a renderer (pages of different sites are still
  // kept apart by the engine): nine clips of one site cost one renderer,
  // not nine.
  static const QByteArray limit = "renderer-process-limit";
  for (const QByteArray &flag : userFlags.simplified().split(' ')) {
    QByteArray name = flag;
    while (name.startsWith('-'))
      name.remove(0, 1);
    if (name == limit || name.startsWith(limit + '=')) return userFlags;
  }
  QByteArray flags = userFlags;
  if (!flags.isEmpty() && !QChar::isSpace(uchar(flags.back()))) flags += ' ';
  return flags + "--" + limit + "=1";
}

void prepareForWebEngine() {
  // Chromium's sandbox cannot run as root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", webEngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")));
}

} // namespace corkle
