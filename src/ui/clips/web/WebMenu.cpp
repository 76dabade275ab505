// The web clip's menu.
#include "WebController.h"

#include "AttributeCommands.h"
#include "BoardWindow.h"
#include "BookmarkOutput.h"
#include "BookmarkSelectionDialog.h"
#include "ClipCommands.h"
#include "FileDialogs.h"
#include "WebClipView.h"

#include <QMenu>

namespace corkle {

using namespace clipcommands;

// Each item acts on whichever web clip is current when it is chosen, not when the menu is built.
void WebController::buildMenus() {
  BoardParts &parts = m_parts;
  const SharedEntries shared(parts, clipMenuLayout(ClipKind::WebPage), [this] { return current(); });
  // cmd wraps an action on the current web clip; when there is none, the item does nothing.
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      if (WebPageRecord *w = current()) f(*w);
    });
  };
  // page narrows cmd to clips whose page view exists, so Stop and Reload do nothing before the
  // clip has first shown.
  auto page = [this, cmd](auto action) {
    return cmd([this, action](WebPageRecord &w) {
      if (WebClipView *view = viewOf(w); view && view->page()) action(*view->page());
    });
  };
  const std::vector<MenuEntry> entries = {
      shared.title(),
      MenuEntry::separator(),
      shared.item(ClipCommand::Open, cmd([this, &parts](WebPageRecord &w) {
                    // An empty path means the file dialog was cancelled, and the clip keeps its
                    // page.
                    const QString path = fileDialog(parts.window, false, QString(), 3);
                    if (path.isEmpty()) return;
                    navigate(w, path);
                    // Offered only for a file that was actually chosen, after its path has gone to
                    // the clip.
                    offerCompanionAttributes(parts, w, path);
                  })),
      shared.item(ClipCommand::OpenAddress, cmd([this](WebPageRecord &w) { askAddress(w); })),
      shared.item(ClipCommand::OpenFromHistory, cmd([this](WebPageRecord &w) { chooseFromHistory(w); })),
      shared.item(ClipCommand::OpenBookmark,
                  cmd([this](WebPageRecord &w) { chooseBookmark(m_parts, bookmarkLoaderFor(w)); })),
      MenuEntry::separator(),
      shared.close(),
      MenuEntry::separator(),
      shared.attributeLoad(),
      shared.attributeCopy(),
      shared.attributePaste(),
      MenuEntry::separator(),
      shared.bringToFront(),
      shared.sendToBack(),
      shared.lock(),
      shared.pages(),
      shared.storeDefaults(),
      shared.loadDefaults(ClipChange::Geometry),
      shared.shortcut(),
      MenuEntry::separator(),
      shared.item(ClipCommand::Forward, cmd([this](WebPageRecord &w) { stepHistory(w, +1); })),
      shared.item(ClipCommand::Back, cmd([this](WebPageRecord &w) { stepHistory(w, -1); })),
      shared.item(ClipCommand::Stop, page([](WebView &v) { v.stop(); })),
      shared.item(ClipCommand::Reload, page([](WebView &v) { v.reload(); })),
      shared.item(ClipCommand::ExportBookmark,
                  cmd([this](WebPageRecord &w) { outputBookmark(m_parts, w.comment, w.link); })),
      MenuEntry::separator(),
      shared.mainMenu(),
  };
  // The same layout that made the shared entries lays out the menu, so both agree on which actions
  // exist.
  m_menu = buildMenu(parts.window, clipMenuLayout(ClipKind::WebPage), entries, m_actions);
  // Checkable items are read from a fresh web record numbered 1, so they do not depend on any clip
  // on the board.
  markCheckable(m_actions, menuStateFor(WebPageRecord(1)));
}

} // namespace corkle
