/*
 * Lets the user pick which attributes of one clip to copy. The list holds one checkable row per
 * attribute of the clip's kind, in the order attributesOf gives them, and the label under the list
 * shows the current row's value. buildText turns the ticked rows into attribute text. OK keeps
 * that text for the caller, while the file button writes it to a chosen file and leaves the dialog
 * open. The dialog holds the clip by reference, so the clip must outlive it.
 */
#include "AttributeCopyDialog.h"

#include "AttributeFiles.h"
#include "FileDialogs.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace corkle {

namespace {
// The name the list gives an attribute: its key in the attribute text, in
// the interface's language. The text copied keeps the keys.
QString captionOf(Attribute attribute) {
  // Each caption is marked with the same context that the return line translates in, so the marked
  // text and the lookup match. A value outside the listed cases falls through to an empty caption.
  const char *caption = [attribute] {
    switch (attribute) {
    case Attribute::Comment:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "コメント");
    case Attribute::Left:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "左端");
    case Attribute::Top:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "上端");
    case Attribute::Width:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "横幅");
    case Attribute::Height:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "高さ");
    case Attribute::Border:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "枠属性");
    case Attribute::ScrollBar:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "スクロールバー属性");
    case Attribute::ReadOnly:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "編集禁止属性");
    case Attribute::Color:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "背景色");
    case Attribute::Font:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "フォント");
    case Attribute::Pages:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "表示頁");
    case Attribute::LinkProgram:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "リンク/プログラム名");
    case Attribute::LinkDirectory:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "リンク/初期化ディレクトリ名");
    case Attribute::LinkArguments:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "リンク/引数など");
    case Attribute::ScaleX:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "表示倍率(X)");
    case Attribute::ScaleY:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "表示倍率(Y)");
    case Attribute::Aspect:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "縦横比");
    case Attribute::Address:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "アドレス");
    case Attribute::Transparent:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "透過表示");
    case Attribute::TextLayout:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "書式設定");
    case Attribute::Data:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "データ");
    case Attribute::SaveProhibited:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "保存禁止");
    case Attribute::PositionLock:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "位置・サイズロック");
    case Attribute::GridCounts:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "列・行数設定");
    case Attribute::ColumnWidths:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "列幅設定");
    case Attribute::GridScrollBars:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "スクロールバー");
    case Attribute::LinkLookup:
      return QT_TRANSLATE_NOOP("corkle::AttributeCopyDialog", "リンク/検索設定");
    }
    return "";
  }();
  return QCoreApplication::translate("corkle::AttributeCopyDialog", caption);
}
} // namespace

AttributeCopyDialog::AttributeCopyDialog(QWidget *parent, const ClipRecord &clip, const QString &localDocDir)
    : SmallDialog(parent, attributeKindWord(clip.kind) + QStringLiteral("Copy"), tr("属性コピー\n設定画面"),
                  QSize(312, 173)),
      m_clip(clip), m_localDocDir(localDocDir) {
  setObjectName(QStringLiteral("Form6"));
  heading()->setObjectName(QStringLiteral("Label2"));
  heading()->setGeometry(4, 8, 76, 36);
  heading()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  okButton()->setObjectName(QStringLiteral("Button1"));
  cancelButton()->setObjectName(QStringLiteral("Button2"));
  m_fileButton = new QPushButton(tr("ファイル出力"), this);
  m_fileButton->setObjectName(QStringLiteral("Button3"));
  m_fileButton->setGeometry(4, 56, 76, 26);
  okButton()->setGeometry(4, 108, 76, 26);
  cancelButton()->setGeometry(4, 140, 76, 26);

  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("CheckListBox1"));
  m_list->setGeometry(84, 4, 223, 151);
  // Row i stands for attributesOf(kind)[i]. showValueOf and ticked index that same list, so the
  // rows must be added in this order and never re-sorted.
  for (const Attribute attribute : attributesOf(clip.kind)) {
    auto *item = new QListWidgetItem(captionOf(attribute), m_list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  m_value = new QLabel(tr("ここに各属性の具体的な値が表示されます"), this);
  m_value->setObjectName(QStringLiteral("Label1"));
  m_value->setGeometry(84, 156, 223, 16);

  // The signal is connected before the first row is made current, so row 0's value shows as soon
  // as the dialog opens.
  connect(m_list, &QListWidget::currentRowChanged, this, &AttributeCopyDialog::showValueOf);
  connect(okButton(), &QPushButton::clicked, this, &AttributeCopyDialog::accept);
  connect(m_fileButton, &QPushButton::clicked, this, &AttributeCopyDialog::writeFile);
  m_list->setCurrentRow(0);
  finish();
}

void AttributeCopyDialog::showValueOf(int row) {
  const QList<Attribute> &attributes = attributesOf(m_clip.kind);
  // Row -1 comes when the list has no current item. That row, or any row past the attributes,
  // leaves the last value shown.
  if (row < 0 || row >= attributes.size()) return;
  QString value = attributeValue(m_clip, attributes[row]);
  // CR LF pairs in the value become plain LF before the value goes into the label.
  m_value->setText(value.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

QList<Attribute> AttributeCopyDialog::ticked() const {
  const QList<Attribute> &attributes = attributesOf(m_clip.kind);
  QList<Attribute> chosen;
  // The loop stops at the shorter of the list and the attributes, so a row without an attribute is
  // never read.
  for (int i = 0; i < m_list->count() && i < attributes.size(); ++i)
    if (m_list->item(i)->checkState() == Qt::Checked) chosen.append(attributes[i]);
  return chosen;
}

QString AttributeCopyDialog::buildText() {
  QString error;
  const QString text = buildAttributeText(m_clip, ticked(), &error);
  // An error wins over the text: the error is shown here and an empty string is returned, which
  // both callers treat as nothing to use.
  if (!error.isEmpty()) {
    showError(this, error);
    return {};
  }
  return text;
}

void AttributeCopyDialog::writeFile() {
  // The path is asked for first, so cancelling the file dialog builds nothing and shows no error.
  // The proposed name comes from the clip and the local document folder.
  const QString path = attributeFileSaveDialog(this, proposedAttributeFile(m_clip, m_localDocDir));
  if (path.isEmpty()) return;
  const QString text = buildText();
  if (text.isEmpty()) return;
  QString error;
  // A failed write is reported, and the dialog stays open either way.
  if (!writeAttributeFile(path, text, &error)) showError(this, error);
}

void AttributeCopyDialog::accept() {
  // An empty text, with or without an error, keeps the dialog open and leaves chosenText empty.
  m_chosenText = buildText();
  if (m_chosenText.isEmpty()) return;
  QDialog::accept();
}

} // namespace corkle
