#pragma once
#include <QString>

class QWidget;

namespace corkle {

// The board's open and save dialogs share one filter list; commands pick
// their entry by index (1 text, 3 HTML, 4 CSV, 5 attribute files).
QString fileDialog(QWidget *parent, bool save, const QString &preset, int filterIndex);
// The picture dialogs list the supported picture types.
QString pictureDialog(QWidget *parent, bool save, const QString &preset);

} // namespace corkle
