/*
 * Turns a page into a bookmark. When the `bookmark` setting is 1, the label attribute text goes
 * onto the clipboard, if there is one. Any other value appends the entry to the configured
 * bookmark file, and a failure is shown.
 */
#include "BookmarkOutput.h"

#include "BoardParts.h"
#include "BoardWindow.h"
#include "BookmarkFile.h"
#include "Clipboard.h"
#include "Messages.h"

namespace corkle {

bool outputBookmark(BoardParts &parts, const QString &title, const QString &address) {
  const WebPageDefaults &settings = parts.board->settings.htmlDefault;
  if (settings.bookmark == 1) {
    if (parts.clipboard) parts.clipboard->setText(bookmarkLabelAttributeText(title, address));
    return true;
  }
  QString error;
  if (!appendBookmark(settings.bookmarkFile, title, address, &error)) {
    showError(parts.window, error);
    return false;
  }
  return true;
}

} // namespace corkle
