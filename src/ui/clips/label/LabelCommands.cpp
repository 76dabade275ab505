// The label's menu and commands: files, data editing, auto size, the frame,
// and the conversions between labels and memos.
#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipConversion.h"
#include "ClipDefaults.h"
#include "ClipSizing.h"
#include "FileDialogs.h"
#include "FontColorDialog.h"
#include "Interaction.h"
#include "LabelTextEditor.h"
#include "LabelView.h"
#include "Launcher.h"
#include "MemoView.h"
#include "Messages.h"
#include "Overlays.h"
#include "Painting.h"
#include "WholeNumbers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

namespace corkle {

LabelRecord *BoardWindow::currentLabel() const {
  // Null when no label is current or the current Label clip is not a LabelRecord; commands built
  // through cmd then do nothing.
  return dynamic_cast<LabelRecord *>(m_board.clip(m_board.currentOf(ClipKind::Label)));
}

QString BoardWindow::dataFilePath(ClipRecord *clip) const {
  // clip must not be null. The result depends on clip->link, which saveClipLocal relies on when it
  // sets the link first.
  return dataPathOf(*clip, LocalDoc(m_paths.localDocDir()));
}

bool BoardWindow::readOpenedTextFile(const QString &path, QString *text, TextFileFormat *format) {
  const QFileInfo fi(path);
  // The size limit is checked only for an existing regular file. Any other path goes on to
  // readTextDataFile and fails there with the cannot-open error. Too large and unreadable show
  // different dialogs.
  if (fi.isFile() && fi.size() > kMemoFileLimit) {
    showMessage(this, QString::fromUtf8(kMsgTooLarge));
    return false;
  }
  if (!readTextDataFile(path, text, format)) {
    showError(this, QStringLiteral("ファイル %1 を開けません").arg(path));
    return false;
  }
  return true;
}

void BoardWindow::saveClipAs(ClipRecord *clip, int filterIndex,
                             const std::function<bool(const QString &)> &write) {
  // Local clips get an empty preset. The link changes only when a path was chosen and write
  // returned true.
  const QString path = fileDialog(this, true, clip->isLocal() ? QString() : clip->link, filterIndex);
  if (path.isEmpty() || !write(path)) return;
  clip->link = path;
  m_board.announceChanged(clip, ClipChange::Link);
}

void BoardWindow::saveClipLocal(ClipRecord *clip, const std::function<bool(const QString &)> &write) {
  // link must read "Local" while the data path is worked out, because the path comes from the
  // link. On a failed write the old link is restored, so nothing changes.
  const QString link = clip->link;
  clip->link = QStringLiteral("Local");
  if (!write(dataFilePath(clip))) {
    clip->link = link;
    return;
  }
  m_board.announceChanged(clip, ClipChange::Link);
}

void BoardWindow::buildPopupLabel() {
  // Each command looks up the current label when triggered and does nothing without one.
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      if (LabelRecord *l = currentLabel()) f(l);
    });
  };
  auto later = std::function<void()>();
  // Changes that touch only style, such as alignment, frame and colour, are announced through
  // refresh.
  auto refresh = [this](LabelRecord *l) { m_board.announceChanged(l, ClipChange::Style); };
  auto align = [cmd, refresh](int a) {
    return cmd([a, refresh](LabelRecord *l) {
      l->alignment = a;
      refresh(l);
    });
  };
  auto layout = [cmd, refresh](int a) {
    return cmd([a, refresh](LabelRecord *l) {
      l->layout = a;
      refresh(l);
    });
  };
  const std::vector<MenuEntry> entries = {
      {QStringLiteral("N39"),
       QStringLiteral("// テキストデータ"),
       cmd([this](LabelRecord *l) { ClipCommands::ShowTitle(*this, *l); }),
       {},
       true},
      MenuEntry::separator(),
      {QStringLiteral("Open4"), QStringLiteral("開く(&O)"), cmd([this](LabelRecord *l) {
         // Filter index 1 matches the one Save As uses.
         const QString path = fileDialog(this, false, l->isLocal() ? QString() : l->link, 1);
         if (!path.isEmpty()) loadLabelFile(l, path);
       })},
      {QStringLiteral("Close4"), QStringLiteral("閉じる(&C)"),
       cmd([this](LabelRecord *l) { closeClip(l->name()); })},
      {QStringLiteral("R10"), QStringLiteral("再読み込み(&R)"), cmd([this](LabelRecord *l) {
         const QString link = l->link;
         // loadLabelFile sets link to the path it read. Restoring the old value keeps a "Local"
         // clip local instead of binding it to the resolved file path. A failed read changes
         // nothing.
         if (!loadLabelFile(l, dataFilePath(l))) return;
         l->link = link; // a reload keeps the clip's own binding
         m_board.announceChanged(l, ClipChange::Link);
       })},
      {QStringLiteral("Save2"), QStringLiteral("上書き保存(&S)"),
       cmd([this](LabelRecord *l) { saveLabelFile(l, dataFilePath(l)); })},
      {QStringLiteral("SaveAs2"), QStringLiteral("名前を付けて保存(&A)"), cmd([this](LabelRecord *l) {
         saveClipAs(l, 1, [this, l](const QString &p) { return saveLabelFile(l, p); });
       })},
      {QStringLiteral("L8"), QStringLiteral("ローカルデータとして保存(&L)"), cmd([this](LabelRecord *l) {
         saveClipLocal(l, [this, l](const QString &p) { return saveLabelFile(l, p); });
       })},
      {QStringLiteral("K16"), QStringLiteral("保存禁止(&K)"), cmd([this](LabelRecord *l) {
         // Toggles bit 0 of flag; prepareClipMenu then brings the menu state in line with it.
         l->flag ^= 1;
         prepareClipMenu(*l);
       })},
      MenuEntry::separator(),
      {QStringLiteral("P11"), QStringLiteral("属性データ読み込み(&P)"), later},
      {QStringLiteral("T8"), QStringLiteral("メモに変換(&T)"),
       cmd([this](LabelRecord *l) { convertLabelToMemo(l); })},
      {QStringLiteral("G6"), QStringLiteral("他のソフトで編集(&G)"), cmd([this](LabelRecord *l) {
         const QString path = dataFilePath(l);
         // The label is saved to its data file first, so the other program sees the current text;
         // a failed save opens nothing.
         if (saveLabelFile(l, path)) m_services.launcher->open(path, QString(), QString());
       })},
      {QStringLiteral("E1"), QStringLiteral("データ編集(&E)"),
       cmd([this](LabelRecord *l) { editLabelText(l); })},
      MenuEntry::separator(),
      {QStringLiteral("C5"), QStringLiteral("コピー(&C)"),
       cmd([](LabelRecord *l) { QApplication::clipboard()->setText(l->text); })},
      {QStringLiteral("Paste5"), QStringLiteral("貼り付け(&P)"), cmd([this](LabelRecord *l) {
         const QMimeData *data = QApplication::clipboard()->mimeData();
         // Content that is not text leaves the label as it is. Pasted text clears dataUnreadable
         // and reaches the view through applyRecord, with no change announcement.
         if (!data || !data->hasText()) {
           showMessage(this, QStringLiteral("テキストデータではありません"));
           return;
         }
         l->text = data->text();
         l->dataUnreadable = false;
         applyRecord(l);
       })},
      {QStringLiteral("R8"), QStringLiteral("属性コピー(&R)"), later},
      {QStringLiteral("Q4"), QStringLiteral("属性貼り付け(&Q)"), later},
      MenuEntry::separator(),
      {QStringLiteral("U3"), QStringLiteral("最も上へ(&U)"),
       cmd([this](LabelRecord *l) { ClipCommands::bringClipToFront(*this, *l); })},
      {QStringLiteral("L6"), QStringLiteral("最も下へ(&L)"),
       cmd([this](LabelRecord *l) { ClipCommands::sendClipToBack(*this, *l); })},
      {QStringLiteral("S7"), QStringLiteral("位置・サイズロック(&S)"),
       cmd([this](LabelRecord *l) { toggleLock(m_board, *l); })},
      {QStringLiteral("A2"), QStringLiteral("サイズ自動調整(&A)"),
       cmd([this](LabelRecord *l) { autoSizeLabel(l); })},
      MenuEntry::separator(),
      {QStringLiteral("N44"), QStringLiteral("リンク実行(&G)"), later},
      {QStringLiteral("L7"), QStringLiteral("リンク設定(&L)"), later},
      ClipCommands::pagesEntry(*this, QStringLiteral("P8")),
      {QStringLiteral("N50"), QStringLiteral("透過表示(&T)"), cmd([refresh](LabelRecord *l) {
         l->transparent = !l->transparent;
         refresh(l);
       })},
      {QStringLiteral("N45"), QStringLiteral("背景色変更(&B)"), cmd([this, refresh](LabelRecord *l) {
         // An invalid colour means the dialog was cancelled.
         const QColor c = QColorDialog::getColor(toQColor(l->color), this);
         if (!c.isValid()) return;
         l->color = fromQColor(c);
         refresh(l);
       })},
      {QStringLiteral("N46"), QStringLiteral("フォント変更(&F)"), cmd([this, refresh](LabelRecord *l) {
         if (chooseFont(this, l->font)) refresh(l);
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
      {QStringLiteral("N61"), QStringLiteral("凸型(&R)"), cmd([refresh](LabelRecord *l) {
         l->raised = true;
         refresh(l);
       })},
      {QStringLiteral("N62"), QStringLiteral("凹型(&L)"), cmd([refresh](LabelRecord *l) {
         l->raised = false;
         refresh(l);
       })},
      {QStringLiteral("N64"), QStringLiteral("フレーム幅(&W)"), cmd([this, refresh](LabelRecord *l) {
         bool ok = false;
         const QString answer =
             QInputDialog::getText(this, QStringLiteral("フレーム幅"), QStringLiteral("値を入力して下さい"),
                                   QLineEdit::Normal, QString::number(l->bevelWidth), &ok);
         if (!ok) return;
         // Non-integers show an error, while negative whole numbers are dropped without a word.
         // For example, "-3" leaves bevelWidth unchanged and "0" sets it to 0.
         const std::optional<int> w = wholeNumberOf(answer);
         if (!w) {
           showError(this, notAnIntegerMessage(answer));
           return;
         }
         if (*w >= 0) {
           l->bevelWidth = *w;
           refresh(l);
         }
       })},
      MenuEntry::separator(),
      {QStringLiteral("N47"), QStringLiteral("コメント設定(&C)"),
       cmd([this](LabelRecord *l) { ClipCommands::editComment(*this, *l); })},
      {QStringLiteral("N48"), QStringLiteral("デフォルト設定(&D)"), cmd([this](LabelRecord *l) {
         if (!askOkCancel(this, QStringLiteral("この状態をデフォルトとしますか"))) return;
         storeAsDefaults(*l, m_board.settings);
       })},
      {QStringLiteral("N49"), QStringLiteral("デフォルト読込(&R)"), cmd([this](LabelRecord *l) {
         // Defaults can move and resize the label, so Geometry is announced along with Style.
         applyDefaults(*l, m_board.settings);
         m_board.announceChanged(l, ClipChange::Geometry | ClipChange::Style);
         selectClip(QStringLiteral("L"));
       })},
      {QStringLiteral("K9"), QStringLiteral("ショートカット設定(&K)"), later},
      MenuEntry::separator(),
      ClipCommands::mainMenuEntry(*this, QStringLiteral("M2")),
  };
  m_popupLabel = buildMenu(this, QStringLiteral("PopupLabel"), entries, m_labelActions, nullptr);
  markCheckable(m_labelActions, menuStateFor(LabelRecord(0)));
}

bool BoardWindow::loadLabelFile(LabelRecord *label, const QString &path) {
  QString text;
  TextFileFormat format;
  // On failure the label is left unchanged; readOpenedTextFile has already shown its message.
  const bool loaded = readOpenedTextFile(path, &text, &format);
  if (loaded) {
    label->text = text;
    label->format = format;
    label->link = path;
    label->dataUnreadable = false;
    m_board.announceChanged(label, ClipChange::Content | ClipChange::Link);
  }
  return loaded;
}

bool BoardWindow::saveLabelFile(LabelRecord *label, const QString &path) {
  QString error;
  // writeDataFile fills error for the dialog. Only a successful write clears dataUnreadable, and
  // the link is left to the caller.
  if (!writeDataFile(path, labelFileBytes(*label), &error)) {
    showError(this, error);
    return false;
  }
  label->dataUnreadable = false;
  return true;
}

void BoardWindow::autoSizeLabel(LabelRecord *label) {
  const QFontMetrics fm(toQFont(label->font));
  // A 100000-pixel box with no wrap flag measures the text's unwrapped extent. Word wrap is turned
  // off on the view so the display matches that measurement.
  const QRect extent =
      fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, label->text);
  if (LabelView *v = labelView(label->name())) v->wordWrap = false;
  fitLabelToText(*label, extent.size(), fm.height(), m_board.settings.labelDefault);
  m_board.announceChanged(label, ClipChange::Geometry | ClipChange::Style);
}

void BoardWindow::editLabelText(LabelRecord *label) {
  LabelTextEditor form(this);
  // The editor sits 4 px outside the label on each side and is 44 px taller, offset by this
  // window's x() and y(). The same offsets are undone afterwards: with label left 100 and x() 20,
  // the form is placed at x 116, and an unmoved form maps back to 100.
  form.setGeometry(label->left - 4 + x(), label->top - 4 + y(), label->width + 8, label->height + 44);
  QFont f = toQFont(label->font);
  form.memo()->setFont(f);
  QPalette pal = form.memo()->palette();
  // Text is forced to black in the editor.
  pal.setColor(QPalette::Text, Qt::black);
  form.memo()->setPalette(pal);
  form.memo()->setPlainText(label->text);
  // exec's result is not checked, so the editor's geometry and text are stored however it closes.
  form.exec();
  label->left = form.x() + 4 - x();
  label->top = form.y() + 4 - y();
  label->width = form.width() - 8;
  label->height = form.height() - 44;
  label->text = typedText(form.memo());
  label->dataUnreadable = false;
  m_board.announceChanged(label, ClipChange::Geometry | ClipChange::Content);
  selectClip(QStringLiteral("L"));
  if (isVisible() && m_selPanel->isVisible()) m_selPanel->selEdit()->setFocus();
}

void BoardWindow::newLabel() {
  LabelRecord *l = addLabelClip(m_board);
  afterNewClip(l);
  if (isVisible() && m_selPanel->isVisible()) m_selPanel->selEdit()->setFocus();
}

void BoardWindow::afterNewClip(ClipRecord *clip) {
  // The view must exist before applyRecord can place it; z-order, header and hint are then
  // refreshed to take in the new clip.
  createView(clip);
  applyRecord(clip);
  applyZOrder();
  refreshHeader();
  refreshHint(clip->name());
  selectClip(QStringLiteral("L"));
}

void BoardWindow::convertMemoToLabel(MemoRecord *memo) {
  // A memo already gone from the board is ignored.
  if (!m_board.clip(memo->name())) return;
  LabelRecord *l = addLabelFromMemo(m_board, *memo);
  // The label's view is made before the memo closes. The memo is made current only so closeClip
  // removes it, and then the new label becomes current; neither step is remembered on the page.
  createView(l);
  makeCurrent(m_board, memo->name(), RememberOnPage::No);
  closeClip(memo->name());
  makeCurrent(m_board, l->name(), RememberOnPage::No);
  applyRecord(l);
  applyZOrder();
  selectClip(QString());
}

void BoardWindow::convertLabelToMemo(LabelRecord *label) {
  if (!m_board.clip(label->name())) return;
  MemoRecord *m = addMemoFromLabel(m_board, *label);
  createView(m);
  makeCurrent(m_board, label->name(), RememberOnPage::No);
  closeClip(label->name());
  makeCurrent(m_board, m->name(), RememberOnPage::No);
  applyRecord(m);
  // The memo view reloads its text after applyRecord, so the converted text shows.
  if (MemoView *v = memoView(m->name())) v->reloadText();
  applyZOrder();
  selectClip(QString());
}

} // namespace corkle
