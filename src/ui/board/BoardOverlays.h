#pragma once
// The controls that follow the current clip and the board: the header above
// the clip, the tab on its right, the group tabs, the page title and the
// table search panel.

#include "BoardParts.h"

#include <QHash>
#include <QLabel>
#include <QPointer>

class QFrame;
class QLabel;
class QWidget;

namespace corkle {

class ClipTab;
class HeaderEdit;

class BoardOverlays {
public:
  explicit BoardOverlays(BoardParts &parts);

  HeaderEdit *header() const { return m_header; }
  ClipTab *clipTab() const { return m_clipTab; }
  QLabel *pageTitle() const { return m_pageTitle; }
  QLabel *searchPanel() const { return m_searchPanel; }

  // Enter in the header stores what was typed as the shown item.
  void commitHeader();
  // Focus for the current clip: its own control, or the tab's hidden edit.
  void focusCurrentClip();

  // The header and the hints as the settings say which item they show.
  void followHeaderSetting();
  void followHintSetting();
  void followTabSettings();
  void refreshPageTitle();

private:
  void follow();
  void followChange(const ClipRecord &clip, ClipChanges changes);
  void followClosed(const ClipRecord &clip);
  void followScroll();
  bool hintShowsPosition() const;
  void refreshHeader();
  void refreshHint(const QString &name);
  void refreshClipTab(const QString &name);
  void refreshGroupTabs();
  void placeGroupTab(const ClipRecord &clip);
  void hideFollowers(); // the header and the tab
  // The header and the tab beside the current clip while it lies on the
  // shown page; hidden otherwise.
  void followCurrentClip();
  void raise();
  void commitHeaderFileName(ClipRecord &clip, const QString &typed);

  BoardParts &m_parts;
  HeaderEdit *m_header;
  ClipTab *m_clipTab;
  QLabel *m_pageTitle;
  QPointer<QLabel> m_searchPanel; // the board may take it down before the tables
  QHash<QString, QLabel *> m_groupTabs;
};

} // namespace corkle
