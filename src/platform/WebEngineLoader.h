#pragma once
// Web page views on the real web engine. The engine's libraries are large:
// mapping them costs a board a tenth of a second and tens of megabytes at
// every start, so they are loaded with the first page a web clip shows.

#include "WebView.h"

#include <QByteArray>

namespace corkle {

// Views made by the engine's module, loaded on the first call from the
// program's folder or the installed module folder. Without the module a
// view is not made (the clip shows no page) and the reason is printed once.
WebViewFactory webEngineViews();

// Must run before the application object exists.
void prepareForWebEngine();

// The engine's flags as the board starts it: the user's own, unchanged,
// with a limit on renderer processes added unless they set one already.
QByteArray webEngineFlags(const QByteArray &userFlags);

} // namespace corkle
