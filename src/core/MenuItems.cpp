/*
 * Holds the popup-menu tables for each clip kind, for editing a memo's text, and for a group of
 * clips, and hands them out by reference. Each row ties a ClipCommand to a name string and a
 * Japanese text. QT_TRANSLATE_NOOP only marks that text under the menu's context, so a row keeps
 * the Japanese literal and translation happens wherever it is shown. A MenuLayout pairs that
 * context with its table. clipMenuLayout picks a table by ClipKind, memoEditMenuLayout and
 * groupMenuLayout return the other two, and MenuLayout::find looks up one command, giving null
 * when that menu lacks it.
 */
#include "MenuItems.h"

#include <QtGlobal>
#include <cstdlib>

namespace corkle {

namespace {

using C = ClipCommand;

// The memo's menu. The Title row comes first, as in every table here except the edit menu's. Its
// Reduce and NaturalSize rows carry the texts that MemoRules.h marks on reduceMemo and
// restoreMemo. ConvertToLabel pairs with the label menu's ConvertToMemo. The "(&X)" after each
// text is Qt's menu mnemonic mark, and letters repeat within a table: Close, Copy and Comment all
// take C.
constexpr MenuItemRow kMemoItems[] = {
    {C::Title, "N5", QT_TRANSLATE_NOOP("PopupMemo", "// テキストデータ")},
    {C::Open, "KO1", QT_TRANSLATE_NOOP("PopupMemo", "開く(&O)")},
    {C::Close, "K3", QT_TRANSLATE_NOOP("PopupMemo", "閉じる(&C)")},
    {C::Reload, "KR1", QT_TRANSLATE_NOOP("PopupMemo", "再読み込み(&R)")},
    {C::Save, "K2", QT_TRANSLATE_NOOP("PopupMemo", "上書き保存(&S)")},
    {C::SaveAs, "KA1", QT_TRANSLATE_NOOP("PopupMemo", "名前を付けて保存(&A)")},
    {C::SaveLocal, "L2", QT_TRANSLATE_NOOP("PopupMemo", "ローカルデータとして保存(&L)")},
    {C::SaveProhibited, "K14", QT_TRANSLATE_NOOP("PopupMemo", "保存禁止(&K)")},
    {C::LoadAttributes, "P10", QT_TRANSLATE_NOOP("PopupMemo", "属性データ読み込み(&P)")},
    {C::ConvertToLabel, "T7", QT_TRANSLATE_NOOP("PopupMemo", "ラベルに変換(&T)")},
    {C::EditElsewhere, "G1", QT_TRANSLATE_NOOP("PopupMemo", "他のソフトで編集(&G)")},
    {C::Copy, "K15", QT_TRANSLATE_NOOP("PopupMemo", "コピー(&C)")},
    {C::Paste, "Paste1", QT_TRANSLATE_NOOP("PopupMemo", "貼り付け(&P)")},
    {C::CopyAttributes, "N7", QT_TRANSLATE_NOOP("PopupMemo", "属性コピー(&R)")},
    {C::PasteAttributes, "N12", QT_TRANSLATE_NOOP("PopupMemo", "属性貼り付け(&Q)")},
    {C::BringToFront, "KU5", QT_TRANSLATE_NOOP("PopupMemo", "最も上へ(&U)")},
    {C::SendToBack, "KL5", QT_TRANSLATE_NOOP("PopupMemo", "最も下へ(&L)")},
    {C::Border, "KW1", QT_TRANSLATE_NOOP("PopupMemo", "枠表示(&W)")},
    {C::ScrollBar, "S1", QT_TRANSLATE_NOOP("PopupMemo", "スクロールバー表示(&B)")},
    {C::ViewOnly, "V1", QT_TRANSLATE_NOOP("PopupMemo", "表示のみ(&V)")},
    {C::Lock, "R7", QT_TRANSLATE_NOOP("PopupMemo", "位置・サイズロック(&S)")},
    {C::NaturalSize, "O2", QT_TRANSLATE_NOOP("PopupMemo", "等倍表示(&E)")},
    {C::Reduce, "T1", QT_TRANSLATE_NOOP("PopupMemo", "縮小表示(&T)")},
    {C::RunLink, "G3", QT_TRANSLATE_NOOP("PopupMemo", "リンク実行(&G)")},
    {C::LinkSettings, "N9", QT_TRANSLATE_NOOP("PopupMemo", "リンク設定(&L)")},
    {C::Pages, "P2", QT_TRANSLATE_NOOP("PopupMemo", "ページ設定(&P)")},
    {C::BackgroundColour, "KB1", QT_TRANSLATE_NOOP("PopupMemo", "背景色変更(&B)")},
    {C::Font, "KF3", QT_TRANSLATE_NOOP("PopupMemo", "フォント変更(&F)")},
    {C::Comment, "C1", QT_TRANSLATE_NOOP("PopupMemo", "コメント設定(&C)")},
    {C::StoreDefaults, "D1", QT_TRANSLATE_NOOP("PopupMemo", "デフォルト設定(&D)")},
    {C::LoadDefaults, "R1", QT_TRANSLATE_NOOP("PopupMemo", "デフォルト読込(&R)")},
    {C::Shortcut, "K8", QT_TRANSLATE_NOOP("PopupMemo", "ショートカット設定(&K)")},
    {C::MainMenu, "Main1", QT_TRANSLATE_NOOP("PopupMemo", "メインメニュー(&M)")},
};

// The menu for editing the text inside a memo, kept apart from kMemoItems. It has its own context,
// PopupEdit, and no Title row. Its Cut, Delete and SelectAll commands appear in no clip table.
// Only memoEditMenuLayout returns it; clipMenuLayout never does.
constexpr MenuItemRow kMemoEditItems[] = {
    {C::Cut, "Cut1", QT_TRANSLATE_NOOP("PopupEdit", "切り取り(&T)")},
    {C::Copy, "Copy1", QT_TRANSLATE_NOOP("PopupEdit", "コピー(&C)")},
    {C::Paste, "Paste2", QT_TRANSLATE_NOOP("PopupEdit", "貼り付け(&P)")},
    {C::Delete, "Delete1", QT_TRANSLATE_NOOP("PopupEdit", "削除(&D)")},
    {C::SelectAll, "SelectAll1", QT_TRANSLATE_NOOP("PopupEdit", "すべて選択(&A)")},
};

// Of the clip tables, only the label's holds EditText, Transparent, the three horizontal
// alignments, the three vertical layouts, Raised, Sunken and FrameWidth. It has AutoSize but
// neither NaturalSize nor Reduce, so find(C::Reduce) on this layout returns null, while on the
// memo's layout it returns a row.
constexpr MenuItemRow kLabelItems[] = {
    {C::Title, "N39", QT_TRANSLATE_NOOP("PopupLabel", "// テキストデータ")},
    {C::Open, "Open4", QT_TRANSLATE_NOOP("PopupLabel", "開く(&O)")},
    {C::Close, "Close4", QT_TRANSLATE_NOOP("PopupLabel", "閉じる(&C)")},
    {C::Reload, "R10", QT_TRANSLATE_NOOP("PopupLabel", "再読み込み(&R)")},
    {C::Save, "Save2", QT_TRANSLATE_NOOP("PopupLabel", "上書き保存(&S)")},
    {C::SaveAs, "SaveAs2", QT_TRANSLATE_NOOP("PopupLabel", "名前を付けて保存(&A)")},
    {C::SaveLocal, "L8", QT_TRANSLATE_NOOP("PopupLabel", "ローカルデータとして保存(&L)")},
    {C::SaveProhibited, "K16", QT_TRANSLATE_NOOP("PopupLabel", "保存禁止(&K)")},
    {C::LoadAttributes, "P11", QT_TRANSLATE_NOOP("PopupLabel", "属性データ読み込み(&P)")},
    {C::ConvertToMemo, "T8", QT_TRANSLATE_NOOP("PopupLabel", "メモに変換(&T)")},
    {C::EditElsewhere, "G6", QT_TRANSLATE_NOOP("PopupLabel", "他のソフトで編集(&G)")},
    {C::EditText, "E1", QT_TRANSLATE_NOOP("PopupLabel", "データ編集(&E)")},
    {C::Copy, "C5", QT_TRANSLATE_NOOP("PopupLabel", "コピー(&C)")},
    {C::Paste, "Paste5", QT_TRANSLATE_NOOP("PopupLabel", "貼り付け(&P)")},
    {C::CopyAttributes, "R8", QT_TRANSLATE_NOOP("PopupLabel", "属性コピー(&R)")},
    {C::PasteAttributes, "Q4", QT_TRANSLATE_NOOP("PopupLabel", "属性貼り付け(&Q)")},
    {C::BringToFront, "U3", QT_TRANSLATE_NOOP("PopupLabel", "最も上へ(&U)")},
    {C::SendToBack, "L6", QT_TRANSLATE_NOOP("PopupLabel", "最も下へ(&L)")},
    {C::Lock, "S7", QT_TRANSLATE_NOOP("PopupLabel", "位置・サイズロック(&S)")},
    {C::AutoSize, "A2", QT_TRANSLATE_NOOP("PopupLabel", "サイズ自動調整(&A)")},
    {C::RunLink, "N44", QT_TRANSLATE_NOOP("PopupLabel", "リンク実行(&G)")},
    {C::LinkSettings, "L7", QT_TRANSLATE_NOOP("PopupLabel", "リンク設定(&L)")},
    {C::Pages, "P8", QT_TRANSLATE_NOOP("PopupLabel", "ページ設定(&P)")},
    {C::Transparent, "N50", QT_TRANSLATE_NOOP("PopupLabel", "透過表示(&T)")},
    {C::BackgroundColour, "N45", QT_TRANSLATE_NOOP("PopupLabel", "背景色変更(&B)")},
    {C::Font, "N46", QT_TRANSLATE_NOOP("PopupLabel", "フォント変更(&F)")},
    {C::AlignLeft, "N51", QT_TRANSLATE_NOOP("PopupLabel", "左端揃え(&L)")},
    {C::AlignCentre, "N52", QT_TRANSLATE_NOOP("PopupLabel", "中央揃え(&C)")},
    {C::AlignRight, "N53", QT_TRANSLATE_NOOP("PopupLabel", "右端揃え(&R)")},
    {C::LayoutTop, "N55", QT_TRANSLATE_NOOP("PopupLabel", "上端表示(&T)")},
    {C::LayoutMiddle, "N56", QT_TRANSLATE_NOOP("PopupLabel", "中央表示(&M)")},
    {C::LayoutBottom, "N57", QT_TRANSLATE_NOOP("PopupLabel", "下端表示(&B)")},
    {C::Raised, "N61", QT_TRANSLATE_NOOP("PopupLabel", "凸型(&R)")},
    {C::Sunken, "N62", QT_TRANSLATE_NOOP("PopupLabel", "凹型(&L)")},
    {C::FrameWidth, "N64", QT_TRANSLATE_NOOP("PopupLabel", "フレーム幅(&W)")},
    {C::Comment, "N47", QT_TRANSLATE_NOOP("PopupLabel", "コメント設定(&C)")},
    {C::StoreDefaults, "N48", QT_TRANSLATE_NOOP("PopupLabel", "デフォルト設定(&D)")},
    {C::LoadDefaults, "N49", QT_TRANSLATE_NOOP("PopupLabel", "デフォルト読込(&R)")},
    {C::Shortcut, "K9", QT_TRANSLATE_NOOP("PopupLabel", "ショートカット設定(&K)")},
    {C::MainMenu, "M2", QT_TRANSLATE_NOOP("PopupLabel", "メインメニュー(&M)")},
};

// Only the image table holds Zoom and KeepAspect, next to the NaturalSize and Reduce rows it
// shares with the memo. It has no StoreDefaults, LoadDefaults, BackgroundColour or Font rows, so a
// lookup of any of those commands here returns null.
constexpr MenuItemRow kImageItems[] = {
    {C::Title, "N36", QT_TRANSLATE_NOOP("PopupImage", "// 画像データ")},
    {C::Open, "Open3", QT_TRANSLATE_NOOP("PopupImage", "開く(&O)")},
    {C::Close, "Close3", QT_TRANSLATE_NOOP("PopupImage", "閉じる(&C)")},
    {C::Reload, "N37", QT_TRANSLATE_NOOP("PopupImage", "再読み込み(&R)")},
    {C::Save, "Save1", QT_TRANSLATE_NOOP("PopupImage", "上書き保存(&S)")},
    {C::SaveAs, "SaveAs1", QT_TRANSLATE_NOOP("PopupImage", "名前を付けて保存(&A)")},
    {C::SaveLocal, "L3", QT_TRANSLATE_NOOP("PopupImage", "ローカルデータとして保存(&L)")},
    {C::SaveProhibited, "K17", QT_TRANSLATE_NOOP("PopupImage", "保存禁止(&K)")},
    {C::LoadAttributes, "P12", QT_TRANSLATE_NOOP("PopupImage", "属性データ読み込み(&P)")},
    {C::EditElsewhere, "G2", QT_TRANSLATE_NOOP("PopupImage", "他のソフトで編集(&G)")},
    {C::Copy, "KC2", QT_TRANSLATE_NOOP("PopupImage", "コピー(&C)")},
    {C::Paste, "Paste2", QT_TRANSLATE_NOOP("PopupImage", "貼り付け(&P)")},
    {C::CopyAttributes, "R9", QT_TRANSLATE_NOOP("PopupImage", "属性コピー(&R)")},
    {C::PasteAttributes, "Q5", QT_TRANSLATE_NOOP("PopupImage", "属性貼り付け(&Q)")},
    {C::BringToFront, "U4", QT_TRANSLATE_NOOP("PopupImage", "最も上へ(&U)")},
    {C::SendToBack, "L4", QT_TRANSLATE_NOOP("PopupImage", "最も下へ(&L)")},
    {C::Lock, "S8", QT_TRANSLATE_NOOP("PopupImage", "位置・サイズロック(&S)")},
    {C::NaturalSize, "K4", QT_TRANSLATE_NOOP("PopupImage", "等倍表示(&E)")},
    {C::Reduce, "K5", QT_TRANSLATE_NOOP("PopupImage", "縮小表示(&T)")},
    {C::Zoom, "K501", QT_TRANSLATE_NOOP("PopupImage", "任意倍率(&M)")},
    {C::KeepAspect, "A1", QT_TRANSLATE_NOOP("PopupImage", "縦横比を保つ(&A)")},
    {C::RunLink, "N38", QT_TRANSLATE_NOOP("PopupImage", "リンク実行(&G)")},
    {C::LinkSettings, "L9", QT_TRANSLATE_NOOP("PopupImage", "リンク設定(&L)")},
    {C::Pages, "P9", QT_TRANSLATE_NOOP("PopupImage", "ページ設定(&P)")},
    {C::Comment, "C6", QT_TRANSLATE_NOOP("PopupImage", "コメント設定(&C)")},
    {C::Shortcut, "K10", QT_TRANSLATE_NOOP("PopupImage", "ショートカット設定(&K)")},
    {C::MainMenu, "M3", QT_TRANSLATE_NOOP("PopupImage", "メインメニュー(&M)")},
};

// The table clip has no single Copy or Paste rows; CopyAll, CopySelection, PasteAll and
// PasteAtCursor take their place. So find(C::Copy) on this layout is null while the memo's gives a
// row. Row and column insertion and deletion, and the Settings row, appear in no other table.
constexpr MenuItemRow kTableItems[] = {
    {C::Title, "N66", QT_TRANSLATE_NOOP("PopupTable", "// 表形式データ")},
    {C::Open, "Open5", QT_TRANSLATE_NOOP("PopupTable", "開く(&O)")},
    {C::Close, "Close5", QT_TRANSLATE_NOOP("PopupTable", "閉じる(&C)")},
    {C::Reload, "R11", QT_TRANSLATE_NOOP("PopupTable", "再読み込み(&R)")},
    {C::Save, "Save3", QT_TRANSLATE_NOOP("PopupTable", "上書き保存(&S)")},
    {C::SaveAs, "SaveAs3", QT_TRANSLATE_NOOP("PopupTable", "名前を付けて保存(&A)")},
    {C::SaveLocal, "L10", QT_TRANSLATE_NOOP("PopupTable", "ローカルデータとして保存(&L)")},
    {C::SaveProhibited, "K18", QT_TRANSLATE_NOOP("PopupTable", "保存禁止(&K)")},
    {C::LoadAttributes, "P13", QT_TRANSLATE_NOOP("PopupTable", "属性データ読み込み(&P)")},
    {C::EditElsewhere, "G7", QT_TRANSLATE_NOOP("PopupTable", "他のソフトで編集(&G)")},
    {C::InsertRow, "I2", QT_TRANSLATE_NOOP("PopupTable", "行挿入(&I)")},
    {C::DeleteRow, "D2", QT_TRANSLATE_NOOP("PopupTable", "行削除(&D)")},
    {C::InsertColumn, "S9", QT_TRANSLATE_NOOP("PopupTable", "列挿入(&S)")},
    {C::DeleteColumn, "L11", QT_TRANSLATE_NOOP("PopupTable", "列削除(&L)")},
    {C::CopyAll, "A3", QT_TRANSLATE_NOOP("PopupTable", "全面コピー(&A)")},
    {C::CopySelection, "S10", QT_TRANSLATE_NOOP("PopupTable", "選択範囲コピー(&S)")},
    {C::PasteAll, "A4", QT_TRANSLATE_NOOP("PopupTable", "全面貼り付け(&A)")},
    {C::PasteAtCursor, "S11", QT_TRANSLATE_NOOP("PopupTable", "カーソル位置貼り付け(&S)")},
    {C::CopyAttributes, "R12", QT_TRANSLATE_NOOP("PopupTable", "属性コピー(&R)")},
    {C::PasteAttributes, "Q6", QT_TRANSLATE_NOOP("PopupTable", "属性貼り付け(&Q)")},
    {C::ViewOnly, "V2", QT_TRANSLATE_NOOP("PopupTable", "表示のみ(&V)")},
    {C::Font, "F11", QT_TRANSLATE_NOOP("PopupTable", "フォント変更(&F)")},
    {C::Settings, "M5", QT_TRANSLATE_NOOP("PopupTable", "設定(&S)")},
    {C::BringToFront, "U5", QT_TRANSLATE_NOOP("PopupTable", "最も上へ(&U)")},
    {C::SendToBack, "L12", QT_TRANSLATE_NOOP("PopupTable", "最も下へ(&L)")},
    {C::Lock, "S12", QT_TRANSLATE_NOOP("PopupTable", "位置・サイズロック(&S)")},
    {C::RunLink, "G8", QT_TRANSLATE_NOOP("PopupTable", "リンク実行(&G)")},
    {C::LinkSettings, "L13", QT_TRANSLATE_NOOP("PopupTable", "リンク設定(&L)")},
    {C::Pages, "P14", QT_TRANSLATE_NOOP("PopupTable", "ページ設定(&P)")},
    {C::BackgroundColour, "B3", QT_TRANSLATE_NOOP("PopupTable", "背景色変更(&B)")},
    {C::Comment, "C7", QT_TRANSLATE_NOOP("PopupTable", "コメント設定(&C)")},
    {C::StoreDefaults, "D3", QT_TRANSLATE_NOOP("PopupTable", "デフォルト設定(&D)")},
    {C::LoadDefaults, "R13", QT_TRANSLATE_NOOP("PopupTable", "デフォルト読込(&R)")},
    {C::Shortcut, "K11", QT_TRANSLATE_NOOP("PopupTable", "ショートカット設定(&K)")},
    {C::MainMenu, "M4", QT_TRANSLATE_NOOP("PopupTable", "メインメニュー(&M)")},
};

// The embedded document has no Reload, Save, SaveAs, SaveLocal, SaveProhibited or EditElsewhere
// rows. EditInServer, found in no other table, stands where the others list EditElsewhere. Its
// NaturalSize text differs from the memo's and image's, and each text is translated under this
// table's own context.
constexpr MenuItemRow kEmbeddedDocItems[] = {
    {C::Title, "OLE1", QT_TRANSLATE_NOOP("PopupOLEContainer", "// OLEオブジェクト")},
    {C::Open, "Open2", QT_TRANSLATE_NOOP("PopupOLEContainer", "開く(&O)")},
    {C::Close, "Close2", QT_TRANSLATE_NOOP("PopupOLEContainer", "閉じる(&C)")},
    {C::LoadAttributes, "P13", QT_TRANSLATE_NOOP("PopupOLEContainer", "属性データ読み込み(&P)")},
    {C::EditInServer, "G5", QT_TRANSLATE_NOOP("PopupOLEContainer", "サーバを起動して編集(&G)")},
    {C::Copy, "N34", QT_TRANSLATE_NOOP("PopupOLEContainer", "コピー(&C)")},
    {C::Paste, "Paste4", QT_TRANSLATE_NOOP("PopupOLEContainer", "貼り付け(&P)")},
    {C::CopyAttributes, "R4", QT_TRANSLATE_NOOP("PopupOLEContainer", "属性コピー(&R)")},
    {C::PasteAttributes, "S2", QT_TRANSLATE_NOOP("PopupOLEContainer", "属性貼り付け(&Q)")},
    {C::BringToFront, "KU2", QT_TRANSLATE_NOOP("PopupOLEContainer", "最も上へ(&U)")},
    {C::SendToBack, "KL2", QT_TRANSLATE_NOOP("PopupOLEContainer", "最も下へ(&L)")},
    {C::Lock, "S4", QT_TRANSLATE_NOOP("PopupOLEContainer", "位置・サイズロック(&S)")},
    {C::AutoSize, "A3", QT_TRANSLATE_NOOP("PopupOLEContainer", "サイズ自動調整(&A)")},
    {C::NaturalSize, "N66", QT_TRANSLATE_NOOP("PopupOLEContainer", "オブジェクト等倍表示(&E)")},
    {C::Pages, "P4", QT_TRANSLATE_NOOP("PopupOLEContainer", "ページ設定(&P)")},
    {C::Comment, "C2", QT_TRANSLATE_NOOP("PopupOLEContainer", "コメント設定(&C)")},
    {C::StoreDefaults, "D3", QT_TRANSLATE_NOOP("PopupOLEContainer", "デフォルト設定(&D)")},
    {C::LoadDefaults, "R3", QT_TRANSLATE_NOOP("PopupOLEContainer", "デフォルト読込(&R)")},
    {C::Shortcut, "K11", QT_TRANSLATE_NOOP("PopupOLEContainer", "ショートカット設定(&K)")},
    {C::MainMenu, "KM2", QT_TRANSLATE_NOOP("PopupOLEContainer", "メインメニュー(&M)")},
};

// The web page opens from a file, an address, the history or a bookmark, one row each. It alone
// has Forward, Back, Stop and ExportBookmark, listed after Shortcut with Reload among them. It has
// no Copy, Paste, Comment, SaveLocal or EditElsewhere rows. Its Pages and Reload texts use
// different wording from the other tables.
constexpr MenuItemRow kWebPageItems[] = {
    {C::Title, "HTML10", QT_TRANSLATE_NOOP("PopupHTML", "// HTMLデータ")},
    {C::Open, "Open1", QT_TRANSLATE_NOOP("PopupHTML", "ファイルより開く(&F)")},
    {C::OpenAddress, "URLU2", QT_TRANSLATE_NOOP("PopupHTML", "URLより開く(&U)")},
    {C::OpenFromHistory, "H1", QT_TRANSLATE_NOOP("PopupHTML", "履歴より開く(&H)")},
    {C::OpenBookmark, "B4", QT_TRANSLATE_NOOP("PopupHTML", "ブックマークより開く(&B)")},
    {C::Close, "Close1", QT_TRANSLATE_NOOP("PopupHTML", "閉じる(&C)")},
    {C::LoadAttributes, "P14", QT_TRANSLATE_NOOP("PopupHTML", "属性データ読み込み(&P)")},
    {C::CopyAttributes, "R5", QT_TRANSLATE_NOOP("PopupHTML", "属性コピー(&R)")},
    {C::PasteAttributes, "Q2", QT_TRANSLATE_NOOP("PopupHTML", "属性貼り付け(&Q)")},
    {C::BringToFront, "U1", QT_TRANSLATE_NOOP("PopupHTML", "最も上へ(&U)")},
    {C::SendToBack, "L4", QT_TRANSLATE_NOOP("PopupHTML", "最も下へ(&L)")},
    {C::Lock, "S6", QT_TRANSLATE_NOOP("PopupHTML", "位置・サイズロック(&S)")},
    {C::Pages, "P5", QT_TRANSLATE_NOOP("PopupHTML", "頁設定(&P)")},
    {C::StoreDefaults, "D2", QT_TRANSLATE_NOOP("PopupHTML", "デフォルト設定(&D)")},
    {C::LoadDefaults, "R9", QT_TRANSLATE_NOOP("PopupHTML", "デフォルト読込(&R)")},
    {C::Shortcut, "K13", QT_TRANSLATE_NOOP("PopupHTML", "ショートカット設定(&K)")},
    {C::Forward, "N32", QT_TRANSLATE_NOOP("PopupHTML", "進む(&N)")},
    {C::Back, "P6", QT_TRANSLATE_NOOP("PopupHTML", "戻る(&P)")},
    {C::Stop, "S3", QT_TRANSLATE_NOOP("PopupHTML", "停止(&S)")},
    {C::Reload, "R6", QT_TRANSLATE_NOOP("PopupHTML", "再読込(&R)")},
    {C::ExportBookmark, "N33", QT_TRANSLATE_NOOP("PopupHTML", "ブックマーク出力(&B)")},
    {C::MainMenu, "M1", QT_TRANSLATE_NOOP("PopupHTML", "メインメニュー(&M)")},
};

// The group menu is reached through groupMenuLayout, not by clip kind. Besides commands shared
// with the clip menus, it holds FileMenu, EditMenu, ViewMenu, ToolsMenu, Unlock, Align and
// LeaveGroup, none of which any clip table holds. It ends with LeaveGroup, while every clip table
// ends with MainMenu.
constexpr MenuItemRow kGroupItems[] = {
    {C::Title, "GroupMembers", QT_TRANSLATE_NOOP("PopupGroup", "//  グループ一括処理")},
    {C::FileMenu, "GroupFile", QT_TRANSLATE_NOOP("PopupGroup", "ファイル(&F)")},
    {C::Close, "GroupClose", QT_TRANSLATE_NOOP("PopupGroup", "閉じる(&C)")},
    {C::EditMenu, "GroupEdit", QT_TRANSLATE_NOOP("PopupGroup", "編集(&E)")},
    {C::Copy, "GroupCopy", QT_TRANSLATE_NOOP("PopupGroup", "コピー(&C)")},
    {C::PasteAttributes, "GroupPaste", QT_TRANSLATE_NOOP("PopupGroup", "属性貼り付け(&Q)")},
    {C::ViewMenu, "GroupView", QT_TRANSLATE_NOOP("PopupGroup", "表示(&V)")},
    {C::Lock, "GroupLock", QT_TRANSLATE_NOOP("PopupGroup", "位置・サイズロック(&S)")},
    {C::Unlock, "GroupFree", QT_TRANSLATE_NOOP("PopupGroup", "位置・サイズロック解除(&R)")},
    {C::Align, "GroupAlign", QT_TRANSLATE_NOOP("PopupGroup", "クリップ位置合わせ(&A)")},
    {C::ToolsMenu, "GroupTools", QT_TRANSLATE_NOOP("PopupGroup", "ツール(&T)")},
    {C::Pages, "GroupPages", QT_TRANSLATE_NOOP("PopupGroup", "頁設定(&P)")},
    {C::LeaveGroup, "LeaveGroup", QT_TRANSLATE_NOOP("PopupGroup", "グループモード解除(&R)")},
};

// Each layout pairs a name with its table, and that name equals the translation context every row
// of the table was marked with. Keep the two equal whenever either changes.
constexpr MenuLayout kMemoMenu{"PopupMemo", kMemoItems};
constexpr MenuLayout kMemoEditMenu{"PopupEdit", kMemoEditItems};
constexpr MenuLayout kLabelMenu{"PopupLabel", kLabelItems};
constexpr MenuLayout kImageMenu{"PopupImage", kImageItems};
constexpr MenuLayout kTableMenu{"PopupTable", kTableItems};
constexpr MenuLayout kEmbeddedDocMenu{"PopupOLEContainer", kEmbeddedDocItems};
constexpr MenuLayout kWebPageMenu{"PopupHTML", kWebPageItems};
constexpr MenuLayout kGroupMenu{"PopupGroup", kGroupItems};

} // namespace

// Walks the rows in table order and compares only the id. It returns the first match, so a command
// listed twice would only yield its first row. It returns null when the table lacks the id, as for
// C::Copy on the table clip's layout.
const MenuItemRow *MenuLayout::find(ClipCommand id) const {
  for (const MenuItemRow &item : items)
    if (item.id == id) return &item;
  return nullptr;
}

// Each case returns a namespace-scope constexpr layout, so the returned reference stays valid for
// the whole run and needs no ownership by the caller.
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
  // Reached only by a ClipKind value that none of the six cases names, such as one cast from a bad
  // integer; the function then aborts instead of returning.
  std::abort();
}

// Returns the memo's text-editing menu. It is not keyed by clip kind, so clipMenuLayout never
// returns it.
const MenuLayout &memoEditMenuLayout() {
  return kMemoEditMenu;
}

// Returns the menu for a group of clips, which likewise belongs to no single clip kind.
const MenuLayout &groupMenuLayout() {
  return kGroupMenu;
}

} // namespace corkle
