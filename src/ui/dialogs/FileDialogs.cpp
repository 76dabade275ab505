/*
 * Wraps QFileDialog for the board's open, save and picture commands. Each public function builds a
 * list of translated name filters and hands it to runFor, which sets up one modal QFileDialog,
 * runs it and returns the selected paths, or an empty list when the user cancels. The single-path
 * variants go through run, which keeps only the first path. Filter indexes are 1-based, so index 1
 * selects the first filter of the list.
 */
#include "FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace corkle {

namespace {
// Looks up the translation in the FileDialogs context; QT_TRANSLATE_NOOP at the call sites only
// marks the source text for the translation tools, so this call does the actual lookup.
QString filter(const char *text) {
  return QCoreApplication::translate("FileDialogs", text);
}

// Callers pick an entry by its 1-based position, so inserting or reordering an entry shifts every
// command's preselected filter.
QStringList boardFilters() {
  return {filter(QT_TRANSLATE_NOOP("FileDialogs", "テキストファイル (*.TXT *.txt)")),
          filter(QT_TRANSLATE_NOOP("FileDialogs", "すべてのファイル (*)")),
          filter(QT_TRANSLATE_NOOP("FileDialogs", "HTMLファイル (*.HTM *.HTML *.htm *.html)")),
          filter(QT_TRANSLATE_NOOP("FileDialogs", "CSVファイル (*.CSV *.csv)")),
          filter(QT_TRANSLATE_NOOP("FileDialogs", "属性ファイル(*.CKA) (*.CKA *.cka)"))};
}

QStringList runFor(QWidget *parent, bool save, const QString &preset, const QStringList &filters, int index,
                   const QString &title, QFileDialog::Options options, bool several) {
  QFileDialog dialog(parent, title);
  dialog.setOptions(options);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a name that does not exist yet; opening requires existing files, and several of
  // them only when asked.
  dialog.setFileMode(save      ? QFileDialog::AnyFile
                     : several ? QFileDialog::ExistingFiles
                               : QFileDialog::ExistingFile);
  dialog.setNameFilters(filters);
  // The index is 1-based; value() yields an empty string when out of range, so index 0 or one past
  // the end gives an empty name instead of a crash.
  dialog.selectNameFilter(filters.value(index - 1));
  if (!preset.isEmpty()) dialog.selectFile(preset);
  // Cancel gives an empty list, which run turns into an empty string.
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

QString run(QWidget *parent, bool save, const QString &preset, const QStringList &filters, int index,
            const QString &title = {}, QFileDialog::Options options = {}) {
  // value(0) is an empty string when the list is empty, that is after a cancel.
  return runFor(parent, save, preset, filters, index, title, options, false).value(0);
}
} // namespace

QString fileDialog(QWidget *parent, bool save, const QString &preset, int filterIndex, const QString &title) {
  return run(parent, save, preset, boardFilters(), filterIndex, title);
}

QStringList fileDialogWithFilters(QWidget *parent, bool save, const QString &preset,
                                  const QStringList &filters, int filterIndex, bool several) {
  return runFor(parent, save, preset, filters, filterIndex, QString(), {}, several);
}

QString attributeFileSaveDialog(QWidget *parent, const QString &preset) {
  // Both spellings: the board proposes ".CKA", boards from Windows hold either.
  return run(parent, true, preset, {filter(QT_TRANSLATE_NOOP("FileDialogs", "属性ファイル (*.cka *.CKA)"))},
             1, QString(), QFileDialog::DontConfirmOverwrite);
}

QString pictureDialog(QWidget *parent, bool save, const QString &preset) {
  const QStringList filters = {
      filter(QT_TRANSLATE_NOOP(
          "FileDialogs",
          "画像ファイル (*.BMP *.bmp *.ICO *.ico *.JPG *.jpg *.JPEG *.jpeg *.WMF *.wmf *.EMF *.emf)")),
      filter(QT_TRANSLATE_NOOP("FileDialogs", "すべてのファイル (*)"))};
  // Index 1 preselects the picture filter rather than the all-files entry.
  return run(parent, save, preset, filters, 1);
}

} // namespace corkle
