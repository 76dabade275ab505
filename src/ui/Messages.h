#pragma once
// The program's message boxes: the title "Corkle" and the exact text.

#include <QString>

class QWidget;

namespace corkle {

void ShowMessage(QWidget *parent, const QString &text);
void ShowError(QWidget *parent, const QString &text);
bool AskYesNo(QWidget *parent, const QString &text);
bool AskOkCancel(QWidget *parent, const QString &text);

} // namespace corkle
