#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace corkle {

// The board's open and save dialogs share one filter list; commands pick
// their entry by index (1 text, 3 HTML, 4 CSV, 5 attribute files).
QString fileDialog(QWidget *parent, bool save, const QString &preset, int filterIndex,
                   const QString &title = {});
// A dialog with a filter list of its own; `several` lets the user pick
// more than one existing file. Empty when cancelled.
QStringList fileDialogWithFilters(QWidget *parent, bool save, const QString &preset,
                                  const QStringList &filters, int filterIndex, bool several = false);
// Where the attribute copy dialog writes its file: any file of the name is
// replaced without asking.
QString attributeFileSaveDialog(QWidget *parent, const QString &preset);
// The picture dialogs list the supported picture types.
QString pictureDialog(QWidget *parent, bool save, const QString &preset);

} // namespace corkle
