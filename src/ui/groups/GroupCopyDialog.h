#pragma once
// "コピー内容選択画面": which fields of the group's members go on the
// clipboard as text. It opens with the same ticks every time.

#include "GroupCopy.h"
#include "SmallDialog.h"

#include <array>

class QCheckBox;

namespace corkle {

class GroupCopyDialog : public SmallDialog {
  Q_OBJECT
public:
  explicit GroupCopyDialog(QWidget *parent);
  GroupCopyChoice choice() const;

private:
  // Per row (memo, label, image, embedded document, web page): comment,
  // data name, content; only memos and labels have a content box.
  std::array<std::array<QCheckBox *, 3>, 5> m_boxes{};
  QCheckBox *m_serial = nullptr;
};

} // namespace corkle
