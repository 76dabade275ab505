// Addresses typed or chosen for a web clip, and its steps back and forward.
#include "WebController.h"

#include "BoardWindow.h"
#include "Messages.h"
#include "WebAddressDialog.h"
#include "WebAddresses.h"
#include "WebHistoryDialog.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace corkle {

// Cancelling leaves ok false, so no clip is made.
void WebController::askAddressForNewClip() {
  bool ok = false;
  const QString text =
      QInputDialog::getText(m_parts.window, QCoreApplication::translate("WebPage", "URL指定"),
                            QStringLiteral("URL"), QLineEdit::Normal, QStringLiteral("http://"), &ok);
  // Cancelling leaves the preset, as leaving it unchanged does.
  if (!ok || isUnchangedAddressPrompt(text)) return;
  // openInNewClip sorts out the text: another program's address is offered elsewhere, and a
  // message is shown when no web slot is free.
  openInNewClip(text);
}

void WebController::askAddress(WebPageRecord &clip) {
  WebAddressDialog dialog(m_parts.window, clip.history);
  dialog.placeAt(board().lastPopupPoint);
  dialog.exec();
  const QString text = dialog.address();
  // The dialog is modal, so the clip may have left the board while it was open, and then nothing
  // loads. A cancel stops here too, since the dialog puts its preset back.
  if (isUnchangedAddressPrompt(text) || !board().clip(clip.name())) return;
  navigate(clip, text);
}

void WebController::chooseFromHistory(WebPageRecord &clip) {
  WebHistoryDialog dialog(m_parts.window, clip.history);
  dialog.placeAt(board().lastPopupPoint);
  dialog.exec();
  // A value of -1 means cancelled or nothing chosen. Otherwise jumpTo moves the history to that
  // entry and returns its address.
  if (dialog.chosenEntry() < 0) return;
  navigate(clip, clip.history.jumpTo(dialog.chosenEntry()));
}

void WebController::stepHistory(WebPageRecord &clip, int direction) {
  QString refusal;
  const QString address = clip.history.step(direction, &refusal);
  // An empty address means there is no step that way, and step fills refusal with the text to
  // show.
  if (address.isEmpty()) {
    showMessage(m_parts.window, refusal);
    return;
  }
  navigate(clip, address);
}

} // namespace corkle
