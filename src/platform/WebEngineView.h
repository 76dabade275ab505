#pragma once
// Web clips on the web engine, built as a module of its own that the
// program loads when the first page is shown. Each view starts the
// engine's renderer, so views are made only for clips that show.

#include "WebView.h"

// The module's one entry point: a new view whose widget is a child of
// `parent`, owned by the caller.
extern "C" Q_DECL_EXPORT corkle::WebView *corkleMakeWebEngineView(QWidget *parent);
