#pragma once
// The program's message boxes: the title "Corkle" and the exact text.

#include <QString>

class QWidget;

namespace corkle {

void showMessage(QWidget *parent, const QString &text);
void showError(QWidget *parent, const QString &text);
bool askYesNo(QWidget *parent, const QString &text);
bool askOkCancel(QWidget *parent, const QString &text);

} // namespace corkle
