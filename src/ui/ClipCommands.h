#pragma once
// Commands every clip menu shares.

#include "MenuTable.h"

namespace corkle {

class TForm1;
struct TClip;

namespace ClipCommands {
void ShowTitle(TForm1 &board, TClip &clip);
void BringToFront(TForm1 &board, TClip &clip);
void SendToBack(TForm1 &board, TClip &clip);
void ToggleLock(TClip &clip);
void EditComment(TForm1 &board, TClip &clip);
// The common items: front, back, lock, pages, comment, and the main menu.
// `current` returns the clip of the menu's kind.
MenuEntry pagesEntry(TForm1 &board, const QString &name,
                     const QString &caption = QStringLiteral("ページ設定(&P)"));
MenuEntry mainMenuEntry(TForm1 &board, const QString &name);
} // namespace ClipCommands

} // namespace corkle
