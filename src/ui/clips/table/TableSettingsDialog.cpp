/*
 * Builds the table settings dialog from a TableRecord, with fields at fixed positions, and exposes
 * its widgets, accepted sizes and gathered settings. OK runs accept, which parses the counts and
 * width with readTableSizes into m_sizes. The dialog closes only when they parse, so sizes() and
 * settings() hold checked values once it is accepted. The link column fields are enabled only
 * while per-row links are chosen.
 */
#include "TableSettingsDialog.h"

#include "Clip.h"
#include "Messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace corkle {

namespace {
// A caption with its edit box 112 px to its right on the same line; as buddy, the edit takes focus
// from the caption's mnemonic.
QLineEdit *field(QWidget *parent, const QString &caption, const QString &value, int x, int y) {
  auto *label = new QLabel(caption, parent);
  label->setGeometry(x, y, 110, 20);
  auto *edit = new QLineEdit(value, parent);
  edit->setGeometry(x + 112, y, 50, 20);
  label->setBuddy(edit);
  return edit;
}
} // namespace

TableSettingsDialog::TableSettingsDialog(QWidget *parent, const TableRecord &t, int defaultColWidth)
    : SmallDialog(parent, tr("テーブル設定画面"), tr("テーブル\n設定画面"), QSize(470, 330)) {
  setObjectName(QStringLiteral("Form17"));
  colCount = field(this, tr("列数(&C)"), QString::number(t.colCount), 104, 10);
  rowCount = field(this, tr("行数(&R)"), QString::number(t.rowCount), 104, 34);
  fixedCols = field(this, tr("固定列数"), QString::number(t.fixedCols), 104, 58);
  fixedRows = field(this, tr("固定行数"), QString::number(t.fixedRows), 104, 82);
  scrollH = new QCheckBox(tr("横方向表示"), this);
  scrollH->setGeometry(290, 10, 160, 20);
  scrollH->setChecked(t.scrollH);
  scrollV = new QCheckBox(tr("縦方向表示"), this);
  scrollV->setGeometry(290, 34, 160, 20);
  scrollV->setChecked(t.scrollV);
  // The width field starts from the view's default column width, not from the record.
  colWidth = field(this, tr("列幅"), QString::number(defaultColWidth), 104, 110);
  colAuto = new QRadioButton(tr("自動設定"), this);
  colFree = new QRadioButton(tr("任意設定"), this);
  colFixed = new QRadioButton(tr("列幅固定"), this);
  colAuto->setGeometry(290, 82, 160, 20);
  colFree->setGeometry(290, 104, 160, 20);
  colFixed->setGeometry(290, 126, 160, 20);
  // The group makes the three width modes exclusive; a mode that is neither Free nor Fixed checks
  // the automatic one.
  auto *widthGroup = new QButtonGroup(this);
  for (QRadioButton *b : {colAuto, colFree, colFixed})
    widthGroup->addButton(b);
  (t.colMode == ColumnWidthMode::Free    ? colFree
   : t.colMode == ColumnWidthMode::Fixed ? colFixed
                                         : colAuto)
      ->setChecked(true);

  auto *links = new QGroupBox(tr("リンク設定(&L)"), this);
  links->setGeometry(104, 150, 356, 130);
  perClip = new QRadioButton(tr("クリップ単位で指定"), links);
  perRow = new QRadioButton(tr("行単位で指定"), links);
  perClip->setGeometry(8, 20, 160, 20);
  perRow->setGeometry(180, 20, 160, 20);
  (t.rowLink ? perRow : perClip)->setChecked(true);
  fileCol = field(links, tr("リンクファイル指定列"), t.fileCol, 8, 46);
  dirCol = field(links, tr("ディレクトリ名指定列"), t.dirCol, 8, 70);
  docCol = field(links, tr("引数指定列"), t.docCol, 8, 94);
  // Run once now for the starting choice and on every toggle of perRow, which also fires when
  // perClip is checked, since the two share a parent.
  auto enableColumns = [this] {
    for (QLineEdit *e : {fileCol, dirCol, docCol})
      e->setEnabled(perRow->isChecked());
  };
  connect(perRow, &QRadioButton::toggled, this, enableColumns);
  enableColumns();
  accCol = field(this, tr("前方一致検索列"), t.accCol, 104, 290);
  // OK goes through accept, so the fields are checked before the dialog closes.
  connect(okButton(), &QPushButton::clicked, this, &TableSettingsDialog::accept);
  finish();
}

ColumnWidthMode TableSettingsDialog::colMode() const {
  return colFree->isChecked()    ? ColumnWidthMode::Free
         : colFixed->isChecked() ? ColumnWidthMode::Fixed
                                 : ColumnWidthMode::Automatic;
}
TableSettings TableSettingsDialog::settings() const {
  TableSettings s;
  // Sizes come from the last accept's parsing, not from the fields' current text.
  s.sizes = m_sizes;
  s.scrollH = scrollH->isChecked();
  s.scrollV = scrollV->isChecked();
  s.rowLink = perRow->isChecked();
  s.fileCol = fileCol->text();
  s.dirCol = dirCol->text();
  s.docCol = docCol->text();
  s.accCol = accCol->text();
  s.colMode = colMode();
  return s;
}


void TableSettingsDialog::accept() {
  // The width is read only when it is going to be applied.
  int bad = -1;
  // bad receives an index into this list of five texts, in the same order as fields[] below.
  const QString message = readTableSizes(
      {colCount->text(), rowCount->text(), fixedCols->text(), fixedRows->text(), colWidth->text()},
      colFixed->isChecked(), m_sizes, &bad);
  if (!message.isEmpty()) {
    showError(this, message);
    QLineEdit *fields[] = {colCount, rowCount, fixedCols, fixedRows, colWidth};
    // Focus and selection go to the field that failed, so it can be typed again at once.
    fields[bad]->setFocus();
    fields[bad]->selectAll();
    return;
  }
  QDialog::accept();
}

} // namespace corkle
