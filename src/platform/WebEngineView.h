#pragma once
// Web clips on the web engine. Each view starts the engine's renderer, so
// views are made only for clips that show.

#include "WebView.h"

namespace corkle {

std::unique_ptr<WebView> makeWebEngineView(QWidget *parent);

} // namespace corkle
