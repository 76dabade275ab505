/*
 * Builds the fixed-size link form: three labelled line edits for file, directory and arguments, a
 * browse button and OK/Cancel. The fields are filled from the given ClipLink and read back as
 * typed by link(). browse fills the file field from a file dialog and derives the directory field
 * from the picked path.
 */
#include "LinkSettingsDialog.h"

#include "Interaction.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corkle {

namespace {
// Puts the caption label 18 pixels above its field; setBuddy lets the caption's & mnemonic move
// focus to the field. The call sites space the rows 46 pixels apart.
QLineEdit *addField(QWidget *parent, int top, const char *edit, const QString &caption) {
  auto *field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(edit));
  field->setGeometry(8, top + 18, 330, 24);
  auto *label = new QLabel(caption, parent);
  label->setGeometry(8, top, 330, 16);
  label->setBuddy(field);
  return field;
}
} // namespace

LinkSettingsDialog::LinkSettingsDialog(QWidget *parent, const ClipLink &link) : PlacedDialog(parent) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(tr("リンク設定"));
  setFixedSize(440, 150);
  m_file = addField(this, 6, "Edit1", tr("リンクファイル／プログラム名(&F)"));
  m_directory = addField(this, 52, "Edit2", tr("初期化ディレクトリ名(&D)"));
  m_arguments = addField(this, 98, "Edit3", tr("引数など(&C)"));
  m_file->setText(link.file);
  m_directory->setText(link.directory);
  m_arguments->setText(link.arguments);

  auto *browseButton = new QPushButton(tr("参照(&R)"), this);
  browseButton->setObjectName(QStringLiteral("Button1"));
  browseButton->setGeometry(348, 24, 84, 26);
  m_ok = new QPushButton(tr("了解(&Y)"), this);
  m_ok->setObjectName(QStringLiteral("BitBtn1"));
  // The default button, so Enter in any field confirms the dialog.
  m_ok->setDefault(true);
  m_ok->setGeometry(348, 84, 84, 26);
  auto *cancel = new QPushButton(tr("取消(&N)"), this);
  cancel->setObjectName(QStringLiteral("BitBtn2"));
  cancel->setGeometry(348, 116, 84, 26);
  connect(browseButton, &QPushButton::clicked, this, &LinkSettingsDialog::browse);
  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ClipLink LinkSettingsDialog::link() const {
  return {m_file->text(), m_directory->text(), m_arguments->text()};
}

void LinkSettingsDialog::browse() {
  // Only an existing file becomes the starting selection; a bare program name or a folder opens
  // the dialog with no preset.
  const QString preset = QFileInfo(m_file->text()).isFile() ? m_file->text() : QString();
  const QString path = QFileDialog::getOpenFileName(this, QString(), preset);
  // Cancelled: both fields keep what was typed.
  if (path.isEmpty()) return;
  m_file->setText(path);
  // The directory field is overwritten with what directoryOfChosenFile gives for the path,
  // replacing any directory typed before.
  m_directory->setText(directoryOfChosenFile(path));
}

} // namespace corkle
