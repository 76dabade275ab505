#pragma once
// Commands every clip menu shares.

#include "MenuTable.h"

namespace corkle {

class BoardWindow;
struct ClipRecord;

namespace ClipCommands {
void ShowTitle(BoardWindow &board, ClipRecord &clip);
void bringClipToFront(BoardWindow &board, ClipRecord &clip);
void sendClipToBack(BoardWindow &board, ClipRecord &clip);
void editComment(BoardWindow &board, ClipRecord &clip);
// The common items: front, back, lock, pages, comment, and the main menu.
// `current` returns the clip of the menu's kind.
MenuEntry pagesEntry(BoardWindow &board, const QString &name,
                     const QString &caption = QStringLiteral("ページ設定(&P)"));
MenuEntry mainMenuEntry(BoardWindow &board, const QString &name);
} // namespace ClipCommands

} // namespace corkle
