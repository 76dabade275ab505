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

class TBoard : public QObject {
  Q_OBJECT
public:
  explicit TBoard(QObject *parent = nullptr);
  ~TBoard() override;

  // --- slots -------------------------------------------------------------
  int slotCount(TClipKind kind) const;
  TClip *clipAt(TClipKind kind, int number) const; // number 1-based
  TClip *clip(const QString &name) const;          // exact name, or nullptr
  template <class T> T *clipAs(const QString &name) const { return dynamic_cast<T *>(clip(name)); }
  // Appends a slot of a growing kind with number count + 1.
  TClip *appendClip(TClipKind kind);
  // Drops every slot (HTML slots are reset) before a load.
  void resetSlots();

  QStringList &closedList(TClipKind kind) { return m_closed[static_cast<size_t>(kindIndex(kind))]; }
  const QStringList &closedList(TClipKind kind) const {
    return m_closed[static_cast<size_t>(kindIndex(kind))];
  }

  // --- list helpers ------------------------------------------------------
  QStringList GetClipList() const;    // clips on the current page, in walk order
  QStringList GetAllClipList() const; // clips on any page
  void RefreshTemp();                 // current component of the current clip's kind
  QString currentOf(TClipKind kind) const { return m_current[static_cast<size_t>(kindIndex(kind))]; }
  void setCurrentOf(TClipKind kind, const QString &name) {
    m_current[static_cast<size_t>(kindIndex(kind))] = name;
  }
  TClip *currentClip() const { return clip(currentClipName); }

  // --- pages -------------------------------------------------------------
  int pageBit() const;
  bool isOnCurrentPage(const TClip &c) const { return (c.layer & pageBit()) != 0; }
  int GetPageInfo(const QString &name) const;
  void SetPageInfo(const QString &name, int mask);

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
  int px() const { return bar2.position; }
  int py() const { return bar1.position; }

  // --- change notification -----------------------------------------------
  void announceAdded(TClip *c) { Q_EMIT clipAdded(c); }
  void announceChanged(TClip *c) { Q_EMIT clipChanged(c); }
  void announceGeometry(TClip *c) { Q_EMIT clipGeometryChanged(c); }

  TSettings settings;
  ScreenInfo screen;
  // The board window's place on the screen; its client area has the same size.
  QRect window{80, 0, 1200, 800};
  ScrollState bar1; // vertical
  ScrollState bar2; // horizontal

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
  void clipAdded(corkle::TClip *clip);
  void clipChanged(corkle::TClip *clip);
  void clipGeometryChanged(corkle::TClip *clip);
  void slotsReset();

private:
  QStringList walk(int mask) const;

  std::array<std::vector<std::unique_ptr<TClip>>, kKindCount> m_slots;
  std::array<QStringList, kKindCount> m_closed;
  std::array<QString, kKindCount> m_current;
  QStringList m_zOrder;
};

} // namespace corkle
