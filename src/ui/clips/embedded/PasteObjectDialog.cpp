/*
 * Reads what the clipboard offers an embedded-document clip and lets the user paste it embedded or
 * linked. clipboardObject collects a board's serialised object and the first local file that
 * exists. The dialog shows the source and allows linking only to a file outside the temporary
 * folder. accept builds the InsertedObject that the caller reads through result().
 */
#include "PasteObjectDialog.h"

#include "Clipboard.h"
#include "Messages.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace corkle {

ClipboardObject clipboardObject(const Clipboard &clipboard) {
  ClipboardObject offer;
  const QByteArray ours = clipboard.data(embeddedObjectMimeType());
  // The object is decoded only when data of the board's own type is present.
  if (!ours.isEmpty()) offer.object = decodeEmbeddedObject(ours);
  for (const QString &file : clipboard.localFiles()) {
    // Only the first entry that is a regular file is kept, so folders are skipped.
    if (QFileInfo(file).isFile()) {
      offer.file = file;
      break;
    }
  }
  return offer;
}

PasteObjectDialog::PasteObjectDialog(QWidget *parent, ClipboardObject offer)
    : QDialog(parent), m_offer(std::move(offer)) {
  setObjectName(QStringLiteral("PasteObjectDialog"));
  setWindowTitle(tr("形式を選択して貼り付け"));
  auto *layout = new QVBoxLayout(this);
  // The label shows the file when there is one, otherwise the object's name, otherwise nothing.
  const QString source =
      m_offer.file.isEmpty() ? (m_offer.object ? m_offer.object->name : QString()) : m_offer.file;
  auto *what = new QLabel(tr("貼り付け元: %1").arg(source), this);
  what->setObjectName(QStringLiteral("PasteSource"));
  what->setTextFormat(Qt::PlainText); // a name from another program
  m_embed = new QRadioButton(tr("貼り付け(&P)"), this);
  m_embed->setObjectName(QStringLiteral("PasteEmbedded"));
  m_link = new QRadioButton(tr("リンク貼り付け(&L)"), this);
  m_link->setObjectName(QStringLiteral("PasteLinked"));
  // Only a file that stays where it is can be linked to: not the temporary
  // copy another board put on the clipboard with its object.
  const QString temp = QFileInfo(QDir::tempPath()).canonicalFilePath() + QLatin1Char('/');
  // Canonical paths on both sides let a temporary folder reached through a symbolic link still
  // match.
  m_link->setEnabled(!m_offer.file.isEmpty() &&
                     !(m_offer.object && QFileInfo(m_offer.file).canonicalFilePath().startsWith(temp)));
  m_embed->setChecked(true);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
  layout->addWidget(what);
  layout->addWidget(m_embed);
  layout->addWidget(m_link);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &PasteObjectDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PasteObjectDialog::accept() {
  InsertedObject r;
  // A disabled link button counts as embedding even if it is checked.
  const bool link = m_link->isEnabled() && m_link->isChecked();
  // The file is read when linking or when no board object came with it. When both are present and
  // the user embeds, the board object's bytes are used as they are. With neither, the dialog stays
  // open.
  if (!m_offer.file.isEmpty() && (link || !m_offer.object)) {
    if (!QFileInfo(m_offer.file).isFile()) {
      showMessage(this, tr("ファイルが見つかりません"));
      return;
    }
    QString error;
    if (!objectFromFile(m_offer.file, link, &r.object, &error)) {
      showMessage(this, error);
      return;
    }
    if (link) r.linkPath = m_offer.file;
  } else if (m_offer.object) {
    r.object = *m_offer.object;
  } else {
    return;
  }
  m_result = r;
  QDialog::accept();
}

} // namespace corkle
