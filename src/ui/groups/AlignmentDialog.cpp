/*
 * Lets the user set how a group's clips line up on each axis, with a small preview drawn from the
 * settings. Each click updates m_settings through the handlers from wireAxis, and refresh() then
 * redraws the buttons and the preview from those settings. Holding 確認 moves the clips on the
 * board, and releasing it puts back the positions saved when the dialog opened. OK applies the
 * alignment for good unless the spacing is not a whole number; cancel restores the saved
 * positions.
 */
#include "AlignmentDialog.h"

#include "Board.h"
#include "Messages.h"
#include "WholeNumbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace corkle {

namespace {
// Indexed by the button ids given in buildAxis: mode buttons 0..2, edge buttons 0..3.
constexpr AlignMode kModes[] = {AlignMode::Unchanged, AlignMode::Align, AlignMode::Distribute};
constexpr AlignEdge kEdges[] = {AlignEdge::Start, AlignEdge::Centre, AlignEdge::End, AlignEdge::Extent};
} // namespace

AlignmentPreviewArea::AlignmentPreviewArea(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PaintBox1"));
  setFixedSize(161, 113);
}

void AlignmentPreviewArea::setPreview(const AlignmentPreview &preview) {
  m_preview = preview;
  update();
}

void AlignmentPreviewArea::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(0, 0, 159, 111); // 160 x 112 with its border
  for (const AlignmentSample &s : m_preview.samples) {
    p.setBrush(QColor::fromRgb(s.color));
    // Shrunk by one pixel because the pen draws one past the rectangle, so each sample covers
    // exactly outerSize.
    p.drawRect(QRect(s.topLeft, s.outerSize - QSize(1, 1)));
  }
  p.setPen(QPen(Qt::blue, 1, Qt::DotLine));
  for (int x : m_preview.verticalGuides)
    p.drawLine(x, 1, x, 111);
  for (int y : m_preview.horizontalGuides)
    p.drawLine(1, y, 159, y);
}

AlignmentDialog::AlignmentDialog(QWidget *parent, BoardModel &board)
    : SmallDialog(parent, tr("クリップ位置合わせ設定画面"), tr("クリップ\n位置合わせ\n設定画面"),
                  QSize(470, 292)),
      m_board(board), m_saved(saveGroupPositions(board)) {
  setObjectName(QStringLiteral("Form14"));

  auto *horizontal = new QGroupBox(tr("左右方向の設定"), this);
  horizontal->setGeometry(104, 4, 176, 152);
  // firstButton numbers the edge buttons' object names: RadioButton1..4 here, RadioButton5..8 for
  // the vertical axis.
  m_horizontal = buildAxis(horizontal, 1);
  m_horizontal.modes->button(0)->parentWidget()->setObjectName(QStringLiteral("RadioGroup1"));
  const char *horizontalEdges[] = {QT_TR_NOOP("左端揃え"), QT_TR_NOOP("中央揃え"), QT_TR_NOOP("右端揃え"),
                                   QT_TR_NOOP("横幅揃え")};
  auto *vertical = new QGroupBox(tr("上下方向の設定"), this);
  vertical->setGeometry(286, 4, 176, 152);
  m_vertical = buildAxis(vertical, 5);
  m_vertical.modes->button(0)->parentWidget()->setObjectName(QStringLiteral("RadioGroup3"));
  const char *verticalEdges[] = {QT_TR_NOOP("上端揃え"), QT_TR_NOOP("中央揃え"), QT_TR_NOOP("下端揃え"),
                                 QT_TR_NOOP("高さ揃え")};
  for (int i = 0; i < 4; ++i) {
    m_horizontal.edges->button(i)->setText(tr(horizontalEdges[i]));
    m_vertical.edges->button(i)->setText(tr(verticalEdges[i]));
  }

  auto *sorting = new QGroupBox(tr("ソート設定"), this);
  sorting->setGeometry(104, 162, 176, 122);
  // The lineUp boxes must exist before wireAxis, which connects them.
  m_horizontal.lineUp = new QCheckBox(tr("左右方向"), sorting);
  m_horizontal.lineUp->setObjectName(QStringLiteral("CheckBox1"));
  m_horizontal.lineUp->setGeometry(10, 22, 150, 20);
  m_vertical.lineUp = new QCheckBox(tr("上下方向"), sorting);
  m_vertical.lineUp->setObjectName(QStringLiteral("CheckBox2"));
  m_vertical.lineUp->setGeometry(10, 46, 150, 20);
  auto *spacingLabel = new QLabel(tr("クリップ間隔"), sorting);
  spacingLabel->setGeometry(10, 78, 90, 22);
  m_spacing = new QLineEdit(m_settings.spacing, sorting);
  m_spacing->setObjectName(QStringLiteral("Edit1"));
  m_spacing->setGeometry(100, 78, 60, 22);
  // textEdited fires only on typing, so the setting follows the user; no refresh is called for it.
  connect(m_spacing, &QLineEdit::textEdited, this, [this](const QString &t) { m_settings.spacing = t; });

  m_preview = new AlignmentPreviewArea(this);
  m_preview->move(294, 168);

  wireAxis(m_horizontal, m_settings.horizontal);
  wireAxis(m_vertical, m_settings.vertical);

  m_check = new QPushButton(tr("確認"), this);
  m_check->setObjectName(QStringLiteral("Button1"));
  // Sits above OK and cancel: at height 292 the three buttons are at y 182, 222 and 254.
  m_check->setGeometry(10, height() - 110, 84, 26);
  // Not auto-default, so having focus does not make Enter press it.
  m_check->setAutoDefault(false);
  // The board itself serves as a preview: pressing applies the alignment, and releasing restores
  // the saved positions.
  connect(m_check, &QPushButton::pressed, this, &AlignmentDialog::applyAlignment);
  connect(m_check, &QPushButton::released, this, &AlignmentDialog::restorePositions);
  connect(okButton(), &QPushButton::clicked, this, &AlignmentDialog::accept);

  // refresh() also settles the line-up flags before the first display.
  refresh();
  finish();
}

AlignmentDialog::AxisControls AlignmentDialog::buildAxis(QWidget *box, int firstButton) {
  AxisControls controls;
  auto *kind = new QGroupBox(tr("種別"), box);
  kind->setGeometry(8, 20, 66, 96);
  // The groups are parented to the dialog, not the box; their ids double as indices into kModes
  // and kEdges.
  controls.modes = new QButtonGroup(this);
  const char *modes[] = {QT_TR_NOOP("不変"), QT_TR_NOOP("整列"), QT_TR_NOOP("分配")};
  for (int i = 0; i < 3; ++i) {
    auto *b = new QRadioButton(tr(modes[i]), kind);
    b->setGeometry(6, 20 + i * 24, 56, 20);
    controls.modes->addButton(b, i);
  }
  controls.edges = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    auto *b = new QRadioButton(box);
    b->setObjectName(QStringLiteral("RadioButton%1").arg(firstButton + i));
    b->setGeometry(82, 24 + i * 24, 90, 20);
    controls.edges->addButton(b, i);
  }
  return controls;
}

void AlignmentDialog::wireAxis(AxisControls &controls, AxisAlignment &axis) {
  // axis refers into m_settings, which lives as long as the dialog and its connections.
  connect(controls.modes, &QButtonGroup::idClicked, this, [this, &axis](int id) {
    axis.chooseMode(kModes[id]);
    refresh();
  });
  connect(controls.edges, &QButtonGroup::idClicked, this, [this, &axis](int id) {
    axis.edge = kEdges[id];
    refresh();
  });
  connect(controls.lineUp, &QCheckBox::clicked, this, [this, &axis](bool on) {
    axis.chooseLineUp(on);
    refresh();
  });
}

void AlignmentDialog::showAxis(const AxisControls &controls, const AxisAlignment &axis) {
  // The buttons are set from the settings rather than left as clicked, so what shows is what the
  // settings hold.
  for (int i = 0; i < 3; ++i)
    controls.modes->button(i)->setChecked(kModes[i] == axis.mode);
  for (int i = 0; i < 4; ++i) {
    QAbstractButton *b = controls.edges->button(i);
    // An edge that edgeEnabled rejects for the current settings is greyed out.
    b->setEnabled(axis.edgeEnabled(kEdges[i]));
    b->setChecked(kEdges[i] == axis.edge);
  }
  controls.lineUp->setChecked(axis.lineUp);
}

void AlignmentDialog::refresh() {
  // The line-up choices are settled first, so the boxes and the preview show the settled values.
  m_settings.horizontal.settleLineUp();
  m_settings.vertical.settleLineUp();
  showAxis(m_horizontal, m_settings.horizontal);
  showAxis(m_vertical, m_settings.vertical);
  m_preview->setPreview(alignmentPreview(m_settings.horizontal, m_settings.vertical));
}

void AlignmentDialog::applyAlignment() {
  const AlignmentOutcome outcome = alignGroup(m_board, m_settings);
  // Any other outcome leaves the clips moved until the button is released.
  if (outcome != AlignmentOutcome::SpacingNotWhole) return;
  // The message takes the button's release: the members go back first.
  restorePositions();
  showError(this, notAnIntegerMessage(m_settings.spacing));
}

void AlignmentDialog::restorePositions() {
  restoreGroupPositions(m_board, m_saved);
}

// OK moves the clips for good: no restore follows.
void AlignmentDialog::accept() {
  // A spacing that is no whole number ends the command with the dialog open.
  const AlignmentOutcome outcome = alignGroup(m_board, m_settings);
  if (outcome == AlignmentOutcome::SpacingNotWhole) {
    showError(this, notAnIntegerMessage(m_settings.spacing));
    return;
  }
  SmallDialog::accept();
}

void AlignmentDialog::reject() {
  // Undoes any change made on the board, from the snapshot taken at construction.
  restorePositions();
  SmallDialog::reject();
}

} // namespace corkle
