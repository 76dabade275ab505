/*
 * A frameless chooser with one button per kind of clip the clipboard could become, plus cancel.
 * Each enabled button stores its offer as the choice and accepts. Cancel rejects and leaves the
 * choice empty.
 */
#include "ClipChoiceDialog.h"

#include "DialogMove.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace corkle {

ClipChoiceDialog::ClipChoiceDialog(QWidget *parent, const QList<ClipboardOffer> &offers)
    : PlacedDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form10"));
  setWindowTitle(tr("作成クリップ選択"));
  setFixedSize(176, 250);
  auto *panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setGeometry(rect());
  panel->setEnabled(false);
  auto *title = new QLabel(tr("作成クリップ選択"), this);
  title->setObjectName(QStringLiteral("Label1"));
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  title->setGeometry(10, 8, 156, 20);

  struct Row {
    const char *name;
    const char *caption;
    int tag;
  };
  // The tag is the ClipboardOffer value as an int, and 0 marks cancel. Buttons stack from y 36 in
  // steps of 34, so the sixth sits at 206 and ends at 234 in the 250-high dialog.
  const Row rows[] = {
      {"Button1", QT_TR_NOOP("テキストデータ(&T)"), 1}, {"Button2", QT_TR_NOOP("画像１[&Bitmap]"), 2},
      {"Button3", QT_TR_NOOP("画像２[&MetaFile]"), 3},  {"Button4", QT_TR_NOOP("OLEオブジェクト(&O)"), 4},
      {"Button6", QT_TR_NOOP("表形式データ(&G)"), 5},   {"Button5", QT_TR_NOOP("取消(&N)"), 0}};
  int y = 36;
  for (const Row &row : rows) {
    auto *b = new QPushButton(tr(row.caption), this);
    b->setObjectName(QString::fromLatin1(row.name));
    b->setGeometry(10, y, 156, 28);
    y += 34;
    if (row.tag == 0) {
      connect(b, &QPushButton::clicked, this, &QDialog::reject);
      continue;
    }
    m_buttons.insert(row.tag, b);
    // A button is enabled only if its offer is in the list. Cancel is never stored in m_buttons.
    b->setEnabled(offers.contains(ClipboardOffer(row.tag)));
    connect(b, &QPushButton::clicked, this, [this, tag = row.tag] {
      m_choice = ClipboardOffer(tag);
      accept();
    });
  }
  // The text button becomes the default only when it is enabled, so Enter cannot pick an offer
  // that does not hold.
  if (QPushButton *text = m_buttons.value(1); text && text->isEnabled()) text->setDefault(true);
  new DialogMover(this);
}

} // namespace corkle
