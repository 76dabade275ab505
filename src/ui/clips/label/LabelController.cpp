#include "LabelController.h"

#include "BoardInput.h"
#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipInput.h"
#include "ClipSizing.h"
#include "ClipViews.h"
#include "FileDialogs.h"
#include "FontColorDialog.h"
#include "Interaction.h"
#include "LabelTextEditor.h"
#include "LabelView.h"
#include "MemoView.h"
#include "Messages.h"
#include "PageNavigator.h"
#include "Painting.h"
#include "WholeNumbers.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

namespace corkle {

using namespace clipcommands;

LabelRecord *LabelController::current() const {
  return board().clipAs<LabelRecord>(board().currentOf(ClipKind::Label));
}

void LabelController::buildMenus() {
  BoardParts &parts = m_parts;
  const SharedEntries shared(parts, [this] { return current(); });
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      if (LabelRecord *l = current()) f(*l);
    });
  };
  auto restyled = [&parts](LabelRecord &l) { parts.board->announceChanged(&l, ClipChange::Style); };
  auto align = [cmd, restyled](int a) {
    return cmd([a, restyled](LabelRecord &l) {
      l.alignment = a;
      restyled(l);
    });
  };
  auto layout = [cmd, restyled](int a) {
    return cmd([a, restyled](LabelRecord &l) {
      l.layout = a;
      restyled(l);
    });
  };
  auto raised = [cmd, restyled](bool r) {
    return cmd([r, restyled](LabelRecord &l) {
      l.raised = r;
      restyled(l);
    });
  };
  const std::vector<MenuEntry> entries = {
      shared.title(QStringLiteral("N39"), QStringLiteral("// テキストデータ")),
      MenuEntry::separator(),
      shared.open(QStringLiteral("Open4"),
                  [&parts](const QString &preset) { return fileDialog(parts.window, false, preset, 1); }),
      shared.close(QStringLiteral("Close4")),
      {QStringLiteral("R10"), QStringLiteral("再読み込み(&R)"), cmd([this, &parts](LabelRecord &l) {
         const QString link = l.link;
         if (!openFile(l, dataFilePath(parts, l))) return;
         l.link = link; // a reload keeps the clip's own binding
         parts.board->announceChanged(&l, ClipChange::Link);
       })},
      {QStringLiteral("Save2"), QStringLiteral("上書き保存(&S)"),
       cmd([this, &parts](LabelRecord &l) { saveFile(l, dataFilePath(parts, l)); })},
      {QStringLiteral("SaveAs2"), QStringLiteral("名前を付けて保存(&A)"), cmd([this, &parts](LabelRecord &l) {
         saveClipAs(parts, l, 1, [this, &l](const QString &p) { return saveFile(l, p); });
       })},
      {QStringLiteral("L8"), QStringLiteral("ローカルデータとして保存(&L)"),
       cmd([this, &parts](LabelRecord &l) {
         saveClipLocal(parts, l, [this, &l](const QString &p) { return saveFile(l, p); });
       })},
      shared.saveProhibited(QStringLiteral("K16")),
      MenuEntry::separator(),
      shared.attributeLoad(QStringLiteral("P11")),
      {QStringLiteral("T8"), QStringLiteral("メモに変換(&T)"),
       cmd([&parts](LabelRecord &l) { convertLabelToMemo(parts, l); })},
      {QStringLiteral("G6"), QStringLiteral("他のソフトで編集(&G)"), cmd([this, &parts](LabelRecord &l) {
         const QString path = dataFilePath(parts, l);
         if (saveFile(l, path)) openElsewhere(parts, path, QString());
       })},
      {QStringLiteral("E1"), QStringLiteral("データ編集(&E)"), cmd([this](LabelRecord &l) { editText(l); })},
      MenuEntry::separator(),
      {QStringLiteral("C5"), QStringLiteral("コピー(&C)"),
       cmd([](LabelRecord &l) { QApplication::clipboard()->setText(l.text); })},
      {QStringLiteral("Paste5"), QStringLiteral("貼り付け(&P)"), cmd([&parts](LabelRecord &l) {
         const QMimeData *data = QApplication::clipboard()->mimeData();
         if (!data || !data->hasText()) {
           showMessage(parts.window, QStringLiteral("テキストデータではありません"));
           return;
         }
         l.text = data->text();
         l.markDataChanged();
         parts.board->announceChanged(&l, ClipChange::Content);
       })},
      shared.attributeCopy(QStringLiteral("R8")),
      shared.attributePaste(QStringLiteral("Q4")),
      MenuEntry::separator(),
      shared.bringToFront(QStringLiteral("U3")),
      shared.sendToBack(QStringLiteral("L6")),
      shared.lock(QStringLiteral("S7")),
      {QStringLiteral("A2"), QStringLiteral("サイズ自動調整(&A)"),
       cmd([this](LabelRecord &l) { autoSize(l); })},
      MenuEntry::separator(),
      shared.runLink(QStringLiteral("N44")),
      shared.linkSettings(QStringLiteral("L7")),
      shared.pages(QStringLiteral("P8")),
      {QStringLiteral("N50"), QStringLiteral("透過表示(&T)"), cmd([restyled](LabelRecord &l) {
         l.transparent = !l.transparent;
         restyled(l);
       })},
      {QStringLiteral("N45"), QStringLiteral("背景色変更(&B)"), cmd([&parts, restyled](LabelRecord &l) {
         const QColor c = QColorDialog::getColor(toQColor(l.color), parts.window);
         if (!c.isValid()) return;
         l.color = fromQColor(c);
         restyled(l);
       })},
      {QStringLiteral("N46"), QStringLiteral("フォント変更(&F)"), cmd([&parts, restyled](LabelRecord &l) {
         if (chooseFont(parts.window, l.font)) restyled(l);
       })},
      MenuEntry::separator(),
      {QStringLiteral("N51"), QStringLiteral("左端揃え(&L)"), align(0)},
      {QStringLiteral("N52"), QStringLiteral("中央揃え(&C)"), align(1)},
      {QStringLiteral("N53"), QStringLiteral("右端揃え(&R)"), align(2)},
      MenuEntry::separator(),
      {QStringLiteral("N55"), QStringLiteral("上端表示(&T)"), layout(0)},
      {QStringLiteral("N56"), QStringLiteral("中央表示(&M)"), layout(1)},
      {QStringLiteral("N57"), QStringLiteral("下端表示(&B)"), layout(2)},
      MenuEntry::separator(),
      {QStringLiteral("N61"), QStringLiteral("凸型(&R)"), raised(true)},
      {QStringLiteral("N62"), QStringLiteral("凹型(&L)"), raised(false)},
      {QStringLiteral("N64"), QStringLiteral("フレーム幅(&W)"), cmd([&parts, restyled](LabelRecord &l) {
         bool ok = false;
         const QString answer = QInputDialog::getText(parts.window, QStringLiteral("フレーム幅"),
                                                      QStringLiteral("値を入力して下さい"), QLineEdit::Normal,
                                                      QString::number(l.bevelWidth), &ok);
         if (!ok) return;
         const std::optional<int> w = wholeNumberOf(answer);
         if (!w) {
           showError(parts.window, notAnIntegerMessage(answer));
           return;
         }
         if (*w >= 0) {
           l.bevelWidth = *w;
           restyled(l);
         }
       })},
      MenuEntry::separator(),
      shared.comment(QStringLiteral("N47")),
      shared.storeDefaults(QStringLiteral("N48")),
      shared.loadDefaults(QStringLiteral("N49"), ClipChange::Geometry | ClipChange::Style),
      shared.shortcut(QStringLiteral("K9")),
      MenuEntry::separator(),
      shared.mainMenu(QStringLiteral("M2")),
  };
  m_menu = buildMenu(parts.window, QStringLiteral("PopupLabel"), entries, m_actions, nullptr);
  markCheckable(m_actions, menuStateFor(LabelRecord(0)));
}

ClipViewParts LabelController::createView(ClipRecord &clip) {
  auto *label = static_cast<LabelRecord *>(&clip);
  auto *view = new LabelView(m_parts.window, label);
  auto *frame = new LabelBevel(m_parts.window, label->name());
  // The frame lies over its label and takes its mouse.
  auto *input = new ClipInput(m_parts.input, frame, frame, label->name());
  input->beforePress = [frame] { frame->invalidateBeneath(); };
  frame->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(frame, &QWidget::customContextMenuRequested, frame,
                   [this, frame, name = label->name()](QPoint p) {
                     m_parts.input->openClipMenu(name, frame->mapToGlobal(p));
                   });
  return {view, frame};
}

void LabelController::applyRecord(ClipRecord &clip, const ClipViewParts &view) {
  auto &label = static_cast<LabelRecord &>(clip);
  static_cast<LabelView *>(view.view)->applyRecord();
  auto *frame = static_cast<LabelBevel *>(view.cover);
  frame->setRaised(label.raised);
  frame->setBevelWidth(label.bevelWidth);
  frame->setMonoColor(!label.transparent);
  frame->invalidateBeneath();
}

void LabelController::newClip(bool) {
  LabelRecord *l = addLabelClip(board());
  m_parts.views->applyRecord(*l);
  showNewClip(m_parts, *l);
}

bool LabelController::openFile(ClipRecord &clip, const QString &path) {
  auto &label = static_cast<LabelRecord &>(clip);
  QString text;
  TextFileFormat format;
  if (!readOpenedTextFile(m_parts, path, &text, &format)) return false;
  label.text = text;
  label.format = format;
  label.link = path;
  label.markDataRead();
  board().announceChanged(&label, ClipChange::Content | ClipChange::Link);
  return true;
}

bool LabelController::saveFile(LabelRecord &label, const QString &path) {
  return writeClipFile(m_parts, label, path, labelFileBytes(label));
}

// A label is a launcher button: a double-click always runs its link.
void LabelController::doubleClick(ClipRecord &clip) {
  runClipLink(m_parts, clip);
}

bool LabelController::clipKey(ClipRecord &clip, ClipKey key) {
  if (key != ClipKey::Enter) return ClipController::clipKey(clip, key);
  editText(static_cast<LabelRecord &>(clip));
  return true;
}

void LabelController::autoSize(LabelRecord &label) {
  const QFontMetrics fm(toQFont(label.font));
  const QRect extent = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, label.text);
  if (auto *v = m_parts.views->viewAs<LabelView>(label.name())) v->wordWrap = false;
  fitLabelToText(label, extent.size(), fm.height(), board().settings.labelDefault);
  board().announceChanged(&label, ClipChange::Geometry | ClipChange::Style);
}

void LabelController::editText(LabelRecord &label) {
  QWidget *surface = m_parts.window;
  LabelTextEditor form(surface);
  form.setGeometry(label.left - 4 + surface->x(), label.top - 4 + surface->y(), label.width + 8,
                   label.height + 44);
  form.memo()->setFont(toQFont(label.font));
  QPalette pal = form.memo()->palette();
  pal.setColor(QPalette::Text, Qt::black);
  form.memo()->setPalette(pal);
  form.memo()->setPlainText(label.text);
  form.exec();
  label.left = form.x() + 4 - surface->x();
  label.top = form.y() + 4 - surface->y();
  label.width = form.width() - 8;
  label.height = form.height() - 44;
  label.text = typedText(form.memo());
  label.markDataChanged();
  board().announceChanged(&label, ClipChange::Geometry | ClipChange::Content);
  m_parts.pages->selectClip(ClipStep::Last);
  focusClip(m_parts, label);
}

} // namespace corkle
