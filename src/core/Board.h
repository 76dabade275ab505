#pragma once
// The board state: every clip slot with its record, the closed lists, the
// pages, the current clip, shortcuts, group, pending link commands, drag
// state, scroll offsets and settings. Views follow its signals.

#include "Clip.h"
#include "Settings.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace corkle {

// One scroll bar of the virtual desktop.
struct ScrollState {
  int min = 1;
  int max = 1;
  int page = 0;
  int position = 1;
};

class BoardModel : public QObject {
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

  QStringList &closedList(ClipKind kind) { return m_closed[static_cast<size_t>(kindIndex(kind))]; }
  const QStringList &closedList(ClipKind kind) const {
    return m_closed[static_cast<size_t>(kindIndex(kind))];
  }

  // --- list helpers ------------------------------------------------------
  QStringList clipsOnPage() const;    // clips on the current page, in walk order
  QStringList clipsOnAnyPage() const; // clips on any page
  void refreshKindCurrents();         // current component of the current clip's kind
  QString currentOf(ClipKind kind) const { return m_current[static_cast<size_t>(kindIndex(kind))]; }
  void setCurrentOf(ClipKind kind, const QString &name) {
    m_current[static_cast<size_t>(kindIndex(kind))] = name;
  }
  ClipRecord *currentClip() const { return clip(currentClipName); }

  // --- pages -------------------------------------------------------------
  int pageBit() const;
  bool isOnCurrentPage(const ClipRecord &c) const { return (c.layer & pageBit()) != 0; }
  int pageMaskOf(const QString &name) const;
  void setPageMask(const QString &name, int mask);

  // --- stacking order (bottom first) --------------------------------------
  const QStringList &zOrder() const { return m_zOrder; }
  void setZOrder(const QStringList &names) { m_zOrder = names; }
  void bringToFront(const QString &name);
  void sendToBack(const QString &name);
  // Brings each name to the front in turn (the last ends on top), in one pass.
  void bringAllToFront(const QStringList &names);
  // The order the workspace stores: clips drawn on the board itself (labels,
  // pictures) first, then the clips that are windows of their own.
  QStringList zOrderForSave() const;

  // --- geometry ----------------------------------------------------------
  int px() const { return horizontalBar.position; }
  int py() const { return verticalBar.position; }

  // --- change notification -----------------------------------------------
  void announceAdded(ClipRecord *c) { Q_EMIT clipAdded(c); }
  void announceChanged(ClipRecord *c) { Q_EMIT clipChanged(c); }
  void announceGeometry(ClipRecord *c) { Q_EMIT clipGeometryChanged(c); }

  BoardSettings settings;
  ScreenInfo screen;
  // The board window's place on the screen; its client area has the same size.
  QRect window{80, 0, 1200, 800};
  ScrollState verticalBar;   // vertical
  ScrollState horizontalBar; // horizontal

  QString currentClipName;
  std::array<QString, kPageCount> pageActiveClip;
  std::array<QString, 11> shortcuts;
  bool groupMode = false;
  QStringList groupMembers;
  std::deque<std::pair<QString, QString>> pendingLinkCommands;
  QPoint lastPopupPoint;

  // Drag state.
  QString dragControl;
  QPoint dragAnchor;
  int resizeDx = 0, resizeDy = 0;

Q_SIGNALS:
  void clipAdded(corkle::ClipRecord *clip);
  void clipChanged(corkle::ClipRecord *clip);
  void clipGeometryChanged(corkle::ClipRecord *clip);
  void slotsReset();

private:
  QStringList walk(int mask) const;

  std::array<std::vector<std::unique_ptr<ClipRecord>>, kKindCount> m_slots;
  std::array<QStringList, kKindCount> m_closed;
  std::array<QString, kKindCount> m_current;
  QStringList m_zOrder;
};

} // namespace corkle
