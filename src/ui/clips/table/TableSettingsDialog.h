#pragma once
// "テーブル設定画面": a table's size, fixed rows and columns, scroll bars,
// column widths, row links and the search column.

#include "SmallDialog.h"
#include "TableSettings.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace corkle {

struct TableRecord;

class TableSettingsDialog : public SmallDialog {
  Q_OBJECT
public:
  TableSettingsDialog(QWidget *parent, const TableRecord &table, int defaultColWidth);
  QLineEdit *colCount, *rowCount, *fixedCols, *fixedRows, *colWidth;
  QLineEdit *fileCol, *dirCol, *docCol, *accCol;
  QCheckBox *scrollH, *scrollV;
  QRadioButton *perClip, *perRow;
  QRadioButton *colAuto, *colFree, *colFixed;
  ColumnWidthMode colMode() const;
  // The counts and width as accepted by OK.
  TableSizes sizes() const { return m_sizes; }
  // Everything the dialog sets, as accepted by OK.
  TableSettings settings() const;

private:
  void accept() override;
  TableSizes m_sizes;
};

} // namespace corkle
