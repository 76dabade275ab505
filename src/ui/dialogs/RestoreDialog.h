#pragma once
// "削除クリップ一覧画面": the closed clips, one to bring back.

#include "NewClips.h"
#include "SmallDialog.h"

class QLabel;
class QListWidget;

namespace corkle {

class RestoreDialog : public SmallDialog {
  Q_OBJECT
public:
  // `preselected`: the clip whose line starts selected (none if absent).
  RestoreDialog(QWidget *parent, const QList<ClosedClipRow> &rows, const QString &preselected);
  // The chosen clip's name; empty when none is selected.
  QString chosen() const;
  QListWidget *listBox() const { return m_list; }
  QLabel *dataLabel() const { return m_data; }

private:
  QList<ClosedClipRow> m_rows;
  QListWidget *m_list;
  QLabel *m_data;
};

} // namespace corkle
