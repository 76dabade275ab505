/*
 * Asks for either a new empty document of a listed type or a file to embed or link, and turns that
 * choice into an InsertedObject in accept. The two radio buttons decide which controls
 * updateEnabled enables. accept validates the choice and shows a message while keeping the dialog
 * open on any failure. It fills m_result and closes only on success, so result() means something
 * only after acceptance.
 */
#include "InsertObjectDialog.h"

#include "Messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace corkle {

InsertObjectDialog::InsertObjectDialog(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("InsertObjectDialog"));
  setWindowTitle(tr("オブジェクトの挿入"));
  auto *layout = new QGridLayout(this);

  m_new = new QRadioButton(tr("新規作成(&N)"), this);
  m_new->setObjectName(QStringLiteral("NewObject"));
  m_types = new QListWidget(this);
  m_types->setObjectName(QStringLiteral("ObjectTypes"));
  for (const NewDocumentType &t : newDocumentTypes())
    m_types->addItem(t.caption);
  // With the first type preselected, accepting under New has a row to use. With an empty type list
  // the row is -1 and accept does nothing.
  m_types->setCurrentRow(0);

  m_fromFile = new QRadioButton(tr("ファイルから作成(&F)"), this);
  m_fromFile->setObjectName(QStringLiteral("FromFile"));
  m_file = new QLineEdit(this);
  m_file->setObjectName(QStringLiteral("ObjectFile"));
  auto *browse = new QPushButton(tr("参照(&B)..."), this);
  m_browse = browse;
  m_link = new QCheckBox(tr("リンク(&L)"), this);
  m_link->setObjectName(QStringLiteral("LinkToFile"));

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));

  layout->addWidget(m_new, 0, 0, 1, 2);
  layout->addWidget(m_types, 1, 0, 1, 2);
  layout->addWidget(m_fromFile, 2, 0, 1, 2);
  layout->addWidget(m_file, 3, 0);
  layout->addWidget(browse, 3, 1);
  layout->addWidget(m_link, 4, 0, 1, 2);
  layout->addWidget(buttons, 5, 0, 1, 2);
  // New starts checked, and the updateEnabled call at the end of the constructor applies that
  // state. Radio buttons sharing a parent are auto-exclusive, so watching m_new's toggled signal
  // alone catches switches in both directions.
  m_new->setChecked(true);

  connect(m_new, &QRadioButton::toggled, this, &InsertObjectDialog::updateEnabled);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, tr("ファイルから作成"), m_file->text());
    // A cancelled file dialog returns an empty path and leaves the field unchanged.
    if (!path.isEmpty()) m_file->setText(path);
  });
  // Double-clicking a type accepts at once. The list is enabled only while New is checked, so
  // accept takes the new-document branch.
  connect(m_types, &QListWidget::itemDoubleClicked, this, &InsertObjectDialog::accept);
  connect(buttons, &QDialogButtonBox::accepted, this, &InsertObjectDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  updateEnabled();
  resize(360, 320);
}

void InsertObjectDialog::updateEnabled() {
  const bool fresh = m_new->isChecked();
  m_types->setEnabled(fresh);
  m_file->setEnabled(!fresh);
  m_browse->setEnabled(!fresh);
  m_link->setEnabled(!fresh);
}

void InsertObjectDialog::accept() {
  InsertedObject r;
  if (m_new->isChecked()) {
    const int row = m_types->currentRow();
    // This guard covers a list with no current row, where accept returns and the dialog stays
    // open.
    if (row < 0 || row >= newDocumentTypes().size()) return;
    r.object = newEmptyDocument(newDocumentTypes().at(row));
    r.isNew = true;
  } else {
    const QString path = m_file->text().trimmed();
    // An empty path or one that is not a regular file, such as a folder, keeps the dialog open.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
      showMessage(this, tr("ファイルが見つかりません"));
      return;
    }
    // Too large a file to embed says so; the dialog stays for a link.
    QString error;
    // objectFromFile receives the link choice and fills error with the text to show when it fails.
    if (!objectFromFile(path, m_link->isChecked(), &r.object, &error)) {
      showMessage(this, error);
      return;
    }
    // A link that still holds when the board starts from another folder.
    if (m_link->isChecked()) r.linkPath = QFileInfo(path).absoluteFilePath();
  }
  // m_result is written only on this success path.
  m_result = r;
  QDialog::accept();
}

} // namespace corkle
