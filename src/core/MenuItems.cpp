#include "MenuItems.h"

#include <cstdlib>

namespace corkle {

namespace {

using C = ClipCommand;

constexpr MenuItemRow kMemoItems[] = {
    {C::Title, "N5", "// テキストデータ"},
    {C::Open, "KO1", "開く(&O)"},
    {C::Close, "K3", "閉じる(&C)"},
    {C::Reload, "KR1", "再読み込み(&R)"},
    {C::Save, "K2", "上書き保存(&S)"},
    {C::SaveAs, "KA1", "名前を付けて保存(&A)"},
    {C::SaveLocal, "L2", "ローカルデータとして保存(&L)"},
    {C::SaveProhibited, "K14", "保存禁止(&K)"},
    {C::LoadAttributes, "P10", "属性データ読み込み(&P)"},
    {C::ConvertToLabel, "T7", "ラベルに変換(&T)"},
    {C::EditElsewhere, "G1", "他のソフトで編集(&G)"},
    {C::Copy, "K15", "コピー(&C)"},
    {C::Paste, "Paste1", "貼り付け(&P)"},
    {C::CopyAttributes, "N7", "属性コピー(&R)"},
    {C::PasteAttributes, "N12", "属性貼り付け(&Q)"},
    {C::BringToFront, "KU5", "最も上へ(&U)"},
    {C::SendToBack, "KL5", "最も下へ(&L)"},
    {C::Border, "KW1", "枠表示(&W)"},
    {C::ScrollBar, "S1", "スクロールバー表示(&B)"},
    {C::ViewOnly, "V1", "表示のみ(&V)"},
    {C::Lock, "R7", "位置・サイズロック(&S)"},
    {C::NaturalSize, "O2", "等倍表示(&E)"},
    {C::Reduce, "T1", "縮小表示(&T)"},
    {C::RunLink, "G3", "リンク実行(&G)"},
    {C::LinkSettings, "N9", "リンク設定(&L)"},
    {C::Pages, "P2", "ページ設定(&P)"},
    {C::BackgroundColour, "KB1", "背景色変更(&B)"},
    {C::Font, "KF3", "フォント変更(&F)"},
    {C::Comment, "C1", "コメント設定(&C)"},
    {C::StoreDefaults, "D1", "デフォルト設定(&D)"},
    {C::LoadDefaults, "R1", "デフォルト読込(&R)"},
    {C::Shortcut, "K8", "ショートカット設定(&K)"},
    {C::MainMenu, "Main1", "メインメニュー(&M)"},
};

constexpr MenuItemRow kMemoEditItems[] = {
    {C::Cut, "Cut1", "切り取り(&T)"},
    {C::Copy, "Copy1", "コピー(&C)"},
    {C::Paste, "Paste2", "貼り付け(&P)"},
    {C::Delete, "Delete1", "削除(&D)"},
    {C::SelectAll, "SelectAll1", "すべて選択(&A)"},
};

constexpr MenuItemRow kLabelItems[] = {
    {C::Title, "N39", "// テキストデータ"},
    {C::Open, "Open4", "開く(&O)"},
    {C::Close, "Close4", "閉じる(&C)"},
    {C::Reload, "R10", "再読み込み(&R)"},
    {C::Save, "Save2", "上書き保存(&S)"},
    {C::SaveAs, "SaveAs2", "名前を付けて保存(&A)"},
    {C::SaveLocal, "L8", "ローカルデータとして保存(&L)"},
    {C::SaveProhibited, "K16", "保存禁止(&K)"},
    {C::LoadAttributes, "P11", "属性データ読み込み(&P)"},
    {C::ConvertToMemo, "T8", "メモに変換(&T)"},
    {C::EditElsewhere, "G6", "他のソフトで編集(&G)"},
    {C::EditText, "E1", "データ編集(&E)"},
    {C::Copy, "C5", "コピー(&C)"},
    {C::Paste, "Paste5", "貼り付け(&P)"},
    {C::CopyAttributes, "R8", "属性コピー(&R)"},
    {C::PasteAttributes, "Q4", "属性貼り付け(&Q)"},
    {C::BringToFront, "U3", "最も上へ(&U)"},
    {C::SendToBack, "L6", "最も下へ(&L)"},
    {C::Lock, "S7", "位置・サイズロック(&S)"},
    {C::AutoSize, "A2", "サイズ自動調整(&A)"},
    {C::RunLink, "N44", "リンク実行(&G)"},
    {C::LinkSettings, "L7", "リンク設定(&L)"},
    {C::Pages, "P8", "ページ設定(&P)"},
    {C::Transparent, "N50", "透過表示(&T)"},
    {C::BackgroundColour, "N45", "背景色変更(&B)"},
    {C::Font, "N46", "フォント変更(&F)"},
    {C::AlignLeft, "N51", "左端揃え(&L)"},
    {C::AlignCentre, "N52", "中央揃え(&C)"},
    {C::AlignRight, "N53", "右端揃え(&R)"},
    {C::LayoutTop, "N55", "上端表示(&T)"},
    {C::LayoutMiddle, "N56", "中央表示(&M)"},
    {C::LayoutBottom, "N57", "下端表示(&B)"},
    {C::Raised, "N61", "凸型(&R)"},
    {C::Sunken, "N62", "凹型(&L)"},
    {C::FrameWidth, "N64", "フレーム幅(&W)"},
    {C::Comment, "N47", "コメント設定(&C)"},
    {C::StoreDefaults, "N48", "デフォルト設定(&D)"},
    {C::LoadDefaults, "N49", "デフォルト読込(&R)"},
    {C::Shortcut, "K9", "ショートカット設定(&K)"},
    {C::MainMenu, "M2", "メインメニュー(&M)"},
};

constexpr MenuItemRow kImageItems[] = {
    {C::Title, "N36", "// 画像データ"},
    {C::Open, "Open3", "開く(&O)"},
    {C::Close, "Close3", "閉じる(&C)"},
    {C::Reload, "N37", "再読み込み(&R)"},
    {C::Save, "Save1", "上書き保存(&S)"},
    {C::SaveAs, "SaveAs1", "名前を付けて保存(&A)"},
    {C::SaveLocal, "L3", "ローカルデータとして保存(&L)"},
    {C::SaveProhibited, "K17", "保存禁止(&K)"},
    {C::LoadAttributes, "P12", "属性データ読み込み(&P)"},
    {C::EditElsewhere, "G2", "他のソフトで編集(&G)"},
    {C::Copy, "KC2", "コピー(&C)"},
    {C::Paste, "Paste2", "貼り付け(&P)"},
    {C::CopyAttributes, "R9", "属性コピー(&R)"},
    {C::PasteAttributes, "Q5", "属性貼り付け(&Q)"},
    {C::BringToFront, "U4", "最も上へ(&U)"},
    {C::SendToBack, "L4", "最も下へ(&L)"},
    {C::Lock, "S8", "位置・サイズロック(&S)"},
    {C::NaturalSize, "K4", "等倍表示(&E)"},
    {C::Reduce, "K5", "縮小表示(&T)"},
    {C::Zoom, "K501", "任意倍率(&M)"},
    {C::KeepAspect, "A1", "縦横比を保つ(&A)"},
    {C::RunLink, "N38", "リンク実行(&G)"},
    {C::LinkSettings, "L9", "リンク設定(&L)"},
    {C::Pages, "P9", "ページ設定(&P)"},
    {C::Comment, "C6", "コメント設定(&C)"},
    {C::Shortcut, "K10", "ショートカット設定(&K)"},
    {C::MainMenu, "M3", "メインメニュー(&M)"},
};

constexpr MenuItemRow kTableItems[] = {
    {C::Title, "N66", "// 表形式データ"},
    {C::Open, "Open5", "開く(&O)"},
    {C::Close, "Close5", "閉じる(&C)"},
    {C::Reload, "R11", "再読み込み(&R)"},
    {C::Save, "Save3", "上書き保存(&S)"},
    {C::SaveAs, "SaveAs3", "名前を付けて保存(&A)"},
    {C::SaveLocal, "L10", "ローカルデータとして保存(&L)"},
    {C::SaveProhibited, "K18", "保存禁止(&K)"},
    {C::LoadAttributes, "P13", "属性データ読み込み(&P)"},
    {C::EditElsewhere, "G7", "他のソフトで編集(&G)"},
    {C::InsertRow, "I2", "行挿入(&I)"},
    {C::DeleteRow, "D2", "行削除(&D)"},
    {C::InsertColumn, "S9", "列挿入(&S)"},
    {C::DeleteColumn, "L11", "列削除(&L)"},
    {C::CopyAll, "A3", "全面コピー(&A)"},
    {C::CopySelection, "S10", "選択範囲コピー(&S)"},
    {C::PasteAll, "A4", "全面貼り付け(&A)"},
    {C::PasteAtCursor, "S11", "カーソル位置貼り付け(&S)"},
    {C::CopyAttributes, "R12", "属性コピー(&R)"},
    {C::PasteAttributes, "Q6", "属性貼り付け(&Q)"},
    {C::ViewOnly, "V2", "表示のみ(&V)"},
    {C::Font, "F11", "フォント変更(&F)"},
    {C::Settings, "M5", "設定(&S)"},
    {C::BringToFront, "U5", "最も上へ(&U)"},
    {C::SendToBack, "L12", "最も下へ(&L)"},
    {C::Lock, "S12", "位置・サイズロック(&S)"},
    {C::RunLink, "G8", "リンク実行(&G)"},
    {C::LinkSettings, "L13", "リンク設定(&L)"},
    {C::Pages, "P14", "ページ設定(&P)"},
    {C::BackgroundColour, "B3", "背景色変更(&B)"},
    {C::Comment, "C7", "コメント設定(&C)"},
    {C::StoreDefaults, "D3", "デフォルト設定(&D)"},
    {C::LoadDefaults, "R13", "デフォルト読込(&R)"},
    {C::Shortcut, "K11", "ショートカット設定(&K)"},
    {C::MainMenu, "M4", "メインメニュー(&M)"},
};

constexpr MenuItemRow kEmbeddedDocItems[] = {
    {C::Title, "OLE1", "// OLEオブジェクト"},
    {C::Open, "Open2", "開く(&O)"},
    {C::Close, "Close2", "閉じる(&C)"},
    {C::LoadAttributes, "P13", "属性データ読み込み(&P)"},
    {C::EditInServer, "G5", "サーバを起動して編集(&G)"},
    {C::Copy, "N34", "コピー(&C)"},
    {C::Paste, "Paste4", "貼り付け(&P)"},
    {C::CopyAttributes, "R4", "属性コピー(&R)"},
    {C::PasteAttributes, "S2", "属性貼り付け(&Q)"},
    {C::BringToFront, "KU2", "最も上へ(&U)"},
    {C::SendToBack, "KL2", "最も下へ(&L)"},
    {C::Lock, "S4", "位置・サイズロック(&S)"},
    {C::AutoSize, "A3", "サイズ自動調整(&A)"},
    {C::NaturalSize, "N66", "オブジェクト等倍表示(&E)"},
    {C::Pages, "P4", "ページ設定(&P)"},
    {C::Comment, "C2", "コメント設定(&C)"},
    {C::StoreDefaults, "D3", "デフォルト設定(&D)"},
    {C::LoadDefaults, "R3", "デフォルト読込(&R)"},
    {C::Shortcut, "K11", "ショートカット設定(&K)"},
    {C::MainMenu, "KM2", "メインメニュー(&M)"},
};

constexpr MenuItemRow kWebPageItems[] = {
    {C::Title, "HTML10", "// HTMLデータ"},
    {C::Open, "Open1", "ファイルより開く(&F)"},
    {C::OpenAddress, "URLU2", "URLより開く(&U)"},
    {C::OpenFromHistory, "H1", "履歴より開く(&H)"},
    {C::OpenBookmark, "B4", "ブックマークより開く(&B)"},
    {C::Close, "Close1", "閉じる(&C)"},
    {C::LoadAttributes, "P14", "属性データ読み込み(&P)"},
    {C::CopyAttributes, "R5", "属性コピー(&R)"},
    {C::PasteAttributes, "Q2", "属性貼り付け(&Q)"},
    {C::BringToFront, "U1", "最も上へ(&U)"},
    {C::SendToBack, "L4", "最も下へ(&L)"},
    {C::Lock, "S6", "位置・サイズロック(&S)"},
    {C::Pages, "P5", "頁設定(&P)"},
    {C::StoreDefaults, "D2", "デフォルト設定(&D)"},
    {C::LoadDefaults, "R9", "デフォルト読込(&R)"},
    {C::Shortcut, "K13", "ショートカット設定(&K)"},
    {C::Forward, "N32", "進む(&N)"},
    {C::Back, "P6", "戻る(&P)"},
    {C::Stop, "S3", "停止(&S)"},
    {C::Reload, "R6", "再読込(&R)"},
    {C::ExportBookmark, "N33", "ブックマーク出力(&B)"},
    {C::MainMenu, "M1", "メインメニュー(&M)"},
};

constexpr MenuItemRow kGroupItems[] = {
    {C::Title, "GroupMembers", "//  グループ一括処理"},
    {C::FileMenu, "GroupFile", "ファイル(&F)"},
    {C::Close, "GroupClose", "閉じる(&C)"},
    {C::EditMenu, "GroupEdit", "編集(&E)"},
    {C::Copy, "GroupCopy", "コピー(&C)"},
    {C::PasteAttributes, "GroupPaste", "属性貼り付け(&Q)"},
    {C::ViewMenu, "GroupView", "表示(&V)"},
    {C::Lock, "GroupLock", "位置・サイズロック(&S)"},
    {C::Unlock, "GroupFree", "位置・サイズロック解除(&R)"},
    {C::Align, "GroupAlign", "クリップ位置合わせ(&A)"},
    {C::ToolsMenu, "GroupTools", "ツール(&T)"},
    {C::Pages, "GroupPages", "頁設定(&P)"},
    {C::LeaveGroup, "LeaveGroup", "グループモード解除(&R)"},
};

constexpr MenuLayout kMemoMenu{"PopupMemo", kMemoItems};
constexpr MenuLayout kMemoEditMenu{"PopupEdit", kMemoEditItems};
constexpr MenuLayout kLabelMenu{"PopupLabel", kLabelItems};
constexpr MenuLayout kImageMenu{"PopupImage", kImageItems};
constexpr MenuLayout kTableMenu{"PopupTable", kTableItems};
constexpr MenuLayout kEmbeddedDocMenu{"PopupOLEContainer", kEmbeddedDocItems};
constexpr MenuLayout kWebPageMenu{"PopupHTML", kWebPageItems};
constexpr MenuLayout kGroupMenu{"PopupGroup", kGroupItems};

} // namespace

const MenuItemRow *MenuLayout::find(ClipCommand id) const {
  for (const MenuItemRow &item : items)
    if (item.id == id) return &item;
  return nullptr;
}

const MenuLayout &clipMenuLayout(ClipKind kind) {
  switch (kind) {
  case ClipKind::Memo:
    return kMemoMenu;
  case ClipKind::Label:
    return kLabelMenu;
  case ClipKind::Image:
    return kImageMenu;
  case ClipKind::Table:
    return kTableMenu;
  case ClipKind::EmbeddedDoc:
    return kEmbeddedDocMenu;
  case ClipKind::WebPage:
    return kWebPageMenu;
  }
  std::abort();
}

const MenuLayout &memoEditMenuLayout() {
  return kMemoEditMenu;
}

const MenuLayout &groupMenuLayout() {
  return kGroupMenu;
}

} // namespace corkle
