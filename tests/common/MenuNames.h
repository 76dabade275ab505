#pragma once
// Object names of the board's menus, as tests look items up in them.

#include <QRegularExpression>
#include <QString>

// "Memo3" -> "PopupMemo": each kind's clips share their kind's menu.
inline QString clipMenuName(const QString &clip) {
  QString kind = clip;
  kind.remove(QRegularExpression(QStringLiteral("\\d+$")));
  return QStringLiteral("Popup") + kind;
}
