/*
 * Builds the copy-choice dialog as a grid of check boxes inside one group box: a row per clip
 * kind, up to three columns, and one more box below the grid. The constructor places every widget
 * at fixed pixel positions and ticks the boxes from a default-constructed GroupCopyChoice.
 * choice() reads them back into a fresh choice in the same row order. Rows with only two boxes
 * leave their third slot null, and both directions skip a null slot, so that field reads as
 * unticked.
 */
#include "GroupCopyDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace corkle {

namespace {
// A grid row: its caption, and how many columns get a check box, counted from the left; a row with
// 2 has no box under the third heading.
struct Row {
  const char *caption;
  int boxes; // 2 or 3
};
// The row order must match the order of the CopyFields pointers in the constructor and in
// choice(), since rows are matched by index.
constexpr Row kRows[] = {
    {QT_TRANSLATE_NOOP("corkle::GroupCopyDialog", "Memoクリップ"), 3},
    {QT_TRANSLATE_NOOP("corkle::GroupCopyDialog", "Labelクリップ"), 3},
    {QT_TRANSLATE_NOOP("corkle::GroupCopyDialog", "Imageクリップ"), 2},
    {QT_TRANSLATE_NOOP("corkle::GroupCopyDialog", "OLEクリップ"), 2},
    {QT_TRANSLATE_NOOP("corkle::GroupCopyDialog", "HTMLクリップ"), 2},
};
// The headings, in the order of the CopyFields members comment, dataName and content.
constexpr const char *kColumns[] = {QT_TRANSLATE_NOOP("corkle::GroupCopyDialog", "コメント"),
                                    QT_TRANSLATE_NOOP("corkle::GroupCopyDialog", "データ名"),
                                    QT_TRANSLATE_NOOP("corkle::GroupCopyDialog", "内容")};
// Pixel layout inside the group box. For example, column c's box starts at 86 + 35c + 9, so the
// third column's box is at 165, and row r's top is 32 + 18r, so the fifth row's is at 104.
constexpr int kRowLeft = 6, kFirstColumn = 86, kColumnWidth = 35, kFirstRow = 32, kRowHeight = 18;
} // namespace

GroupCopyDialog::GroupCopyDialog(QWidget *parent)
    : SmallDialog(parent, tr("コピー内容選択画面"), tr("コピー内容\n選択画面"), QSize(296, 185)) {
  setObjectName(QStringLiteral("Form16"));
  okButton()->setObjectName(QStringLiteral("Button1"));
  cancelButton()->setObjectName(QStringLiteral("Button2"));
  auto *box = new QGroupBox(tr("出力項目指定"), this);
  box->setObjectName(QStringLiteral("GroupBox1"));
  box->setGeometry(98, 4, 194, 176);

  // The dialog is small: the headings and row names use a smaller type.
  QFont small = box->font();
  small.setPointSizeF(small.pointSizeF() * 0.72);
  QFont rowFont = box->font();
  rowFont.setPointSizeF(rowFont.pointSizeF() * 0.85);
  for (int c = 0; c < 3; ++c) {
    auto *head = new QLabel(tr(kColumns[c]), box);
    head->setFont(small);
    head->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Centred over its column; a heading wider than the column reaches over
    // the gaps beside it.
    const int width = std::max(kColumnWidth + 4, head->sizeHint().width());
    // For example, column 0's centre is 86 + 17 = 103, so a 39-pixel heading starts at 103 - 19 =
    // 84.
    head->setGeometry(kFirstColumn + c * kColumnWidth + kColumnWidth / 2 - width / 2, 14, width, 16);
  }
  // The boxes are numbered in row order across the grid: 3 + 3 + 2 + 2 + 2 makes 12, so the box
  // below the grid takes 13.
  int number = 1;
  for (int r = 0; r < 5; ++r) {
    const int top = kFirstRow + r * kRowHeight;
    auto *caption = new QLabel(tr(kRows[r].caption), box);
    caption->setFont(rowFont);
    caption->setGeometry(kRowLeft, top, kFirstColumn - kRowLeft, kRowHeight);
    for (int c = 0; c < kRows[r].boxes; ++c) {
      auto *check = new QCheckBox(box);
      check->setObjectName(QStringLiteral("CheckBox%1").arg(number++));
      check->setGeometry(kFirstColumn + c * kColumnWidth + 9, top, 18, kRowHeight);
      m_boxes[static_cast<size_t>(r)][static_cast<size_t>(c)] = check;
    }
  }
  m_serial = new QCheckBox(tr("クリップ単位の通し番号"), box);
  m_serial->setObjectName(QStringLiteral("CheckBox13"));
  // It sits below the last row, at 32 + 90 + 14 = 136.
  m_serial->setGeometry(kRowLeft, kFirstRow + 5 * kRowHeight + 14, 178, 20);

  // The ticks it opens with are the choice's defaults.
  const GroupCopyChoice initial;
  // The same kind order as kRows.
  const CopyFields *rows[] = {&initial.memo, &initial.label, &initial.image, &initial.embeddedDoc,
                              &initial.webPage};
  for (size_t r = 0; r < 5; ++r) {
    const bool ticks[] = {rows[r]->comment, rows[r]->dataName, rows[r]->content};
    for (size_t c = 0; c < 3; ++c)
      if (QCheckBox *check = m_boxes[r][c]) check->setChecked(ticks[c]);
  }
  m_serial->setChecked(initial.serialNumbers);

  connect(okButton(), &QPushButton::clicked, this, &QDialog::accept);
  finish();
}

// Rows without a content box always come back with content false, whatever the default says.
GroupCopyChoice GroupCopyDialog::choice() const {
  GroupCopyChoice choice;
  CopyFields *rows[] = {&choice.memo, &choice.label, &choice.image, &choice.embeddedDoc, &choice.webPage};
  for (size_t r = 0; r < 5; ++r) {
    auto ticked = [&](size_t c) { return m_boxes[r][c] && m_boxes[r][c]->isChecked(); };
    *rows[r] = CopyFields{ticked(0), ticked(1), ticked(2)};
  }
  choice.serialNumbers = m_serial->isChecked();
  return choice;
}

} // namespace corkle
