#pragma once
// A modal dialog that edits a copy of a clip's data (the label's text
// editor, the table's settings) and writes it back when it closes. While one
// is open the board takes in no file another program changed: the copy
// written back would put the old data over the new unnoticed. The changes
// are taken in once the dialog has closed.

#include <QApplication>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace corkle {

inline constexpr char kEditedClipProperty[] = "corkleEditedClip";

inline void markAsClipEditor(QWidget *dialog, const QString &clipName) {
  dialog->setProperty(kEditedClipProperty, clipName);
}

// An editor of a clip's data is open.
inline bool clipEditorOpen() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->property(kEditedClipProperty).isValid()) return true;
  return false;
}

} // namespace corkle
