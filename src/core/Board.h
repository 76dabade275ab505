#pragma once
// The board state: every clip slot with its record, the closed lists, the
// pages, the current clip, shortcuts, group, pending link commands, drag
// state, scroll offsets and settings. Views follow its signals.

#include "Clip.h"
#include "DiskStamps.h"
#include "Settings.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace corkle {

// What a change to a clip touched, so that its views redo only that.
enum class ClipChange {
  Geometry = 0x01, // position or size
  Content = 0x02,  // the data the clip shows (text, cells, picture)
  Style = 0x04,    // how it shows it (colour, font, border, read-only, ...)
  Pages = 0x08,    // the pages it lies on
  ZOrder = 0x10,   // its place in the stacking order
  Lock = 0x20,     // the position and size lock
  Comment = 0x80,  // the comment the header and the hint may show
  Link = 0x100,    // the file or address it is bound to
  // Data edited in the clip's own view (typed text, a cell, a row moved),
  // which shows it already: only what shows that data elsewhere follows.
  Edited = 0x200,
  ColumnWidths = 0x400, // a table's column widths, sized in its view
};
Q_DECLARE_FLAGS(ClipChanges, ClipChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(ClipChanges)

// One scroll bar of the virtual desktop.
struct ScrollState {
  int min = 1;
  int max = 1;
  int page = 0;
  int position = 1;
};

// What the workspace's files say about the board beside its clips. A
// reload of files another program changed takes it over whole (see
// takeReloadedBoard), so a field added here is never left behind.
struct BoardFileState {
  BoardSettings settings;
  std::array<QString, kPageCount> pageActiveClip;
  std::array<QString, 11> shortcuts;
  // The web clip sections of the file read while web clips are switched
  // off, key by key: the save writes them back as they were.
  QList<std::pair<QString, QList<std::pair<QString, QString>>>> keptWebSections;

  // Embedded documents switched off at load: their sections as read, key by
  // key, and the slot count, written back unchanged by every save so that
  // the next start with them switched on finds them all.
  struct DormantSection {
    QString name;
    QList<std::pair<QString, QString>> keys;
  };
  QList<DormantSection> dormantEmbeddedSections;
  int dormantEmbeddedCount = 0;

  // The folder the board was loaded from; paths inside it are written
  // relative to it.
  QString workspaceDir;
  // The workspace file and the data files as the board last read or wrote them.
  DiskStamps diskStamps;
  // The workspace file of the last load or save, as comparableProfile()
  // gives it: what the board holds beyond it is unsaved.
  QByteArray savedProfile;
};

// What a load of the workspace builds, in one piece: a board built on
// another thread hands it over whole (see BoardModel::adoptLoadedState), so
// a field added here is never left behind. The pointer, drag and popup
// state and the current clip are not part of it.
struct BoardState : BoardFileState {
  ScreenInfo screen;
  // The board window's place on the screen; its client area has the same size.
  QRect window{80, 0, 1200, 800};
  ScrollState verticalBar;   // vertical
  ScrollState horizontalBar; // horizontal

  bool groupMode = false;
  QStringList groupMembers;
  std::deque<std::pair<QString, QString>> pendingLinkCommands;

  // The clip being dragged, as the file names it.
  QString dragControl;

protected:
  // Reached through BoardModel's functions only.
  std::array<std::vector<std::unique_ptr<ClipRecord>>, kKindCount> m_slots;
  std::array<QStringList, kKindCount> m_closed;
  std::array<QString, kKindCount> m_current;
  QStringList m_zOrder;
};

class BoardModel : public QObject, public BoardState {
  Q_OBJECT
public:
  explicit BoardModel(QObject *parent = nullptr);
  ~BoardModel() override;

  // --- slots -------------------------------------------------------------
  int slotCount(ClipKind kind) const;
  ClipRecord *clipAt(ClipKind kind, int number) const; // number 1-based
  ClipRecord *clip(const QString &name) const;         // exact name, or nullptr
  template <class T> T *clipAs(const QString &name) const { return dynamic_cast<T *>(clip(name)); }
  // Appends a slot of a growing kind with number count + 1.
  ClipRecord *appendClip(ClipKind kind);
  // Drops every slot (HTML slots are reset) before a load.
  void resetSlots();
  // Takes over what a load built in `loaded` (its whole BoardState and its
  // current clip), as if the load had run on this board; `loaded` is left
  // empty. The pointer, drag and popup state stays this board's.
  void adoptLoadedState(BoardModel &loaded);

  QStringList &closedList(ClipKind kind) { return m_closed[static_cast<size_t>(kindIndex(kind))]; }
  const QStringList &closedList(ClipKind kind) const {
    return m_closed[static_cast<size_t>(kindIndex(kind))];
  }

  // --- list helpers ------------------------------------------------------
  QStringList clipsOnPage() const;    // clips on the current page, in walk order
  QStringList clipsOnAnyPage() const; // clips on any page
  QStringList closedClips() const;    // closed clips, in walk order
  void refreshKindCurrents();         // current component of the current clip's kind
  QString currentOf(ClipKind kind) const { return m_current[static_cast<size_t>(kindIndex(kind))]; }
  void setCurrentOf(ClipKind kind, const QString &name) {
    m_current[static_cast<size_t>(kindIndex(kind))] = name;
  }
  ClipRecord *currentClip() const { return clip(currentClipName); }

  // --- pages -------------------------------------------------------------
  int pageBit() const;
  // The page the workspace stores as shown: while the settings dialog lets
  // the user look at another page, still the one shown before.
  int storedShowLayer() const { return pageBeforePreview.value_or(settings.showLayer); }
  bool isOnCurrentPage(const ClipRecord &c) const { return (c.layer & pageBit()) != 0; }
  int pageMaskOf(const QString &name) const;
  void setPageMask(const QString &name, int mask);

  // --- stacking order (bottom first) --------------------------------------
  const QStringList &zOrder() const { return m_zOrder; }
  void setZOrder(const QStringList &names) { m_zOrder = names; }
  // The three below announce a ZOrder change of the clips they moved.
  void bringToFront(const QString &name);
  void sendToBack(const QString &name);
  // Brings each name to the front in turn (the last ends on top), in one pass.
  void bringAllToFront(const QStringList &names);
  // Labels end above the picture clips whenever the clips of the shown
  // page change: a page turn, a clip's pages set, a clip restored.
  void bringLabelsToFront();
  // The order the workspace stores: clips drawn on the board itself (labels,
  // pictures) first, then the clips that are windows of their own.
  QStringList zOrderForSave() const;

  // --- geometry ----------------------------------------------------------
  int px() const { return horizontalBar.position; }
  int py() const { return verticalBar.position; }

  // --- change notification -----------------------------------------------
  // The rules of the core announce what they change; code that changes a
  // record's fields itself announces it with these.
  void announceAdded(ClipRecord *c) { Q_EMIT clipAdded(c); }
  void announceChanged(ClipRecord *c, ClipChanges changes) {
    if (c && changes) Q_EMIT clipChanged(c, changes);
  }
  void announceClosed(ClipRecord *c) { Q_EMIT clipClosed(c); }
  void announceRestored(ClipRecord *c) { Q_EMIT clipRestored(c); }
  void announcePage() { Q_EMIT pageChanged(settings.showLayer); }
  void announceScrolled() { Q_EMIT scrolled(); }
  void announceGroup() { Q_EMIT groupChanged(); }
  void announceSettings(SettingsChanges changes) {
    if (changes) Q_EMIT settingsChanged(changes);
  }
  // Makes the named clip current; announces it when it differs.
  void setCurrentClip(const QString &name);

  QString currentClipName;
  QPoint lastPopupPoint;
  // While the settings dialog shows a page for a look: the page shown before.
  std::optional<int> pageBeforePreview;
  // The clip that was current when a clip was last closed; empty after a
  // restore. The restore list starts on it.
  QString lastClosedClip;

  bool hasDormantEmbeddedDocs() const {
    return dormantEmbeddedCount > 0 || !dormantEmbeddedSections.isEmpty();
  }

  // Drag state.
  QPoint dragAnchor;
  int resizeDx = 0, resizeDy = 0;

Q_SIGNALS:
  void clipAdded(corkle::ClipRecord *clip);
  void clipChanged(corkle::ClipRecord *clip, corkle::ClipChanges changes);
  void clipClosed(corkle::ClipRecord *clip);
  void clipRestored(corkle::ClipRecord *clip);
  void currentClipChanged(const QString &name);
  void pageChanged(int page); // 0-based
  // The view moved over the virtual desktop: every clip moved the other way.
  void scrolled();
  void groupChanged(); // group mode or its members
  void settingsChanged(corkle::SettingsChanges changes);
  void slotsReset();

private:
  QStringList walk(int mask) const;
  // A ZOrder change for each moved clip, once, when the order changed at all.
  void announceOrderChanges(const QStringList &before, const QStringList &moved);
};

} // namespace corkle
