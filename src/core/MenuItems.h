#pragma once
// The items of the clip and group menus by id: each menu's table gives an
// item's object name and caption. Menus are built from these tables and
// their state is keyed by the same ids.

#include "Clip.h"

#include <span>

namespace corkle {

// One id per meaning; each menu names only the ids it offers, under its own
// object names (the same object name may mean different items in different
// menus).
enum class ClipCommand {
  Title,
  Open,
  OpenAddress,
  OpenFromHistory,
  OpenBookmark,
  Close,
  Reload,
  Save,
  SaveAs,
  SaveLocal,
  SaveProhibited,
  LoadAttributes,
  ConvertToLabel,
  ConvertToMemo,
  EditElsewhere,
  EditText,
  EditInServer,
  Cut,
  Copy,
  Paste,
  Delete,
  SelectAll,
  CopyAll,
  CopySelection,
  PasteAll,
  PasteAtCursor,
  CopyAttributes,
  PasteAttributes,
  InsertRow,
  DeleteRow,
  InsertColumn,
  DeleteColumn,
  BringToFront,
  SendToBack,
  Border,
  ScrollBar,
  ViewOnly,
  Lock,
  Unlock,
  NaturalSize,
  Reduce,
  Zoom,
  KeepAspect,
  AutoSize,
  Align,
  Transparent,
  AlignLeft,
  AlignCentre,
  AlignRight,
  LayoutTop,
  LayoutMiddle,
  LayoutBottom,
  Raised,
  Sunken,
  FrameWidth,
  Settings,
  Forward,
  Back,
  Stop,
  ExportBookmark,
  RunLink,
  LinkSettings,
  Pages,
  BackgroundColour,
  Font,
  Comment,
  StoreDefaults,
  LoadDefaults,
  Shortcut,
  MainMenu,
  LeaveGroup,
  // Submenus of the group menu.
  FileMenu,
  EditMenu,
  ViewMenu,
  ToolsMenu,
};

struct MenuItemRow {
  ClipCommand id;
  const char *objectName;
  // UTF-8; translated in the context of its menu's object name, so that
  // each menu can give its items letters of their own.
  const char *caption;
};

struct MenuLayout {
  const char *objectName;
  std::span<const MenuItemRow> items;
  // The item with the id; null when the menu does not offer it.
  const MenuItemRow *find(ClipCommand id) const;
};

// A kind's clip menu; web pages' too.
const MenuLayout &clipMenuLayout(ClipKind kind);
// The text-editing menu a memo shows while text is being edited.
const MenuLayout &memoEditMenuLayout();
// The menu shown while clips are picked as a group.
const MenuLayout &groupMenuLayout();

} // namespace corkle
