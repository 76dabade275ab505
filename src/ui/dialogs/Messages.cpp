/*
 * Thin wrappers over QMessageBox that give every box the same title and turn CRLF line breaks into
 * plain ones before showing the text. The question helpers return true only for Yes or Ok; any
 * other answer returns false.
 */
#include "Messages.h"

#include <QMessageBox>

namespace corkle {

namespace {
// Messages carry Windows line breaks; a box shows plain ones.
QString shown(const QString &text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return t;
}
const QString kTitle = QStringLiteral("Corkle");
} // namespace

void showMessage(QWidget *parent, const QString &text) {
  QMessageBox::information(parent, kTitle, shown(text));
}

void showError(QWidget *parent, const QString &text) {
  QMessageBox::warning(parent, kTitle, shown(text));
}

bool askYesNo(QWidget *parent, const QString &text) {
  // No is the default button, so pressing Enter without choosing declines.
  return QMessageBox::question(parent, kTitle, shown(text), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

bool askOkCancel(QWidget *parent, const QString &text) {
  return QMessageBox::question(parent, kTitle, shown(text), QMessageBox::Ok | QMessageBox::Cancel,
                               QMessageBox::Cancel) == QMessageBox::Ok;
}

} // namespace corkle
