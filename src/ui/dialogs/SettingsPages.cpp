/*
 * Builds the nine tabs of the settings dialog and moves values between them and BoardSettings.
 * buildSettingsTabs creates every widget and records in SettingsControls the ones needed by
 * pointer. The number fields are kept only under an object name, which fillSettingsControls and
 * the dialog look up through settingsNumberFields. fillSettingsControls loads numbers, check
 * boxes, radio choices and paths from a settings value. readSettingsControls writes back
 * everything except numbers, colours, fonts and page data, which the dialog handles. Radio rows
 * are arrays whose positions stand for enum values or fixed strings, so caption order and the
 * mappings below must change together.
 */
#include "SettingsPages.h"

#include "Settings.h"
#include "SettingsRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace corkle {

namespace {

// Captions are marked where they are written and translated here.
QString text(const char *caption) {
  // Looks the caption up in the SettingsPages context; QT_TRANSLATE_NOOP at the call sites only
  // marks literals for extraction and passes them through unchanged.
  return QCoreApplication::translate("SettingsPages", caption);
}

// A titled group with a form of its own.
struct Group {
  QGroupBox *box;
  QFormLayout *form;
};
// The box is added to the tab's column at once, so groups appear in the order they are made.
Group group(QVBoxLayout *page, const char *title) {
  auto *box = new QGroupBox(text(title));
  auto *form = new QFormLayout(box);
  page->addWidget(box);
  return {box, form};
}

// The object name is the field's only handle: every caller here discards the returned pointer, and
// the filling and the dialog find the field by name, so it must match the name in
// settingsNumberFields.
QLineEdit *number(QFormLayout *form, const char *caption, const char *name) {
  auto *edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  // A cap of 80 pixels keeps number fields narrow inside the stretching form.
  edit->setMaximumWidth(80);
  form->addRow(text(caption), edit);
  return edit;
}

QCheckBox *check(QFormLayout *form, const char *caption) {
  auto *box = new QCheckBox(text(caption));
  // Added as a full-width row with no label, because the box carries its own caption.
  form->addRow(box);
  return box;
}

QPushButton *button(QFormLayout *form, const char *caption) {
  auto *b = new QPushButton(text(caption));
  form->addRow(b);
  return b;
}

// Radio buttons in a row, one choice among them.
template <size_t N>
std::array<QRadioButton *, N> choices(QFormLayout *form, const char *caption,
                                      const std::array<const char *, N> &captions) {
  // Each row is its own widget with its own QButtonGroup, which keeps the buttons exclusive within
  // that row; none is checked until the filling picks one.
  auto *row = new QWidget;
  auto *layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *buttons = new QButtonGroup(row);
  // Value-initialised so no slot is undefined before the loop fills all N.
  std::array<QRadioButton *, N> out{};
  for (size_t i = 0; i < N; ++i) {
    out[i] = new QRadioButton(text(captions[i]));
    buttons->addButton(out[i]);
    layout->addWidget(out[i]);
  }
  layout->addStretch();
  // A null caption makes the row span the form's full width.
  if (caption)
    form->addRow(text(caption), row);
  else
    form->addRow(row);
  return out;
}

// A file field with its browse button.
QLineEdit *fileField(QFormLayout *form, const char *caption, const char *browseCaption, QPushButton **browse,
                     QPushButton **extra = nullptr, const char *extraCaption = nullptr) {
  // The edit gets stretch factor 1, so it takes the row's spare width while the buttons keep their
  // size.
  auto *row = new QWidget;
  auto *layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *edit = new QLineEdit;
  layout->addWidget(edit, 1);
  *browse = new QPushButton(text(browseCaption));
  layout->addWidget(*browse);
  // The extra button is made only when a slot for it is given, and extraCaption must then be
  // non-null.
  if (extra) {
    *extra = new QPushButton(text(extraCaption));
    layout->addWidget(*extra);
  }
  form->addRow(text(caption), row);
  return edit;
}

// Each tab page gets a fixed object name; the returned column is where that tab's groups and rows
// are stacked.
QVBoxLayout *newTab(QTabWidget *tabs, const char *title, const char *name) {
  auto *page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  auto *layout = new QVBoxLayout(page);
  tabs->addTab(page, text(title));
  return layout;
}

void buildGeneral1(QTabWidget *tabs, SettingsControls &c) {
  QVBoxLayout *page = newTab(tabs, QT_TRANSLATE_NOOP("SettingsPages", "全般１"), "TabSheet1");
  Group margins = group(page, QT_TRANSLATE_NOOP("SettingsPages", "画面マージン"));
  number(margins.form, QT_TRANSLATE_NOOP("SettingsPages", "左余白(&L)"), "LeftMargin");
  number(margins.form, QT_TRANSLATE_NOOP("SettingsPages", "右余白(&R)"), "RightMargin");
  number(margins.form, QT_TRANSLATE_NOOP("SettingsPages", "上余白(&T)"), "TopMargin");
  number(margins.form, QT_TRANSLATE_NOOP("SettingsPages", "下余白(&B)"), "BottomMargin");
  c.marginCheck = button(margins.form, QT_TRANSLATE_NOOP("SettingsPages", "範囲確認"));
  Group header = group(page, QT_TRANSLATE_NOOP("SettingsPages", "ヘッダ表示項目"));
  // Position i in the header row stands for the ClipItem whose value is i, converted with
  // static_cast both ways.
  c.headerItems = choices<5>(
      header.form, nullptr,
      {QT_TRANSLATE_NOOP("SettingsPages", "非表示(&U)"), QT_TRANSLATE_NOOP("SettingsPages", "データ名(&D)"),
       QT_TRANSLATE_NOOP("SettingsPages", "クリップ名(&C)"), QT_TRANSLATE_NOOP("SettingsPages", "サイズ(&S)"),
       QT_TRANSLATE_NOOP("SettingsPages", "コメント(&M)")});
  Group hint = group(page, QT_TRANSLATE_NOOP("SettingsPages", "ヒント表示項目(&H)"));
  // The hint row uses the same positions as the header row.
  c.hintItems = choices<5>(
      hint.form, nullptr,
      {QT_TRANSLATE_NOOP("SettingsPages", "非表示"), QT_TRANSLATE_NOOP("SettingsPages", "データ名"),
       QT_TRANSLATE_NOOP("SettingsPages", "クリップ名"), QT_TRANSLATE_NOOP("SettingsPages", "サイズ"),
       QT_TRANSLATE_NOOP("SettingsPages", "コメント")});
  Group grid = group(page, QT_TRANSLATE_NOOP("SettingsPages", "グリッド"));
  number(grid.form, QT_TRANSLATE_NOOP("SettingsPages", "グリッド間隔(&G)"), "GridScale");
  c.gridEnable = check(grid.form, QT_TRANSLATE_NOOP("SettingsPages", "クリップ左上をグリッドに合わせる(&J)"));
  Group save = group(page, QT_TRANSLATE_NOOP("SettingsPages", "自動保存"));
  number(save.form, QT_TRANSLATE_NOOP("SettingsPages", "自動保存間隔[min] (&W)"), "AutoSaveTime");
  c.autoSave = check(save.form, QT_TRANSLATE_NOOP("SettingsPages", "自動保存を行う(&M)"));
  Group virt = group(page, QT_TRANSLATE_NOOP("SettingsPages", "仮想デスクトップ(&V)"));
  number(virt.form, QT_TRANSLATE_NOOP("SettingsPages", "横幅"), "V_Width");
  number(virt.form, QT_TRANSLATE_NOOP("SettingsPages", "高さ"), "V_Height");
  c.vEnable = check(virt.form, QT_TRANSLATE_NOOP("SettingsPages", "仮想デスクトップを利用する"));
  // The stretch keeps the groups packed at the top when the tab is taller than its content; every
  // tab ends this way.
  page->addStretch();
}

// The dialog enables and disables this whole box for page editing, so the fields and the OK,
// cancel and view buttons inside it are usable only during an edit.
void buildPageGroup(QVBoxLayout *page, SettingsControls &c) {
  Group pages = group(page, QT_TRANSLATE_NOOP("SettingsPages", "頁設定(&S)"));
  c.pageGroup = pages.box;
  c.pageTitle = new QLineEdit;
  c.pageTitle->setObjectName(QStringLiteral("PageTitle"));
  pages.form->addRow(text(QT_TRANSLATE_NOOP("SettingsPages", "タイトル(&H)")), c.pageTitle);
  c.pageWall = fileField(pages.form, QT_TRANSLATE_NOOP("SettingsPages", "壁紙(&W)"),
                         QT_TRANSLATE_NOOP("SettingsPages", "参照(&R)"), &c.pageWallBrowse);
  c.pageWall->setObjectName(QStringLiteral("PageWall"));
  const auto place = choices<2>(
      pages.form, QT_TRANSLATE_NOOP("SettingsPages", "表示位置(&D)"),
      {QT_TRANSLATE_NOOP("SettingsPages", "全体(&T)"), QT_TRANSLATE_NOOP("SettingsPages", "中央(&C)")});
  // Position 0 is tiled and 1 centred, matching the "1" and "0" the dialog keeps in wallTile.
  c.wallTiled = place[0];
  c.wallCentred = place[1];
  auto *row = new QWidget;
  auto *buttons = new QHBoxLayout(row);
  buttons->setContentsMargins(0, 0, 0, 0);
  c.pageOk = new QPushButton(text(QT_TRANSLATE_NOOP("SettingsPages", "了解(&Y)")));
  c.pageCancel = new QPushButton(text(QT_TRANSLATE_NOOP("SettingsPages", "取消(&N)")));
  c.pageView = new QPushButton(text(QT_TRANSLATE_NOOP("SettingsPages", "確認(&V)")));
  c.pageOk->setObjectName(QStringLiteral("PageOk"));
  c.pageCancel->setObjectName(QStringLiteral("PageCancel"));
  c.pageView->setObjectName(QStringLiteral("PageView"));
  for (QPushButton *b : {c.pageOk, c.pageCancel, c.pageView})
    buttons->addWidget(b);
  buttons->addStretch();
  pages.form->addRow(row);
}

void buildGeneral2(QTabWidget *tabs, SettingsControls &c) {
  QVBoxLayout *page = newTab(tabs, QT_TRANSLATE_NOOP("SettingsPages", "全般２"), "TabSheet2");
  auto *top = new QFormLayout;
  page->addLayout(top);
  c.page = new QSpinBox;
  c.page->setObjectName(QStringLiteral("PageNumber"));
  // Pages are numbered 1 to kPageCount here, one more than the 0-based layer index.
  c.page->setRange(1, kPageCount);
  top->addRow(text(QT_TRANSLATE_NOOP("SettingsPages", "表示頁(&P)")), c.page);
  c.showPageTitle = check(top, QT_TRANSLATE_NOOP("SettingsPages", "頁タイトルを常に表示する"));
  Group tab = group(page, QT_TRANSLATE_NOOP("SettingsPages", "クリップタブ(&T)"));
  number(tab.form, QT_TRANSLATE_NOOP("SettingsPages", "右タブ[選択]幅"), "ClipTabWidth");
  c.clipTabColor = button(tab.form, QT_TRANSLATE_NOOP("SettingsPages", "色変更"));
  number(tab.form, QT_TRANSLATE_NOOP("SettingsPages", "左タブ[Group]幅"), "GroupTabWidth");
  c.groupTabColor = button(tab.form, QT_TRANSLATE_NOOP("SettingsPages", "色変更"));
  auto *flags = new QFormLayout;
  page->addLayout(flags);
  c.formMin = check(flags, QT_TRANSLATE_NOOP("SettingsPages", "デスクトップのダブルクリックで最小化する"));
  c.hideIcon = check(flags, QT_TRANSLATE_NOOP("SettingsPages", "タスクバー上にアイコンを表示しない"));
  c.autostart = check(flags, QT_TRANSLATE_NOOP("SettingsPages", "ログイン時に起動する(&A)"));
  c.autostart->setObjectName(QStringLiteral("Autostart"));
  // The interface language is the user's, like the login entry: it is kept
  // in the user's configuration, never in the workspace.
  c.language = new QComboBox;
  c.language->setObjectName(QStringLiteral("Language"));
  // An empty data string stands for the automatic choice and the other items carry language codes;
  // the dialog finds the current item by this data.
  c.language->addItem(text(QT_TRANSLATE_NOOP("SettingsPages", "自動")), QString());
  // The language names are not passed through text(), so each stays in its own language whatever
  // the interface language is.
  c.language->addItem(QStringLiteral("日本語"), QStringLiteral("ja"));
  c.language->addItem(QStringLiteral("English"), QStringLiteral("en"));
  flags->addRow(text(QT_TRANSLATE_NOOP("SettingsPages", "言語")), c.language);
  flags->addRow(
      new QLabel(text(QT_TRANSLATE_NOOP("SettingsPages", "言語の変更は次の起動から有効になります。"))));
  // The page group comes before the edit button, which stays outside the group so it can be
  // clicked while the group is disabled.
  buildPageGroup(page, c);
  c.pageEdit = new QPushButton(text(QT_TRANSLATE_NOOP("SettingsPages", "頁設定編集(&E)")));
  c.pageEdit->setObjectName(QStringLiteral("PageEdit"));
  page->addWidget(c.pageEdit, 0, Qt::AlignLeft);
  page->addStretch();
}

void buildGeneral3(QTabWidget *tabs, SettingsControls &c) {
  QVBoxLayout *page = newTab(tabs, QT_TRANSLATE_NOOP("SettingsPages", "全般３"), "TabSheet3");
  Group drop = group(page, QT_TRANSLATE_NOOP("SettingsPages", "非対応ファイルドロップ時の処理"));
  const auto mode = choices<2>(drop.form, nullptr,
                               {QT_TRANSLATE_NOOP("SettingsPages", "ラベル表示"),
                                QT_TRANSLATE_NOOP("SettingsPages", "ファイルに出力")});
  // Position 0 maps to DropMode::Label and 1 to DropMode::WriteToFile in the filling and the
  // reading.
  c.dropLabel = mode[0];
  c.dropFile = mode[1];
  Group out = group(page, QT_TRANSLATE_NOOP("SettingsPages", "出力ファイル設定"));
  c.launcherFile = fileField(out.form, QT_TRANSLATE_NOOP("SettingsPages", "ファイル名"),
                             QT_TRANSLATE_NOOP("SettingsPages", "参照"), &c.launcherBrowse);
  page->addStretch();
}

void buildMemo(QTabWidget *tabs, SettingsControls &c) {
  // The clip kinds' tab titles are passed unmarked, so they are not offered for extraction, though
  // text() still looks them up.
  QVBoxLayout *page = newTab(tabs, "Memo", "TabSheet4");
  Group def = group(page, QT_TRANSLATE_NOOP("SettingsPages", "新規作成時のデフォルト値"));
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "横幅(&W)"), "MemoWidth");
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "高さ(&H)"), "MemoHeight");
  c.memoColor = button(def.form, QT_TRANSLATE_NOOP("SettingsPages", "背景色"));
  c.memoFont = button(def.form, QT_TRANSLATE_NOOP("SettingsPages", "フォント"));
  c.memoBorder = check(def.form, QT_TRANSLATE_NOOP("SettingsPages", "境界線表示"));
  Group mini = group(page, QT_TRANSLATE_NOOP("SettingsPages", "縮小表示時の設定"));
  number(mini.form, QT_TRANSLATE_NOOP("SettingsPages", "横幅(&1)"), "MiniWidth");
  Group dbl = group(page, QT_TRANSLATE_NOOP("SettingsPages", "ダブルクリック時動作"));
  const auto d = choices<2>(dbl.form, nullptr,
                            {QT_TRANSLATE_NOOP("SettingsPages", "通常表示／縮小表示切替(&D)"),
                             QT_TRANSLATE_NOOP("SettingsPages", "編集用アプリケーション起動(&E)")});
  // Position 0 is stored as "Mini" and 1 as "Edit" in memoDbl; the image tab uses the same
  // pairing.
  c.memoDblMini = d[0];
  c.memoDblEdit = d[1];
  Group app = group(page, QT_TRANSLATE_NOOP("SettingsPages", "編集用アプリケーション設定"));
  c.memoApp = fileField(app.form, QT_TRANSLATE_NOOP("SettingsPages", "プログラム名(&P)"),
                        QT_TRANSLATE_NOOP("SettingsPages", "参照(&R)"), &c.memoAppBrowse);
  Group margin = group(page, QT_TRANSLATE_NOOP("SettingsPages", "サイズ変更用マージン"));
  number(margin.form, QT_TRANSLATE_NOOP("SettingsPages", "マージン値(&M)"), "SM_M");
  page->addStretch();
}

void buildLabel(QTabWidget *tabs, SettingsControls &c) {
  QVBoxLayout *page = newTab(tabs, "Label", "TabSheet5");
  Group def = group(page, QT_TRANSLATE_NOOP("SettingsPages", "ラベル新規作成時のデフォルト値"));
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "横幅(&W)"), "LabelWidth");
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "高さ(&H)"), "LabelHeight");
  c.labelColor = button(def.form, QT_TRANSLATE_NOOP("SettingsPages", "背景色"));
  c.labelFont = button(def.form, QT_TRANSLATE_NOOP("SettingsPages", "フォント"));
  c.labelTransparent = check(def.form, QT_TRANSLATE_NOOP("SettingsPages", "透過表示"));
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "フレーム幅"), "LabelFrameWidth");
  const auto style =
      choices<2>(def.form, nullptr,
                 {QT_TRANSLATE_NOOP("SettingsPages", "凸"), QT_TRANSLATE_NOOP("SettingsPages", "凹")});
  // Only the raised button is read back, through styleOf; any stored style but "Lowered" fills as
  // raised.
  c.labelRaised = style[0];
  c.labelLowered = style[1];
  // Position i in this row and the next stands for the LabelAlignment or LabelLayout whose value
  // is i.
  c.labelAlignment =
      choices<3>(def.form, QT_TRANSLATE_NOOP("SettingsPages", "書式１"),
                 {QT_TRANSLATE_NOOP("SettingsPages", "左寄せ"), QT_TRANSLATE_NOOP("SettingsPages", "中央"),
                  QT_TRANSLATE_NOOP("SettingsPages", "右寄せ")});
  c.labelLayout =
      choices<3>(def.form, QT_TRANSLATE_NOOP("SettingsPages", "書式２"),
                 {QT_TRANSLATE_NOOP("SettingsPages", "上寄せ"), QT_TRANSLATE_NOOP("SettingsPages", "中央"),
                  QT_TRANSLATE_NOOP("SettingsPages", "下寄せ")});
  Group margin = group(page, QT_TRANSLATE_NOOP("SettingsPages", "ラベルサイズ変更用マージン"));
  number(margin.form, QT_TRANSLATE_NOOP("SettingsPages", "マージン値(&M)"), "SM_L");
  Group link = group(page, QT_TRANSLATE_NOOP("SettingsPages", "リンク設定用ラベルのデフォルト値"));
  c.label2Color = button(link.form, QT_TRANSLATE_NOOP("SettingsPages", "背景色"));
  c.label2Font = button(link.form, QT_TRANSLATE_NOOP("SettingsPages", "フォント"));
  c.label2Transparent = check(link.form, QT_TRANSLATE_NOOP("SettingsPages", "透過表示"));
  number(link.form, QT_TRANSLATE_NOOP("SettingsPages", "フレーム幅"), "Label2FrameWidth");
  const auto style2 =
      choices<2>(link.form, nullptr,
                 {QT_TRANSLATE_NOOP("SettingsPages", "凸"), QT_TRANSLATE_NOOP("SettingsPages", "凹")});
  c.label2Raised = style2[0];
  c.label2Lowered = style2[1];
  Group fit = group(page, QT_TRANSLATE_NOOP("SettingsPages", "サイズ自動調整時のマージン"));
  number(fit.form, QT_TRANSLATE_NOOP("SettingsPages", "左右余白"), "Margin_H");
  number(fit.form, QT_TRANSLATE_NOOP("SettingsPages", "上下余白"), "Margin_V");
  page->addStretch();
}

void buildImage(QTabWidget *tabs, SettingsControls &c) {
  QVBoxLayout *page = newTab(tabs, "Image", "TabSheet6");
  Group paste = group(page, QT_TRANSLATE_NOOP("SettingsPages", "貼り付け時の画像サイズ"));
  const auto size = choices<2>(paste.form, nullptr,
                               {QT_TRANSLATE_NOOP("SettingsPages", "原寸表示(&O)"),
                                QT_TRANSLATE_NOOP("SettingsPages", "縮小表示(&T)")});
  // Position 0 reads back as "Equal" and 1 as "Mini".
  c.pasteEqual = size[0];
  c.pasteMini = size[1];
  Group mini = group(page, QT_TRANSLATE_NOOP("SettingsPages", "縮小表示時の設定"));
  number(mini.form, QT_TRANSLATE_NOOP("SettingsPages", "横幅・高さ(&W)"), "TSize");
  Group dbl = group(page, QT_TRANSLATE_NOOP("SettingsPages", "ダブルクリック時動作"));
  const auto d = choices<2>(dbl.form, nullptr,
                            {QT_TRANSLATE_NOOP("SettingsPages", "通常表示／縮小表示切替(&D)"),
                             QT_TRANSLATE_NOOP("SettingsPages", "編集用アプリケーション起動(&E)")});
  c.imageDblMini = d[0];
  c.imageDblEdit = d[1];
  Group app = group(page, QT_TRANSLATE_NOOP("SettingsPages", "編集用アプリケーション設定"));
  c.imageApp = fileField(app.form, QT_TRANSLATE_NOOP("SettingsPages", "プログラム名(&P)"),
                         QT_TRANSLATE_NOOP("SettingsPages", "参照(&R)"), &c.imageAppBrowse);
  Group margin = group(page, QT_TRANSLATE_NOOP("SettingsPages", "サイズ変更用マージン"));
  number(margin.form, QT_TRANSLATE_NOOP("SettingsPages", "マージン値(&M)"), "SM_I");
  page->addStretch();
}

void buildOle(QTabWidget *tabs, SettingsControls &c) {
  QVBoxLayout *page = newTab(tabs, "OLE", "TabSheet7");
  Group def = group(page, QT_TRANSLATE_NOOP("SettingsPages", "新規作成時のデフォルト値"));
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "横幅(&W)"), "OleWidth");
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "高さ(&H)"), "OleHeight");
  const auto mode = choices<2>(def.form, QT_TRANSLATE_NOOP("SettingsPages", "オブジェクトサイズ(&S)"),
                               {QT_TRANSLATE_NOOP("SettingsPages", "等倍表示"),
                                QT_TRANSLATE_NOOP("SettingsPages", "クリップに収まるよう自動変更")});
  // Position 0 is EmbeddedMode::ActualSize and 1 is EmbeddedMode::Scaled.
  c.oleEqual = mode[0];
  c.oleFit = mode[1];
  Group on = group(page, QT_TRANSLATE_NOOP("SettingsPages", "OLEクライアント機能の活殺"));
  c.oleEnabled = check(on.form, QT_TRANSLATE_NOOP("SettingsPages", "本機能を利用する(&E)"));
  Group margin = group(page, QT_TRANSLATE_NOOP("SettingsPages", "サイズ変更用マージン"));
  number(margin.form, QT_TRANSLATE_NOOP("SettingsPages", "マージン値(&M)"), "SM_O");
  page->addStretch();
}

void buildHtml(QTabWidget *tabs, SettingsControls &c) {
  QVBoxLayout *page = newTab(tabs, "HTML", "TabSheet8");
  Group def = group(page, QT_TRANSLATE_NOOP("SettingsPages", "新規作成時のデフォルト値"));
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "横幅(&W)"), "HtmlWidth");
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "高さ(&H)"), "HtmlHeight");
  Group on = group(page, QT_TRANSLATE_NOOP("SettingsPages", "HTML機能の活殺"));
  c.htmlEnabled = check(on.form, QT_TRANSLATE_NOOP("SettingsPages", "本機能を利用する(&E)"));
  c.htmlRestore = check(on.form, QT_TRANSLATE_NOOP("SettingsPages", "前回表示項目を再現する(&R)"));
  Group out = group(page, QT_TRANSLATE_NOOP("SettingsPages", "ブックマーク出力時の処理"));
  const auto mode = choices<2>(out.form, nullptr,
                               {QT_TRANSLATE_NOOP("SettingsPages", "属性データとしてクリップボードに出力"),
                                QT_TRANSLATE_NOOP("SettingsPages", "ブックマーク用ファイルに追加")});
  // Position 0 is bookmark value 1 and position 1 is value 2.
  c.bookmarkToClipboard = mode[0];
  c.bookmarkToFile = mode[1];
  Group file = group(page, QT_TRANSLATE_NOOP("SettingsPages", "ブックマーク用ファイル設定"));
  // The only file field with an extra button, which the dialog connects to its bookmark editor.
  c.bookmarkFile = fileField(file.form, QT_TRANSLATE_NOOP("SettingsPages", "ファイル名"),
                             QT_TRANSLATE_NOOP("SettingsPages", "参照"), &c.bookmarkBrowse, &c.bookmarkEdit,
                             QT_TRANSLATE_NOOP("SettingsPages", "編集"));
  page->addStretch();
}

void buildTable(QTabWidget *tabs, SettingsControls &c) {
  QVBoxLayout *page = newTab(tabs, "Table", "TabSheet9");
  Group def = group(page, QT_TRANSLATE_NOOP("SettingsPages", "新規作成時のデフォルト値"));
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "横幅(&W)"), "TableWidth");
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "高さ(&H)"), "TableHeight");
  c.tableColor = button(def.form, QT_TRANSLATE_NOOP("SettingsPages", "背景色"));
  c.tableFont = button(def.form, QT_TRANSLATE_NOOP("SettingsPages", "フォント"));
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "列数(&C)"), "ColCount");
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "行数(&R)"), "RowCount");
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "固定列数"), "FixedCols");
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "固定行数"), "FixedRows");
  number(def.form, QT_TRANSLATE_NOOP("SettingsPages", "列幅"), "ColWidth");
  c.tableScrollH = check(def.form, QT_TRANSLATE_NOOP("SettingsPages", "横方向スクロールバー表示"));
  c.tableScrollV = check(def.form, QT_TRANSLATE_NOOP("SettingsPages", "縦方向スクロールバー表示"));
  Group margin = group(page, QT_TRANSLATE_NOOP("SettingsPages", "サイズ変更用マージン"));
  number(margin.form, QT_TRANSLATE_NOOP("SettingsPages", "マージン値(&M)"), "SM_T");
  page->addStretch();
}

// Anything other than the raised button being checked, including neither being checked, reads as
// "Lowered".
QString styleOf(const QRadioButton *raised) {
  return raised->isChecked() ? QStringLiteral("Raised") : QStringLiteral("Lowered");
}

// Returns the first checked position, or 0 when none is checked, so an empty row reads as its
// first choice.
template <size_t N> int checkedIndex(const std::array<QRadioButton *, N> &buttons) {
  for (size_t i = 0; i < N; ++i)
    if (buttons[i]->isChecked()) return static_cast<int>(i);
  return 0;
}

template <size_t N> void checkIndex(const std::array<QRadioButton *, N> &buttons, int index) {
  // Out-of-range indexes are clamped, not rejected: with five buttons, 7 checks position 4 and -1
  // checks position 0.
  buttons[static_cast<size_t>(std::clamp(index, 0, int(N) - 1))]->setChecked(true);
}

} // namespace

// The order of these calls sets each tab's index, from 0 for the first general tab to 8 for the
// table tab, and the tab indices the dialog uses follow this order.
SettingsControls buildSettingsTabs(QWidget *parent) {
  SettingsControls c;
  c.tabs = new QTabWidget(parent);
  c.tabs->setObjectName(QStringLiteral("PageControl1"));
  buildGeneral1(c.tabs, c);
  buildGeneral2(c.tabs, c);
  buildGeneral3(c.tabs, c);
  buildMemo(c.tabs, c);
  buildLabel(c.tabs, c);
  buildImage(c.tabs, c);
  buildOle(c.tabs, c);
  buildHtml(c.tabs, c);
  buildTable(c.tabs, c);
  return c;
}

void fillSettingsControls(const SettingsControls &c, const BoardSettings &settings, QWidget *dialog) {
  // The accessors from settingsNumberFields run on a local copy, so the caller's settings stay
  // untouched; names with no matching field under dialog are skipped.
  BoardSettings s = settings;
  for (const SettingsNumberField &f : settingsNumberFields())
    if (auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(f.name)))
      edit->setText(QString::number(f.setting(s)));
  // Enum values become radio positions, clamped into range by checkIndex.
  checkIndex(c.headerItems, static_cast<int>(s.headerItem));
  checkIndex(c.hintItems, static_cast<int>(s.hintItem));
  c.gridEnable->setChecked(s.gridEnable);
  c.autoSave->setChecked(s.autoSave);
  c.vEnable->setChecked(s.vEnable);
  c.showPageTitle->setChecked(s.showPageTitle);
  c.formMin->setChecked(s.formMin);
  c.hideIcon->setChecked(s.hideIcon);
  (s.dropMode == DropMode::Label ? c.dropLabel : c.dropFile)->setChecked(true);
  c.launcherFile->setText(s.launcherFile);
  // memoDbl, the label styles, pasteSize and imageDbl are each tested against one string, so any
  // other stored text checks the other button: an empty memoDbl checks the switching button.
  c.memoBorder->setChecked(s.memoDefault.border);
  (s.memoDefault.memoDbl == QLatin1String("Edit") ? c.memoDblEdit : c.memoDblMini)->setChecked(true);
  c.memoApp->setText(s.memoDefault.memoApp);
  c.labelTransparent->setChecked(s.labelDefault.transparent);
  (s.labelDefault.style == QLatin1String("Lowered") ? c.labelLowered : c.labelRaised)->setChecked(true);
  checkIndex(c.labelAlignment, static_cast<int>(s.labelDefault.alignment));
  checkIndex(c.labelLayout, static_cast<int>(s.labelDefault.layout));
  c.label2Transparent->setChecked(s.label2Default.transparent);
  (s.label2Default.style == QLatin1String("Lowered") ? c.label2Lowered : c.label2Raised)->setChecked(true);
  (s.imageDefault.pasteSize == QLatin1String("Mini") ? c.pasteMini : c.pasteEqual)->setChecked(true);
  (s.imageDefault.imageDbl == QLatin1String("Edit") ? c.imageDblEdit : c.imageDblMini)->setChecked(true);
  c.imageApp->setText(s.imageDefault.imageApp);
  (s.oleDefault.mode == EmbeddedMode::Scaled ? c.oleFit : c.oleEqual)->setChecked(true);
  // A bookmark value of 1 checks the clipboard button, and every other value, 0 included, checks
  // the file button.
  c.oleEnabled->setChecked(s.oleDefault.enabled);
  c.htmlEnabled->setChecked(s.htmlDefault.enabled);
  c.htmlRestore->setChecked(s.htmlDefault.restore);
  (s.htmlDefault.bookmark == 1 ? c.bookmarkToClipboard : c.bookmarkToFile)->setChecked(true);
  c.bookmarkFile->setText(s.htmlDefault.bookmarkFile);
  c.tableScrollH->setChecked(s.tableDefault.scrollH);
  c.tableScrollV->setChecked(s.tableDefault.scrollV);
}

// Writes only the fields these controls own; numbers, colours, fonts, page data, the login entry
// and the language stay as they were in s.
void readSettingsControls(const SettingsControls &c, BoardSettings &s) {
  // Positions become enum values by static_cast, so each row's caption order must match its enum's
  // order.
  s.headerItem = static_cast<ClipItem>(checkedIndex(c.headerItems));
  s.hintItem = static_cast<ClipItem>(checkedIndex(c.hintItems));
  s.gridEnable = c.gridEnable->isChecked();
  s.autoSave = c.autoSave->isChecked();
  s.vEnable = c.vEnable->isChecked();
  s.showPageTitle = c.showPageTitle->isChecked();
  s.formMin = c.formMin->isChecked();
  s.hideIcon = c.hideIcon->isChecked();
  s.dropMode = c.dropLabel->isChecked() ? DropMode::Label : DropMode::WriteToFile;
  s.launcherFile = c.launcherFile->text();
  s.memoDefault.border = c.memoBorder->isChecked();
  // Choices go back as the fixed strings and values that the filling tests, so an empty stored
  // memoDbl returns as "Mini".
  s.memoDefault.memoDbl = c.memoDblEdit->isChecked() ? QStringLiteral("Edit") : QStringLiteral("Mini");
  // Program paths pass through programSetting before they are stored, and the dialog then shows
  // the stored result.
  s.memoDefault.memoApp = programSetting(c.memoApp->text());
  s.labelDefault.transparent = c.labelTransparent->isChecked();
  s.labelDefault.style = styleOf(c.labelRaised);
  s.labelDefault.alignment = static_cast<LabelAlignment>(checkedIndex(c.labelAlignment));
  s.labelDefault.layout = static_cast<LabelLayout>(checkedIndex(c.labelLayout));
  s.label2Default.transparent = c.label2Transparent->isChecked();
  s.label2Default.style = styleOf(c.label2Raised);
  s.imageDefault.pasteSize = c.pasteMini->isChecked() ? QStringLiteral("Mini") : QStringLiteral("Equal");
  s.imageDefault.imageDbl = c.imageDblEdit->isChecked() ? QStringLiteral("Edit") : QStringLiteral("Mini");
  s.imageDefault.imageApp = programSetting(c.imageApp->text());
  s.oleDefault.mode = c.oleFit->isChecked() ? EmbeddedMode::Scaled : EmbeddedMode::ActualSize;
  s.oleDefault.enabled = c.oleEnabled->isChecked();
  s.htmlDefault.enabled = c.htmlEnabled->isChecked();
  s.htmlDefault.restore = c.htmlRestore->isChecked();
  // 1 and 2 are the only bookmark values written here.
  s.htmlDefault.bookmark = c.bookmarkToClipboard->isChecked() ? 1 : 2;
  s.htmlDefault.bookmarkFile = c.bookmarkFile->text();
  s.tableDefault.scrollH = c.tableScrollH->isChecked();
  s.tableDefault.scrollV = c.tableScrollV->isChecked();
}

} // namespace corkle
