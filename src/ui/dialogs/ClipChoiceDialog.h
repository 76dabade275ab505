#pragma once
// "作成クリップ選択": which kind of clip the clipboard becomes, when it
// could become several.

#include "NewClips.h"

#include "PlacedDialog.h"

#include <QHash>

class QPushButton;

namespace corkle {

class ClipChoiceDialog : public PlacedDialog {
  Q_OBJECT
public:
  // The buttons of the offers that hold are enabled; cancel always is.
  ClipChoiceDialog(QWidget *parent, const QList<ClipboardOffer> &offers);
  // The chosen offer; nothing after a cancel.
  std::optional<ClipboardOffer> choice() const { return m_choice; }
  QPushButton *button(ClipboardOffer offer) const { return m_buttons.value(int(offer)); }

private:
  std::optional<ClipboardOffer> m_choice;
  QHash<int, QPushButton *> m_buttons;
};

} // namespace corkle
