<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AttributePaste</name>
    <message>
        <source>(%1列目)</source>
        <translation>(column %1)</translation>
    </message>
    <message>
        <source>貼り付ける属性がリンクを次のように変更します。よろしいですか？<byte value="xd"/>
%1 %2</source>
        <translation>The pasted attributes change the link as follows. Continue?<byte value="xd"/>
%1 %2</translation>
    </message>
    <message>
        <source>リストのインデックスが範囲を超えています (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
</context>
<context>
    <name>AttributeText</name>
    <message>
        <source>0 による浮動小数点除算</source>
        <translation>Floating point division by zero</translation>
    </message>
</context>
<context>
    <name>Attributes</name>
    <message>
        <source>属性ファイルが見つかりました<byte value="xd"/>
読み込みますか？</source>
        <translation>An attribute file was found.<byte value="xd"/>
Load it?</translation>
    </message>
    <message>
        <source>属性データ読み込み</source>
        <translation>Load attributes</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>ファイル %1 を削除できません</source>
        <translation>Cannot delete the file %1</translation>
    </message>
    <message>
        <source>プログラムかワークスペースのパスに改行などの制御文字が含まれているため、ログイン時の起動を設定できません</source>
        <translation>The path of the program or the workspace holds a line break or another control character, so the board cannot be set to start at login</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>将来装備</source>
        <translation>Not available yet</translation>
    </message>
    <message>
        <source>管理データが不完全であったため<byte value="xd"/>
バックアップを利用しました</source>
        <translation>The board&apos;s data file was incomplete,<byte value="xd"/>
so its backup was used</translation>
    </message>
    <message>
        <source>読み込めないデータが</source>
        <translation>Unreadable data: </translation>
    </message>
    <message>
        <source>件ありました</source>
        <translation> file(s)</translation>
    </message>
    <message>
        <source>読み込めなかったファイル一覧</source>
        <translation>Files that could not be read</translation>
    </message>
    <message>
        <source>このボードの保存履歴はありません</source>
        <translation>This board has no save history</translation>
    </message>
    <message>
        <source>保存されていない変更があります。<byte value="xd"/>
変更を保存して履歴に残してから復元しますか？</source>
        <translation>There are unsaved changes.<byte value="xd"/>
Save them into the history before restoring?</translation>
    </message>
    <message>
        <source>本当に保存をせずに終了してよいのですか？</source>
        <translation>Really quit without saving?</translation>
    </message>
</context>
<context>
    <name>BoardMenu</name>
    <message>
        <source>// Corkle</source>
        <translation>// Corkle</translation>
    </message>
    <message>
        <source>テキストデータ貼り付け(&amp;M)</source>
        <translation>Add &amp;memo</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>ファイル指定(&amp;F)</source>
        <translation>From &amp;file…</translation>
    </message>
    <message>
        <source>ラベル新規作成(&amp;L)</source>
        <translation>New &amp;label</translation>
    </message>
    <message>
        <source>画像データ貼り付け(&amp;I)</source>
        <translation>Add p&amp;icture</translation>
    </message>
    <message>
        <source>OLEオブジェクト貼り付け(&amp;O)</source>
        <translation>Add embedded &amp;object…</translation>
    </message>
    <message>
        <source>HTMLデータ貼り付け(&amp;H)</source>
        <translation>Add &amp;web page</translation>
    </message>
    <message>
        <source>URL指定(&amp;U)</source>
        <translation>From &amp;address…</translation>
    </message>
    <message>
        <source>ブックマークより選択(&amp;B)</source>
        <translation>From &amp;bookmark…</translation>
    </message>
    <message>
        <source>表形式データ貼り付け(&amp;G)</source>
        <translation>Add &amp;table</translation>
    </message>
    <message>
        <source>クリップボードデータ貼り付け(&amp;P)</source>
        <translation>&amp;Paste from clipboard</translation>
    </message>
    <message>
        <source>クリップボードデータ属性貼り付け(&amp;Q)</source>
        <translation>Paste &amp;attributes as new clip</translation>
    </message>
    <message>
        <source>削除クリップの復活(&amp;U)</source>
        <translation>&amp;Restore closed clip…</translation>
    </message>
    <message>
        <source>現在のデータを保存(&amp;S)</source>
        <translation>&amp;Save now</translation>
    </message>
    <message>
        <source>保存履歴(&amp;V)…</source>
        <translation>Saved &amp;versions…</translation>
    </message>
    <message>
        <source>設定(&amp;T)</source>
        <translation>Settin&amp;gs…</translation>
    </message>
    <message>
        <source>頁移動(&amp;J)</source>
        <translation>&amp;Jump to page</translation>
    </message>
    <message>
        <source>頁を指定して移動(&amp;P)</source>
        <translation>&amp;Go to page…</translation>
    </message>
    <message>
        <source>次頁に移動(&amp;F)</source>
        <translation>&amp;Next page</translation>
    </message>
    <message>
        <source>前頁に移動(&amp;B)</source>
        <translation>&amp;Previous page</translation>
    </message>
    <message>
        <source>クリップ選択(&amp;L)</source>
        <translation>C&amp;lip list…</translation>
    </message>
    <message>
        <source>検索(&amp;K)…</source>
        <translation>&amp;Find…</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>最小化(&amp;N)</source>
        <translation>Mi&amp;nimize</translation>
    </message>
    <message>
        <source>保存をせずに終了(Q)</source>
        <translation>Quit without saving</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
</context>
<context>
    <name>BookmarkFile</name>
    <message>
        <source>ブックマークファイル %1 の %2 行目は項目が足りないため、以降を読み込めません</source>
        <translation>Line %2 of the bookmark file %1 has too few fields; the rest of the file cannot be read</translation>
    </message>
</context>
<context>
    <name>ClipCommands</name>
    <message>
        <source>テキストデータではありません</source>
        <translation>The clipboard holds no text</translation>
    </message>
</context>
<context>
    <name>Clips</name>
    <message>
        <source>コメント設定</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>この状態をデフォルトとしますか</source>
        <translation>Make this the default for new clips?</translation>
    </message>
</context>
<context>
    <name>ClosedClips</name>
    <message>
        <source>復活失敗</source>
        <translation>Could not restore the clip</translation>
    </message>
</context>
<context>
    <name>EmbeddedDoc</name>
    <message>
        <source>ファイル %1 は %2 MiB を超えるため埋め込めません。リンクとして挿入できます</source>
        <translation>The file %1 is larger than %2 MiB and cannot be embedded. It can be inserted as a link</translation>
    </message>
    <message>
        <source>テキスト文書</source>
        <translation>Text document</translation>
    </message>
    <message>
        <source>画像 (PNG)</source>
        <translation>Picture (PNG)</translation>
    </message>
    <message>
        <source>HTML文書</source>
        <translation>HTML document</translation>
    </message>
    <message>
        <source>表 (CSV)</source>
        <translation>Table (CSV)</translation>
    </message>
    <message>
        <source>読み込めないデータです</source>
        <translation>The data cannot be read</translation>
    </message>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>一時ファイルを作成できません</source>
        <translation>Cannot create a temporary file</translation>
    </message>
    <message>
        <source>読み込めないデータ</source>
        <translation>Unreadable data</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>テキストファイル (*.TXT *.txt)</source>
        <translation>Text files (*.TXT *.txt)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>HTMLファイル (*.HTM *.HTML *.htm *.html)</source>
        <translation>HTML files (*.HTM *.HTML *.htm *.html)</translation>
    </message>
    <message>
        <source>CSVファイル (*.CSV *.csv)</source>
        <translation>CSV files (*.CSV *.csv)</translation>
    </message>
    <message>
        <source>属性ファイル(*.CKA) (*.CKA *.cka)</source>
        <translation>Attribute files (*.CKA *.cka)</translation>
    </message>
    <message>
        <source>属性ファイル (*.cka *.CKA)</source>
        <translation>Attribute files (*.cka *.CKA)</translation>
    </message>
    <message>
        <source>画像ファイル (*.BMP *.bmp *.ICO *.ico *.JPG *.jpg *.JPEG *.jpeg *.WMF *.wmf *.EMF *.emf)</source>
        <translation>Pictures (*.BMP *.bmp *.ICO *.ico *.JPG *.jpg *.JPEG *.jpeg *.WMF *.wmf *.EMF *.emf)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>フォルダ %1 を作成できません</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>ファイル %1 は大きすぎるため読み込めません (上限 %2 MB)</source>
        <translation>The file %1 is too large to read (limit %2 MB)</translation>
    </message>
    <message>
        <source>ファイル %1 を開けません</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>ファイル %1 はプログラムのため開きません</source>
        <translation>The file %1 is a program and is not opened</translation>
    </message>
    <message>
        <source>ファイル %1 に書き込めません (%2)</source>
        <translation>Cannot write the file %1 (%2)</translation>
    </message>
    <message>
        <source>ファイル %1 に書き込めません</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>ファイル %1 を読み込めなかったクリップは保存できません</source>
        <translation>The file %1 could not be read, so its clip cannot be saved</translation>
    </message>
    <message>
        <source>ファイル %1 は他のプログラムで変更されています。<byte value="xd"/>
上書きしますか？</source>
        <translation>Another program changed the file %1.<byte value="xd"/>
Overwrite it?</translation>
    </message>
    <message>
        <source>このボードの設定は、編集にプログラム %1 を使います。このプログラムを実行してよろしいですか？</source>
        <translation>This board&apos;s settings edit with the program %1. Run this program?</translation>
    </message>
</context>
<context>
    <name>Group</name>
    <message>
        <source>選択中のクリップ</source>
        <translation>Selected clips</translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>フレーム幅</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>値を入力して下さい</source>
        <translation>Enter a value</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>指定したファイルは存在しません</source>
        <translation>The file does not exist</translation>
    </message>
    <message>
        <source>実行の前にまず設定を!!</source>
        <translation>Set up the link before running it!</translation>
    </message>
    <message>
        <source>２個以上のクリップを選択してください</source>
        <translation>Select two or more clips</translation>
    </message>
    <message>
        <source>32KB以上のファイルは読み込めません</source>
        <translation>Files of 32 KB or more cannot be read</translation>
    </message>
    <message>
        <source>256列・32767行を超える表データは読み込めません</source>
        <translation>Tables of more than 256 columns or 32767 rows cannot be read</translation>
    </message>
    <message>
        <source>これ以上HTMLデータを貼り付けることができません</source>
        <translation>No more web pages can be added</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
</context>
<context>
    <name>OutsideChanges</name>
    <message>
        <source>ワークスペースのファイルが他のプログラムで変更されました。<byte value="xd"/>
他のプログラムの変更を読み込みますか？<byte value="xd"/>
<byte value="xd"/>
「はい」: 変更を読み込みます。このボードの保存していない変更は保存履歴に残します。%1<byte value="xd"/>
「いいえ」: このボードの内容で保存します。他のプログラムの変更は保存履歴に残します。</source>
        <translation>Another program changed the workspace&apos;s files.<byte value="xd"/>
Read its changes?<byte value="xd"/>
<byte value="xd"/>
Yes: read the changes. What this board has not saved is kept in the save history.%1<byte value="xd"/>
No: save what this board shows. The other program&apos;s changes are kept in the save history.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
（ワークスペースのフォルダの外のファイルに結び付いたクリップの保存していない内容は、そのファイルと同じフォルダに日付を付けた名前で残します）</source>
        <translation><byte value="xd"/>
(Unsaved contents of clips tied to files outside the workspace folder are kept beside those files under a dated name.)</translation>
    </message>
    <message>
        <source>%1 のファイル %2 が他のプログラムで変更されました。<byte value="xd"/>
他のプログラムの変更を読み込みますか？<byte value="xd"/>
<byte value="xd"/>
「はい」: 変更を読み込みます。このクリップの保存していない内容は%3残します。<byte value="xd"/>
「いいえ」: このクリップの内容で保存します。他のプログラムの変更は%3残します。</source>
        <translation>Another program changed the file %2 of %1.<byte value="xd"/>
Read its changes?<byte value="xd"/>
<byte value="xd"/>
Yes: read the changes. What this clip has not saved is kept %3.<byte value="xd"/>
No: save what this clip shows. The other program&apos;s changes are kept %3.</translation>
    </message>
    <message>
        <source>保存履歴に</source>
        <translation>in the save history</translation>
    </message>
    <message>
        <source>同じフォルダに日付を付けた名前で</source>
        <translation>beside the file under a dated name</translation>
    </message>
    <message>
        <source>ファイル %1 を開けません</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>同期ソフトが作った競合コピーが見つかりました。<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
それぞれを保存履歴に世代として残しますか？<byte value="xd"/>
残した世代は「保存履歴」から選んで見ることができます。</source>
        <translation>Conflict copies made by a sync program were found.<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Keep each of them as a generation in the save history?<byte value="xd"/>
The generations kept can be looked at under &quot;Saved versions&quot;.</translation>
    </message>
    <message>
        <source>保存履歴に残した競合コピーをフォルダから削除しますか？</source>
        <translation>Delete the conflict copies kept in the save history from the folder?</translation>
    </message>
    <message>
        <source>保存履歴に残せませんでした<byte value="xd"/>
</source>
        <translation>Could not keep it in the save history<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>この形式の画像データには対応していません</source>
        <translation>This picture format is not supported</translation>
    </message>
    <message>
        <source>ファイル %1 を開けません</source>
        <translation>Cannot open the file %1</translation>
    </message>
    <message>
        <source>画像データではありません</source>
        <translation>The clipboard holds no picture</translation>
    </message>
    <message>
        <source>指定の画像フォーマットには対応していません</source>
        <translation>The chosen picture format is not supported</translation>
    </message>
    <message>
        <source>任意倍率</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>値を入力して下さい(単位:％)</source>
        <translation>Enter a value (in %)</translation>
    </message>
</context>
<context>
    <name>PopupEdit</name>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>すべて選択(&amp;A)</source>
        <translation>&amp;Select all</translation>
    </message>
</context>
<context>
    <name>PopupGroup</name>
    <message>
        <source>//  グループ一括処理</source>
        <translation>//  Group actions</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>属性貼り付け(&amp;Q)</source>
        <translation>&amp;Paste attributes</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>位置・サイズロック(&amp;S)</source>
        <translation>&amp;Lock position and size</translation>
    </message>
    <message>
        <source>位置・サイズロック解除(&amp;R)</source>
        <translation>&amp;Unlock position and size</translation>
    </message>
    <message>
        <source>クリップ位置合わせ(&amp;A)</source>
        <translation>&amp;Align clips…</translation>
    </message>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>頁設定(&amp;P)</source>
        <translation>&amp;Pages…</translation>
    </message>
    <message>
        <source>グループモード解除(&amp;R)</source>
        <translation>&amp;Leave group mode</translation>
    </message>
</context>
<context>
    <name>PopupHTML</name>
    <message>
        <source>// HTMLデータ</source>
        <translation>// Web page</translation>
    </message>
    <message>
        <source>ファイルより開く(&amp;F)</source>
        <translation>Open f&amp;ile…</translation>
    </message>
    <message>
        <source>URLより開く(&amp;U)</source>
        <translation>Ope&amp;n address…</translation>
    </message>
    <message>
        <source>履歴より開く(&amp;H)</source>
        <translation>Open from &amp;history…</translation>
    </message>
    <message>
        <source>ブックマークより開く(&amp;B)</source>
        <translation>&amp;Open bookmark…</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>属性データ読み込み(&amp;P)</source>
        <translation>Load attrib&amp;utes…</translation>
    </message>
    <message>
        <source>属性コピー(&amp;R)</source>
        <translation>Cop&amp;y attributes</translation>
    </message>
    <message>
        <source>属性貼り付け(&amp;Q)</source>
        <translation>Paste &amp;attributes</translation>
    </message>
    <message>
        <source>最も上へ(&amp;U)</source>
        <translation>Brin&amp;g to front</translation>
    </message>
    <message>
        <source>最も下へ(&amp;L)</source>
        <translation>&amp;Send to back</translation>
    </message>
    <message>
        <source>位置・サイズロック(&amp;S)</source>
        <translation>&amp;Lock position and size</translation>
    </message>
    <message>
        <source>頁設定(&amp;P)</source>
        <translation>&amp;Pages…</translation>
    </message>
    <message>
        <source>デフォルト設定(&amp;D)</source>
        <translation>Make &amp;default</translation>
    </message>
    <message>
        <source>デフォルト読込(&amp;R)</source>
        <translation>R&amp;eset to default</translation>
    </message>
    <message>
        <source>ショートカット設定(&amp;K)</source>
        <translation>Shortcut &amp;key…</translation>
    </message>
    <message>
        <source>進む(&amp;N)</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>戻る(&amp;P)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>停止(&amp;S)</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>再読込(&amp;R)</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>ブックマーク出力(&amp;B)</source>
        <translation>E&amp;xport bookmark…</translation>
    </message>
    <message>
        <source>メインメニュー(&amp;M)</source>
        <translation>&amp;Main menu</translation>
    </message>
    <message>
        <source>HTMLデータ</source>
        <translation>Web page</translation>
    </message>
</context>
<context>
    <name>PopupImage</name>
    <message>
        <source>// 画像データ</source>
        <translation>// Picture</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>再読み込み(&amp;R)</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)</source>
        <translation>Sa&amp;ve as…</translation>
    </message>
    <message>
        <source>ローカルデータとして保存(&amp;L)</source>
        <translation>Save as local &amp;data</translation>
    </message>
    <message>
        <source>保存禁止(&amp;K)</source>
        <translation>&amp;Write-protected</translation>
    </message>
    <message>
        <source>属性データ読み込み(&amp;P)</source>
        <translation>Load attributes…</translation>
    </message>
    <message>
        <source>他のソフトで編集(&amp;G)</source>
        <translation>&amp;Edit in another program</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>属性コピー(&amp;R)</source>
        <translation>Copy a&amp;ttributes</translation>
    </message>
    <message>
        <source>属性貼り付け(&amp;Q)</source>
        <translation>Paste attr&amp;ibutes</translation>
    </message>
    <message>
        <source>最も上へ(&amp;U)</source>
        <translation>Bring to &amp;front</translation>
    </message>
    <message>
        <source>最も下へ(&amp;L)</source>
        <translation>Send to &amp;back</translation>
    </message>
    <message>
        <source>位置・サイズロック(&amp;S)</source>
        <translation>Lock position a&amp;nd size</translation>
    </message>
    <message>
        <source>等倍表示(&amp;E)</source>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>縮小表示(&amp;T)</source>
        <translation>S&amp;hrink</translation>
    </message>
    <message>
        <source>任意倍率(&amp;M)</source>
        <translation>&amp;Zoom…</translation>
    </message>
    <message>
        <source>縦横比を保つ(&amp;A)</source>
        <translation>&amp;Keep aspect ratio</translation>
    </message>
    <message>
        <source>リンク実行(&amp;G)</source>
        <translation>R&amp;un link</translation>
    </message>
    <message>
        <source>リンク設定(&amp;L)</source>
        <translation>&amp;Link settings…</translation>
    </message>
    <message>
        <source>ページ設定(&amp;P)</source>
        <translation>Pa&amp;ges…</translation>
    </message>
    <message>
        <source>コメント設定(&amp;C)</source>
        <translation>Comment…</translation>
    </message>
    <message>
        <source>ショートカット設定(&amp;K)</source>
        <translation>Shortcut key…</translation>
    </message>
    <message>
        <source>メインメニュー(&amp;M)</source>
        <translation>&amp;Main menu</translation>
    </message>
    <message>
        <source>画像データ</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>PopupLabel</name>
    <message>
        <source>// テキストデータ</source>
        <translation>// Text</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>再読み込み(&amp;R)</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)</source>
        <translation>Sa&amp;ve as…</translation>
    </message>
    <message>
        <source>ローカルデータとして保存(&amp;L)</source>
        <translation>Save as local data</translation>
    </message>
    <message>
        <source>保存禁止(&amp;K)</source>
        <translation>&amp;Write-protected</translation>
    </message>
    <message>
        <source>属性データ読み込み(&amp;P)</source>
        <translation>Load attributes…</translation>
    </message>
    <message>
        <source>メモに変換(&amp;T)</source>
        <translation>Convert to memo</translation>
    </message>
    <message>
        <source>他のソフトで編集(&amp;G)</source>
        <translation>Edit in another program</translation>
    </message>
    <message>
        <source>データ編集(&amp;E)</source>
        <translation>&amp;Edit text…</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>属性コピー(&amp;R)</source>
        <translation>Copy attr&amp;ibutes</translation>
    </message>
    <message>
        <source>属性貼り付け(&amp;Q)</source>
        <translation>Paste &amp;attributes</translation>
    </message>
    <message>
        <source>最も上へ(&amp;U)</source>
        <translation>&amp;Bring to front</translation>
    </message>
    <message>
        <source>最も下へ(&amp;L)</source>
        <translation>Se&amp;nd to back</translation>
    </message>
    <message>
        <source>位置・サイズロック(&amp;S)</source>
        <translation>Lock position and si&amp;ze</translation>
    </message>
    <message>
        <source>サイズ自動調整(&amp;A)</source>
        <translation>Fit size to te&amp;xt</translation>
    </message>
    <message>
        <source>リンク実行(&amp;G)</source>
        <translation>R&amp;un link</translation>
    </message>
    <message>
        <source>リンク設定(&amp;L)</source>
        <translation>&amp;Link settings…</translation>
    </message>
    <message>
        <source>ページ設定(&amp;P)</source>
        <translation>Pa&amp;ges…</translation>
    </message>
    <message>
        <source>透過表示(&amp;T)</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>背景色変更(&amp;B)</source>
        <translation>Background color…</translation>
    </message>
    <message>
        <source>フォント変更(&amp;F)</source>
        <translation>&amp;Font…</translation>
    </message>
    <message>
        <source>左端揃え(&amp;L)</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>中央揃え(&amp;C)</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>右端揃え(&amp;R)</source>
        <translation>Align rig&amp;ht</translation>
    </message>
    <message>
        <source>上端表示(&amp;T)</source>
        <translation>&amp;Top</translation>
    </message>
    <message>
        <source>中央表示(&amp;M)</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>下端表示(&amp;B)</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>凸型(&amp;R)</source>
        <translation>Raised</translation>
    </message>
    <message>
        <source>凹型(&amp;L)</source>
        <translation>Sunken</translation>
    </message>
    <message>
        <source>フレーム幅(&amp;W)</source>
        <translation>Frame width…</translation>
    </message>
    <message>
        <source>コメント設定(&amp;C)</source>
        <translation>Comment…</translation>
    </message>
    <message>
        <source>デフォルト設定(&amp;D)</source>
        <translation>Make &amp;default</translation>
    </message>
    <message>
        <source>デフォルト読込(&amp;R)</source>
        <translation>Reset to default</translation>
    </message>
    <message>
        <source>ショートカット設定(&amp;K)</source>
        <translation>Shortcut &amp;key…</translation>
    </message>
    <message>
        <source>メインメニュー(&amp;M)</source>
        <translation>&amp;Main menu</translation>
    </message>
    <message>
        <source>テキストデータ</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>フレーム幅(&amp;W) [%1]</source>
        <translation>Frame width [%1]…</translation>
    </message>
</context>
<context>
    <name>PopupMemo</name>
    <message>
        <source>// テキストデータ</source>
        <translation>// Text</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>再読み込み(&amp;R)</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>ローカルデータとして保存(&amp;L)</source>
        <translation>Save as local data</translation>
    </message>
    <message>
        <source>保存禁止(&amp;K)</source>
        <translation>&amp;Write-protected</translation>
    </message>
    <message>
        <source>属性データ読み込み(&amp;P)</source>
        <translation>Load attributes…</translation>
    </message>
    <message>
        <source>ラベルに変換(&amp;T)</source>
        <translation>Convert to label</translation>
    </message>
    <message>
        <source>他のソフトで編集(&amp;G)</source>
        <translation>&amp;Edit in another program</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>属性コピー(&amp;R)</source>
        <translation>Copy attr&amp;ibutes</translation>
    </message>
    <message>
        <source>属性貼り付け(&amp;Q)</source>
        <translation>Paste attrib&amp;utes</translation>
    </message>
    <message>
        <source>最も上へ(&amp;U)</source>
        <translation>&amp;Bring to front</translation>
    </message>
    <message>
        <source>最も下へ(&amp;L)</source>
        <translation>Send &amp;to back</translation>
    </message>
    <message>
        <source>枠表示(&amp;W)</source>
        <translation>S&amp;how border</translation>
    </message>
    <message>
        <source>スクロールバー表示(&amp;B)</source>
        <translation>Show scroll bar</translation>
    </message>
    <message>
        <source>表示のみ(&amp;V)</source>
        <translation>&amp;View only</translation>
    </message>
    <message>
        <source>位置・サイズロック(&amp;S)</source>
        <translation>Lock position and si&amp;ze</translation>
    </message>
    <message>
        <source>等倍表示(&amp;E)</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>縮小表示(&amp;T)</source>
        <translation>Shrink</translation>
    </message>
    <message>
        <source>リンク実行(&amp;G)</source>
        <translation>Ru&amp;n link</translation>
    </message>
    <message>
        <source>リンク設定(&amp;L)</source>
        <translation>&amp;Link settings…</translation>
    </message>
    <message>
        <source>ページ設定(&amp;P)</source>
        <translation>Pa&amp;ges…</translation>
    </message>
    <message>
        <source>背景色変更(&amp;B)</source>
        <translation>Background color…</translation>
    </message>
    <message>
        <source>フォント変更(&amp;F)</source>
        <translation>&amp;Font…</translation>
    </message>
    <message>
        <source>コメント設定(&amp;C)</source>
        <translation>Comment…</translation>
    </message>
    <message>
        <source>デフォルト設定(&amp;D)</source>
        <translation>Make &amp;default</translation>
    </message>
    <message>
        <source>デフォルト読込(&amp;R)</source>
        <translation>Reset to default</translation>
    </message>
    <message>
        <source>ショートカット設定(&amp;K)</source>
        <translation>Shortcut &amp;key…</translation>
    </message>
    <message>
        <source>メインメニュー(&amp;M)</source>
        <translation>&amp;Main menu</translation>
    </message>
    <message>
        <source>テキストデータ</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>PopupOLEContainer</name>
    <message>
        <source>// OLEオブジェクト</source>
        <translation>// Embedded object</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>属性データ読み込み(&amp;P)</source>
        <translation>Load attr&amp;ibutes…</translation>
    </message>
    <message>
        <source>サーバを起動して編集(&amp;G)</source>
        <translation>&amp;Edit in its program</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>属性コピー(&amp;R)</source>
        <translation>Copy a&amp;ttributes</translation>
    </message>
    <message>
        <source>属性貼り付け(&amp;Q)</source>
        <translation>Paste &amp;attributes</translation>
    </message>
    <message>
        <source>最も上へ(&amp;U)</source>
        <translation>&amp;Bring to front</translation>
    </message>
    <message>
        <source>最も下へ(&amp;L)</source>
        <translation>&amp;Send to back</translation>
    </message>
    <message>
        <source>位置・サイズロック(&amp;S)</source>
        <translation>&amp;Lock position and size</translation>
    </message>
    <message>
        <source>サイズ自動調整(&amp;A)</source>
        <translation>&amp;Fit size to text</translation>
    </message>
    <message>
        <source>オブジェクト等倍表示(&amp;E)</source>
        <translation>Ob&amp;ject at actual size</translation>
    </message>
    <message>
        <source>ページ設定(&amp;P)</source>
        <translation>Pa&amp;ges…</translation>
    </message>
    <message>
        <source>コメント設定(&amp;C)</source>
        <translation>Comme&amp;nt…</translation>
    </message>
    <message>
        <source>デフォルト設定(&amp;D)</source>
        <translation>Make &amp;default</translation>
    </message>
    <message>
        <source>デフォルト読込(&amp;R)</source>
        <translation>&amp;Reset to default</translation>
    </message>
    <message>
        <source>ショートカット設定(&amp;K)</source>
        <translation>Shortcut &amp;key…</translation>
    </message>
    <message>
        <source>メインメニュー(&amp;M)</source>
        <translation>&amp;Main menu</translation>
    </message>
    <message>
        <source>// OLEオブジェクト [OLE%1]</source>
        <translation>// Embedded object [OLE%1]</translation>
    </message>
</context>
<context>
    <name>PopupTable</name>
    <message>
        <source>// 表形式データ</source>
        <translation>// Table</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>再読み込み(&amp;R)</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>ローカルデータとして保存(&amp;L)</source>
        <translation>Save as local data</translation>
    </message>
    <message>
        <source>保存禁止(&amp;K)</source>
        <translation>&amp;Write-protected</translation>
    </message>
    <message>
        <source>属性データ読み込み(&amp;P)</source>
        <translation>Load attributes…</translation>
    </message>
    <message>
        <source>他のソフトで編集(&amp;G)</source>
        <translation>&amp;Edit in another program</translation>
    </message>
    <message>
        <source>行挿入(&amp;I)</source>
        <translation>&amp;Insert row</translation>
    </message>
    <message>
        <source>行削除(&amp;D)</source>
        <translation>&amp;Delete row</translation>
    </message>
    <message>
        <source>列挿入(&amp;S)</source>
        <translation>I&amp;nsert column</translation>
    </message>
    <message>
        <source>列削除(&amp;L)</source>
        <translation>Delete col&amp;umn</translation>
    </message>
    <message>
        <source>全面コピー(&amp;A)</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>選択範囲コピー(&amp;S)</source>
        <translation>Copy selection</translation>
    </message>
    <message>
        <source>全面貼り付け(&amp;A)</source>
        <translation>Paste over all</translation>
    </message>
    <message>
        <source>カーソル位置貼り付け(&amp;S)</source>
        <translation>Paste at cursor</translation>
    </message>
    <message>
        <source>属性コピー(&amp;R)</source>
        <translation>Cop&amp;y attributes</translation>
    </message>
    <message>
        <source>属性貼り付け(&amp;Q)</source>
        <translation>Paste attributes</translation>
    </message>
    <message>
        <source>表示のみ(&amp;V)</source>
        <translation>&amp;View only</translation>
    </message>
    <message>
        <source>フォント変更(&amp;F)</source>
        <translation>&amp;Font…</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>最も上へ(&amp;U)</source>
        <translation>&amp;Bring to front</translation>
    </message>
    <message>
        <source>最も下へ(&amp;L)</source>
        <translation>Send &amp;to back</translation>
    </message>
    <message>
        <source>位置・サイズロック(&amp;S)</source>
        <translation>Lock position and si&amp;ze</translation>
    </message>
    <message>
        <source>リンク実行(&amp;G)</source>
        <translation>Run lin&amp;k</translation>
    </message>
    <message>
        <source>リンク設定(&amp;L)</source>
        <translation>&amp;Link settings…</translation>
    </message>
    <message>
        <source>ページ設定(&amp;P)</source>
        <translation>&amp;Pages…</translation>
    </message>
    <message>
        <source>背景色変更(&amp;B)</source>
        <translation>Back&amp;ground color…</translation>
    </message>
    <message>
        <source>コメント設定(&amp;C)</source>
        <translation>Comment…</translation>
    </message>
    <message>
        <source>デフォルト設定(&amp;D)</source>
        <translation>Make default</translation>
    </message>
    <message>
        <source>デフォルト読込(&amp;R)</source>
        <translation>Reset to default</translation>
    </message>
    <message>
        <source>ショートカット設定(&amp;K)</source>
        <translation>S&amp;hortcut key…</translation>
    </message>
    <message>
        <source>メインメニュー(&amp;M)</source>
        <translation>&amp;Main menu</translation>
    </message>
    <message>
        <source>表形式データ</source>
        <translation>Table</translation>
    </message>
</context>
<context>
    <name>SaveHistory</name>
    <message>
        <source>ファイル %1 を読み込めません (%2)</source>
        <translation>Cannot read the file %1 (%2)</translation>
    </message>
    <message>
        <source>ファイル %1 に書き込めません (%2)</source>
        <translation>Cannot write the file %1 (%2)</translation>
    </message>
    <message>
        <source>ファイル %1 を複写できません</source>
        <translation>Cannot copy the file %1</translation>
    </message>
    <message>
        <source>追加 </source>
        <translation>added </translation>
    </message>
    <message>
        <source>削除 </source>
        <translation>removed </translation>
    </message>
    <message>
        <source>変更 </source>
        <translation>changed </translation>
    </message>
    <message>
        <source>ファイル %1 はワークスペースのファイルではありません</source>
        <translation>The file %1 is not a workspace file</translation>
    </message>
    <message>
        <source>ファイル %1 を読み込めません</source>
        <translation>Cannot read the file %1</translation>
    </message>
    <message>
        <source>ファイル %1 は保存の途中です</source>
        <translation>The file %1 is in the middle of a save</translation>
    </message>
    <message>
        <source>フォルダ %1 を作成できません</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>保存履歴 %1 は使用中です</source>
        <translation>The save history %1 is in use</translation>
    </message>
    <message>
        <source>保存履歴 %1 に書き込めません</source>
        <translation>Cannot write the save history %1</translation>
    </message>
    <message>
        <source>保存履歴 %1 はありません</source>
        <translation>There is no saved generation %1</translation>
    </message>
</context>
<context>
    <name>SessionPlatform</name>
    <message>
        <source>Wayland のセッションで XWayland が使えないため、ボードを他のウィンドウの下に置いておけません。
ボードは通常のウィンドウとして開きます。</source>
        <translation>XWayland is not available in this Wayland session, so the board cannot stay beneath the other windows.
The board opens as an ordinary window.</translation>
    </message>
</context>
<context>
    <name>SettingsPages</name>
    <message>
        <source>全般１</source>
        <translation>General 1</translation>
    </message>
    <message>
        <source>画面マージン</source>
        <translation>Screen margins</translation>
    </message>
    <message>
        <source>左余白(&amp;L)</source>
        <translation>&amp;Left margin</translation>
    </message>
    <message>
        <source>右余白(&amp;R)</source>
        <translation>&amp;Right margin</translation>
    </message>
    <message>
        <source>上余白(&amp;T)</source>
        <translation>&amp;Top margin</translation>
    </message>
    <message>
        <source>下余白(&amp;B)</source>
        <translation>&amp;Bottom margin</translation>
    </message>
    <message>
        <source>範囲確認</source>
        <translation>Check the area</translation>
    </message>
    <message>
        <source>ヘッダ表示項目</source>
        <translation>Header shows</translation>
    </message>
    <message>
        <source>非表示(&amp;U)</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>データ名(&amp;D)</source>
        <translation>&amp;Data name</translation>
    </message>
    <message>
        <source>クリップ名(&amp;C)</source>
        <translation>Clip na&amp;me</translation>
    </message>
    <message>
        <source>サイズ(&amp;S)</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>コメント(&amp;M)</source>
        <translation>Comm&amp;ent</translation>
    </message>
    <message>
        <source>ヒント表示項目(&amp;H)</source>
        <translation>&amp;Hint shows</translation>
    </message>
    <message>
        <source>非表示</source>
        <translation>None</translation>
    </message>
    <message>
        <source>データ名</source>
        <translation>Data name</translation>
    </message>
    <message>
        <source>クリップ名</source>
        <translation>Clip name</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>グリッド</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>グリッド間隔(&amp;G)</source>
        <translation>&amp;Grid spacing</translation>
    </message>
    <message>
        <source>クリップ左上をグリッドに合わせる(&amp;J)</source>
        <translation>Sna&amp;p clips to the grid</translation>
    </message>
    <message>
        <source>自動保存</source>
        <translation>Autosave</translation>
    </message>
    <message>
        <source>自動保存間隔[min] (&amp;W)</source>
        <translation>Autosave &amp;interval [min]</translation>
    </message>
    <message>
        <source>自動保存を行う(&amp;M)</source>
        <translation>Save a&amp;utomatically</translation>
    </message>
    <message>
        <source>仮想デスクトップ(&amp;V)</source>
        <translation>&amp;Virtual desktop</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>仮想デスクトップを利用する</source>
        <translation>Use a virtual desktop</translation>
    </message>
    <message>
        <source>頁設定(&amp;S)</source>
        <translation>Page &amp;settings</translation>
    </message>
    <message>
        <source>タイトル(&amp;H)</source>
        <translation>T&amp;itle</translation>
    </message>
    <message>
        <source>壁紙(&amp;W)</source>
        <translation>Wall&amp;paper</translation>
    </message>
    <message>
        <source>参照(&amp;R)</source>
        <translation>B&amp;rowse…</translation>
    </message>
    <message>
        <source>表示位置(&amp;D)</source>
        <translation>&amp;Display</translation>
    </message>
    <message>
        <source>全体(&amp;T)</source>
        <translation>&amp;Tiled</translation>
    </message>
    <message>
        <source>中央(&amp;C)</source>
        <translation>Ce&amp;ntered</translation>
    </message>
    <message>
        <source>了解(&amp;Y)</source>
        <translation>&amp;Keep</translation>
    </message>
    <message>
        <source>取消(&amp;N)</source>
        <translation>Re&amp;vert</translation>
    </message>
    <message>
        <source>確認(&amp;V)</source>
        <translation>Previe&amp;w</translation>
    </message>
    <message>
        <source>全般２</source>
        <translation>General 2</translation>
    </message>
    <message>
        <source>表示頁(&amp;P)</source>
        <translation>Page s&amp;hown</translation>
    </message>
    <message>
        <source>頁タイトルを常に表示する</source>
        <translation>Always show the page title</translation>
    </message>
    <message>
        <source>クリップタブ(&amp;T)</source>
        <translation>Clip ta&amp;bs</translation>
    </message>
    <message>
        <source>右タブ[選択]幅</source>
        <translation>Right tab [selection] width</translation>
    </message>
    <message>
        <source>色変更</source>
        <translation>Change color</translation>
    </message>
    <message>
        <source>左タブ[Group]幅</source>
        <translation>Left tab [group] width</translation>
    </message>
    <message>
        <source>デスクトップのダブルクリックで最小化する</source>
        <translation>Minimize on a double click on the desktop</translation>
    </message>
    <message>
        <source>タスクバー上にアイコンを表示しない</source>
        <translation>Don&apos;t show an icon on the taskbar</translation>
    </message>
    <message>
        <source>ログイン時に起動する(&amp;A)</source>
        <translation>Start at &amp;login</translation>
    </message>
    <message>
        <source>頁設定編集(&amp;E)</source>
        <translation>&amp;Edit page settings</translation>
    </message>
    <message>
        <source>全般３</source>
        <translation>General 3</translation>
    </message>
    <message>
        <source>非対応ファイルドロップ時の処理</source>
        <translation>Dropped files no clip takes</translation>
    </message>
    <message>
        <source>ラベル表示</source>
        <translation>Show as a label</translation>
    </message>
    <message>
        <source>ファイルに出力</source>
        <translation>Write to a file</translation>
    </message>
    <message>
        <source>出力ファイル設定</source>
        <translation>Output file</translation>
    </message>
    <message>
        <source>ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>新規作成時のデフォルト値</source>
        <translation>Defaults for new clips</translation>
    </message>
    <message>
        <source>横幅(&amp;W)</source>
        <translation>&amp;Width</translation>
    </message>
    <message>
        <source>高さ(&amp;H)</source>
        <translation>&amp;Height</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>フォント</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>境界線表示</source>
        <translation>Show a border</translation>
    </message>
    <message>
        <source>縮小表示時の設定</source>
        <translation>Shrunk view</translation>
    </message>
    <message>
        <source>横幅(&amp;1)</source>
        <translation>W&amp;idth</translation>
    </message>
    <message>
        <source>ダブルクリック時動作</source>
        <translation>Double click</translation>
    </message>
    <message>
        <source>通常表示／縮小表示切替(&amp;D)</source>
        <translation>&amp;Switch between normal and shrunk view</translation>
    </message>
    <message>
        <source>編集用アプリケーション起動(&amp;E)</source>
        <translation>Open in the &amp;editing program</translation>
    </message>
    <message>
        <source>編集用アプリケーション設定</source>
        <translation>Editing program</translation>
    </message>
    <message>
        <source>プログラム名(&amp;P)</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>サイズ変更用マージン</source>
        <translation>Margin for resizing</translation>
    </message>
    <message>
        <source>マージン値(&amp;M)</source>
        <translation>&amp;Margin</translation>
    </message>
    <message>
        <source>ラベル新規作成時のデフォルト値</source>
        <translation>Defaults for new labels</translation>
    </message>
    <message>
        <source>透過表示</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>フレーム幅</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>凸</source>
        <translation>Raised</translation>
    </message>
    <message>
        <source>凹</source>
        <translation>Sunken</translation>
    </message>
    <message>
        <source>書式１</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>左寄せ</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>中央</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>右寄せ</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>書式２</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>上寄せ</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>下寄せ</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>ラベルサイズ変更用マージン</source>
        <translation>Margin for resizing labels</translation>
    </message>
    <message>
        <source>リンク設定用ラベルのデフォルト値</source>
        <translation>Defaults for link labels</translation>
    </message>
    <message>
        <source>サイズ自動調整時のマージン</source>
        <translation>Margins when the size fits the text</translation>
    </message>
    <message>
        <source>左右余白</source>
        <translation>Left and right</translation>
    </message>
    <message>
        <source>上下余白</source>
        <translation>Top and bottom</translation>
    </message>
    <message>
        <source>貼り付け時の画像サイズ</source>
        <translation>Size of pasted pictures</translation>
    </message>
    <message>
        <source>原寸表示(&amp;O)</source>
        <translation>Act&amp;ual size</translation>
    </message>
    <message>
        <source>縮小表示(&amp;T)</source>
        <translation>Shrun&amp;k</translation>
    </message>
    <message>
        <source>横幅・高さ(&amp;W)</source>
        <translation>&amp;Width and height</translation>
    </message>
    <message>
        <source>オブジェクトサイズ(&amp;S)</source>
        <translation>Object &amp;size</translation>
    </message>
    <message>
        <source>等倍表示</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>クリップに収まるよう自動変更</source>
        <translation>Fit to the clip</translation>
    </message>
    <message>
        <source>OLEクライアント機能の活殺</source>
        <translation>Embedded objects</translation>
    </message>
    <message>
        <source>本機能を利用する(&amp;E)</source>
        <translation>&amp;Enable this feature</translation>
    </message>
    <message>
        <source>HTML機能の活殺</source>
        <translation>Web pages</translation>
    </message>
    <message>
        <source>前回表示項目を再現する(&amp;R)</source>
        <translation>&amp;Reopen the pages shown last time</translation>
    </message>
    <message>
        <source>ブックマーク出力時の処理</source>
        <translation>Sending a bookmark</translation>
    </message>
    <message>
        <source>属性データとしてクリップボードに出力</source>
        <translation>Copy to the clipboard as attributes</translation>
    </message>
    <message>
        <source>ブックマーク用ファイルに追加</source>
        <translation>Add to the bookmark file</translation>
    </message>
    <message>
        <source>ブックマーク用ファイル設定</source>
        <translation>Bookmark file</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit…</translation>
    </message>
    <message>
        <source>列数(&amp;C)</source>
        <translation>Co&amp;lumns</translation>
    </message>
    <message>
        <source>行数(&amp;R)</source>
        <translation>&amp;Rows</translation>
    </message>
    <message>
        <source>固定列数</source>
        <translation>Fixed columns</translation>
    </message>
    <message>
        <source>固定行数</source>
        <translation>Fixed rows</translation>
    </message>
    <message>
        <source>列幅</source>
        <translation>Column width</translation>
    </message>
    <message>
        <source>横方向スクロールバー表示</source>
        <translation>Show the horizontal scroll bar</translation>
    </message>
    <message>
        <source>縦方向スクロールバー表示</source>
        <translation>Show the vertical scroll bar</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>言語の変更は次の起動から有効になります。</source>
        <translation>The language changes at the next start.</translation>
    </message>
</context>
<context>
    <name>SettingsRules</name>
    <message>
        <source>%1 から %2 までの値を指定してください</source>
        <translation>Enter a value from %1 to %2</translation>
    </message>
    <message>
        <source>画面マージンが大きすぎます<byte value="xd"/>
表示範囲は %1x%2 以上必要です</source>
        <translation>The screen margins are too large<byte value="xd"/>
The board needs at least %1x%2</translation>
    </message>
    <message>
        <source>固定列数は列数より少なくしてください</source>
        <translation>Fixed columns must be fewer than the columns</translation>
    </message>
    <message>
        <source>固定行数は行数より少なくしてください</source>
        <translation>Fixed rows must be fewer than the rows</translation>
    </message>
    <message>
        <source>左余白 = %1</source>
        <translation>Left margin = %1</translation>
    </message>
    <message>
        <source>上余白 = %1</source>
        <translation>Top margin = %1</translation>
    </message>
    <message>
        <source>右余白 = %1</source>
        <translation>Right margin = %1</translation>
    </message>
    <message>
        <source>下余白 = %1</source>
        <translation>Bottom margin = %1</translation>
    </message>
    <message>
        <source>表示範囲 = %1x%2</source>
        <translation>Board area = %1x%2</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>デスクトップの掲示板</source>
        <translation>A pin board on the desktop</translation>
    </message>
    <message>
        <source>設定データ読込中</source>
        <translation>Reading the settings</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>このワークスペースでは別の Corkle が動いていますが、応答がありません。
%1</source>
        <translation>Another Corkle runs on this workspace but does not answer.
%1</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>表形式データではありません</source>
        <translation>The clipboard holds no table</translation>
    </message>
    <message>
        <source>データの一部が切り捨てられました</source>
        <translation>Part of the data was cut off</translation>
    </message>
</context>
<context>
    <name>TableRules</name>
    <message>
        <source>列数</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>行数</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>固定列数</source>
        <translation>Fixed columns</translation>
    </message>
    <message>
        <source>固定行数</source>
        <translation>Fixed rows</translation>
    </message>
    <message>
        <source>列幅</source>
        <translation>Column width</translation>
    </message>
    <message>
        <source>%1は %2 から %3 までの整数で指定してください</source>
        <translation>%1 must be a whole number from %2 to %3</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Corkle を元のサイズに戻す(&amp;R)</source>
        <translation>&amp;Restore Corkle</translation>
    </message>
    <message>
        <source>Corkle を終了する(&amp;X)</source>
        <translation>&amp;Quit Corkle</translation>
    </message>
</context>
<context>
    <name>WebHistory</name>
    <message>
        <source>これ以上後にデータはありません</source>
        <translation>There is nothing further back</translation>
    </message>
    <message>
        <source>これ以上先にデータはありません</source>
        <translation>There is nothing further forward</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>URL指定</source>
        <translation>Web address</translation>
    </message>
    <message>
        <source>次のアドレスを他のプログラムで開きますか？<byte value="xd"/>
%1</source>
        <translation>Open this address in another program?<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source> 読込中</source>
        <translation> loading</translation>
    </message>
    <message>
        <source><byte value="xd"/>
ボードを起動できません</source>
        <translation><byte value="xd"/>
The board cannot start</translation>
    </message>
    <message>
        <source>ファイル %1 に書き込めません</source>
        <translation>Cannot write the file %1</translation>
    </message>
    <message>
        <source>ファイルが他のプログラムで変更されているため保存しませんでした<byte value="xd"/>
</source>
        <translation>Not saved: another program changed the file<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>ファイル %1 を読み込めません (%2)</source>
        <translation>Cannot read the file %1 (%2)</translation>
    </message>
</context>
<context>
    <name>corkle::AboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Corkle</translation>
    </message>
    <message>
        <source>デスクトップの掲示板</source>
        <translation>A pin board on your desktop</translation>
    </message>
</context>
<context>
    <name>corkle::AlignmentDialog</name>
    <message>
        <source>クリップ位置合わせ設定画面</source>
        <translation>Align clips</translation>
    </message>
    <message>
        <source>左右方向の設定</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>左端揃え</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>中央揃え</source>
        <translation>Centers</translation>
    </message>
    <message>
        <source>右端揃え</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>横幅揃え</source>
        <translation>Widths</translation>
    </message>
    <message>
        <source>上下方向の設定</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>上端揃え</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>下端揃え</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>高さ揃え</source>
        <translation>Heights</translation>
    </message>
    <message>
        <source>ソート設定</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>左右方向</source>
        <translation>Left to right</translation>
    </message>
    <message>
        <source>上下方向</source>
        <translation>Top to bottom</translation>
    </message>
    <message>
        <source>クリップ間隔</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>種別</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>不変</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>整列</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>分配</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>クリップ
位置合わせ
設定画面</source>
        <translation>Align
clips</translation>
    </message>
</context>
<context>
    <name>corkle::AttributeCopyDialog</name>
    <message>
        <source>ファイル出力</source>
        <translation>To file…</translation>
    </message>
    <message>
        <source>ここに各属性の具体的な値が表示されます</source>
        <translation>Each attribute&apos;s value shows here</translation>
    </message>
    <message>
        <source>属性コピー
設定画面</source>
        <translation>Copy
attributes</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>左端</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>上端</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>枠属性</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>スクロールバー属性</source>
        <translation>Scroll bar</translation>
    </message>
    <message>
        <source>編集禁止属性</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>フォント</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>表示頁</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>リンク/プログラム名</source>
        <translation>Link/program</translation>
    </message>
    <message>
        <source>リンク/初期化ディレクトリ名</source>
        <translation>Link/working directory</translation>
    </message>
    <message>
        <source>リンク/引数など</source>
        <translation>Link/arguments</translation>
    </message>
    <message>
        <source>表示倍率(X)</source>
        <translation>Scale (X)</translation>
    </message>
    <message>
        <source>表示倍率(Y)</source>
        <translation>Scale (Y)</translation>
    </message>
    <message>
        <source>縦横比</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>アドレス</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>透過表示</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>書式設定</source>
        <translation>Text layout</translation>
    </message>
    <message>
        <source>データ</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>保存禁止</source>
        <translation>Write-protected</translation>
    </message>
    <message>
        <source>位置・サイズロック</source>
        <translation>Position and size lock</translation>
    </message>
    <message>
        <source>列・行数設定</source>
        <translation>Columns and rows</translation>
    </message>
    <message>
        <source>列幅設定</source>
        <translation>Column widths</translation>
    </message>
    <message>
        <source>スクロールバー</source>
        <translation>Scroll bars</translation>
    </message>
    <message>
        <source>リンク/検索設定</source>
        <translation>Link/lookup</translation>
    </message>
</context>
<context>
    <name>corkle::BookmarkEditorDialog</name>
    <message>
        <source>ブックマークファイル (*.CSV *.csv)</source>
        <translation>Bookmark files (*.CSV *.csv)</translation>
    </message>
    <message>
        <source>HTMLファイル (*.HTM *.HTML *.htm *.html)</source>
        <translation>HTML files (*.HTM *.HTML *.htm *.html)</translation>
    </message>
    <message>
        <source>インターネットショートカット (*.URL *.url)</source>
        <translation>Internet shortcuts (*.URL *.url)</translation>
    </message>
    <message>
        <source>ブックマーク編集画面</source>
        <translation>Edit bookmarks</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>新たにデータを追加</source>
        <translation>Add a new bookmark</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>選択しているデータを編集</source>
        <translation>Edit the selected bookmark</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>選択しているデータを削除</source>
        <translation>Delete the selected bookmark</translation>
    </message>
    <message>
        <source>(&amp;U)</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>１つ前に(上に)移動</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>(&amp;L)</source>
        <translation>Do&amp;wn</translation>
    </message>
    <message>
        <source>１つ後に(下に)移動</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>ブックマークファイルの読み込み</source>
        <translation>Open a bookmark file</translation>
    </message>
    <message>
        <source>参照(&amp;R)</source>
        <translation>&amp;Merge…</translation>
    </message>
    <message>
        <source>既存ブックマークファイルの内容を追加</source>
        <translation>Add the bookmarks of another file</translation>
    </message>
    <message>
        <source>取込(&amp;I)</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <source>インターネットショートカットの取り込み</source>
        <translation>Import Internet shortcuts</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>ブックマークファイルの保存</source>
        <translation>Save the bookmark file</translation>
    </message>
    <message>
        <source>名前を付けて保存</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>別の名前でブックマークを保存</source>
        <translation>Save the bookmarks under another name</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>この画面を閉じる</source>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>タイトル(&amp;T)</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <source>URL(&amp;U)</source>
        <translation>U&amp;RL</translation>
    </message>
    <message>
        <source>起動キー(&amp;K)</source>
        <translation>Launch &amp;key</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>反映(&amp;Y)</source>
        <translation>A&amp;pply</translation>
    </message>
    <message>
        <source>破棄(&amp;N)</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>%1 には読み込めなかった行があります。
保存するとその行は失われます。保存しますか?</source>
        <translation>Some lines of %1 could not be read.
Saving loses them. Save anyway?</translation>
    </message>
</context>
<context>
    <name>corkle::BookmarkSelectionDialog</name>
    <message>
        <source>ブックマーク選択画面</source>
        <translation>Choose a bookmark</translation>
    </message>
</context>
<context>
    <name>corkle::ClipChoiceDialog</name>
    <message>
        <source>作成クリップ選択</source>
        <translation>New clip from</translation>
    </message>
    <message>
        <source>テキストデータ(&amp;T)</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>画像１[&amp;Bitmap]</source>
        <translation>Picture 1 [&amp;Bitmap]</translation>
    </message>
    <message>
        <source>画像２[&amp;MetaFile]</source>
        <translation>Picture 2 [&amp;Metafile]</translation>
    </message>
    <message>
        <source>OLEオブジェクト(&amp;O)</source>
        <translation>&amp;OLE object</translation>
    </message>
    <message>
        <source>表形式データ(&amp;G)</source>
        <translation>Tab&amp;le</translation>
    </message>
    <message>
        <source>取消(&amp;N)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>corkle::ClipListDialog</name>
    <message>
        <source>クリップ選択画面</source>
        <translation>Choose a clip</translation>
    </message>
    <message>
        <source>全頁表示</source>
        <translation>All pages</translation>
    </message>
    <message>
        <source>クリップ
選択画面</source>
        <translation>Choose
a clip</translation>
    </message>
</context>
<context>
    <name>corkle::ClipPagesDialog</name>
    <message>
        <source>ページ設定</source>
        <translation>Pages of the clip</translation>
    </message>
    <message>
        <source>必ず１つは指定してください</source>
        <translation>Choose at least one page.</translation>
    </message>
    <message>
        <source>クリップ
表示頁
設定画面</source>
        <translation>Pages
the clip
shows on</translation>
    </message>
</context>
<context>
    <name>corkle::FindBar</name>
    <message>
        <source>%1 件 (先頭の %2 件)</source>
        <translation>%1 found (first %2 listed)</translation>
    </message>
    <message>
        <source>%1 件</source>
        <translation>%1 found</translation>
    </message>
</context>
<context>
    <name>corkle::FontColorDialog</name>
    <message>
        <source>フォント</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>文字色(&amp;C)...</source>
        <translation>Text &amp;color…</translation>
    </message>
    <message>
        <source>文字色</source>
        <translation>Text color</translation>
    </message>
</context>
<context>
    <name>corkle::GroupCopyDialog</name>
    <message>
        <source>Memoクリップ</source>
        <translation>Memo clips</translation>
    </message>
    <message>
        <source>Labelクリップ</source>
        <translation>Label clips</translation>
    </message>
    <message>
        <source>Imageクリップ</source>
        <translation>Image clips</translation>
    </message>
    <message>
        <source>OLEクリップ</source>
        <translation>OLE clips</translation>
    </message>
    <message>
        <source>HTMLクリップ</source>
        <translation>HTML clips</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>データ名</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>コピー内容選択画面</source>
        <translation>What to copy</translation>
    </message>
    <message>
        <source>出力項目指定</source>
        <translation>Copy these</translation>
    </message>
    <message>
        <source>クリップ単位の通し番号</source>
        <translation>Number the clips</translation>
    </message>
    <message>
        <source>コピー内容
選択画面</source>
        <translation>What to
copy</translation>
    </message>
</context>
<context>
    <name>corkle::InsertObjectDialog</name>
    <message>
        <source>オブジェクトの挿入</source>
        <translation>Insert object</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>Create &amp;new</translation>
    </message>
    <message>
        <source>ファイルから作成(&amp;F)</source>
        <translation>Create from &amp;file</translation>
    </message>
    <message>
        <source>参照(&amp;B)...</source>
        <translation>&amp;Browse…</translation>
    </message>
    <message>
        <source>リンク(&amp;L)</source>
        <translation>&amp;Link</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ファイルから作成</source>
        <translation>Create from file</translation>
    </message>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>File not found.</translation>
    </message>
</context>
<context>
    <name>corkle::LabelTextEditor</name>
    <message>
        <source>ラベル用データ編集画面</source>
        <translation>Edit label text</translation>
    </message>
    <message>
        <source>ラベル用データ
編集画面</source>
        <translation>Label text
editor</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>corkle::LinkSettingsDialog</name>
    <message>
        <source>リンク設定</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>リンクファイル／プログラム名(&amp;F)</source>
        <translation>&amp;File or program</translation>
    </message>
    <message>
        <source>初期化ディレクトリ名(&amp;D)</source>
        <translation>Working &amp;directory</translation>
    </message>
    <message>
        <source>引数など(&amp;C)</source>
        <translation>&amp;Arguments</translation>
    </message>
    <message>
        <source>参照(&amp;R)</source>
        <translation>&amp;Browse…</translation>
    </message>
    <message>
        <source>了解(&amp;Y)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;N)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>corkle::MarginCheckWindow</name>
    <message>
        <source>マージン確認画面</source>
        <translation>Check the margins</translation>
    </message>
    <message>
        <source>了解(&amp;Y)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;N)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>corkle::PageJumpDialog</name>
    <message>
        <source>頁を指定して移動</source>
        <translation>Jump to page</translation>
    </message>
    <message>
        <source>頁移動
設定画面</source>
        <translation>Jump to
page</translation>
    </message>
</context>
<context>
    <name>corkle::PasteObjectDialog</name>
    <message>
        <source>形式を選択して貼り付け</source>
        <translation>Paste special</translation>
    </message>
    <message>
        <source>貼り付け元: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>リンク貼り付け(&amp;L)</source>
        <translation>Paste &amp;link</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>File not found.</translation>
    </message>
</context>
<context>
    <name>corkle::RestoreDialog</name>
    <message>
        <source>削除クリップ一覧画面</source>
        <translation>Closed clips</translation>
    </message>
    <message>
        <source>復活(&amp;Y)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>削除クリップ
一覧画面</source>
        <translation>Closed
clips</translation>
    </message>
</context>
<context>
    <name>corkle::SaveHistoryDialog</name>
    <message>
        <source>保存履歴</source>
        <translation>Save history</translation>
    </message>
    <message>
        <source>復元</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最初の履歴</source>
        <translation>First version kept</translation>
    </message>
    <message>
        <source>クリップの変更なし</source>
        <translation>No clip changed</translation>
    </message>
    <message>
        <source>%1  %2  クリップ %3  %4</source>
        <translation>%1  %2  clips: %3  %4</translation>
    </message>
</context>
<context>
    <name>corkle::SettingsDialog</name>
    <message>
        <source>Corkle 設定画面</source>
        <translation>Corkle settings</translation>
    </message>
    <message>
        <source>了解(&amp;Y)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;N)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>反映(&amp;A)</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp);;すべてのファイル (*)</source>
        <translation>Bitmaps (*.bmp);;All files (*)</translation>
    </message>
    <message>
        <source>編集用アプリケーション設定</source>
        <translation>Editing program</translation>
    </message>
    <message>
        <source>実行可能ファイル (*.exe *.com *.pif);;すべてのファイル (*)</source>
        <translation>Programs (*.exe *.com *.pif);;All files (*)</translation>
    </message>
</context>
<context>
    <name>corkle::ShortcutDialog</name>
    <message>
        <source>ショートカット設定</source>
        <translation>Keyboard shortcut</translation>
    </message>
    <message>
        <source>設定なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>キーボート
ショートカット
設定画面</source>
        <translation>Keyboard
shortcut</translation>
    </message>
</context>
<context>
    <name>corkle::SmallDialog</name>
    <message>
        <source>了解(&amp;Y)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;N)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>corkle::TableSettingsDialog</name>
    <message>
        <source>テーブル設定画面</source>
        <translation>Table settings</translation>
    </message>
    <message>
        <source>列数(&amp;C)</source>
        <translation>Col&amp;umns</translation>
    </message>
    <message>
        <source>行数(&amp;R)</source>
        <translation>&amp;Rows</translation>
    </message>
    <message>
        <source>固定列数</source>
        <translation>Fixed columns</translation>
    </message>
    <message>
        <source>固定行数</source>
        <translation>Fixed rows</translation>
    </message>
    <message>
        <source>横方向表示</source>
        <translation>Horizontal scroll bar</translation>
    </message>
    <message>
        <source>縦方向表示</source>
        <translation>Vertical scroll bar</translation>
    </message>
    <message>
        <source>列幅</source>
        <translation>Column width</translation>
    </message>
    <message>
        <source>自動設定</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>任意設定</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>列幅固定</source>
        <translation>Fixed width</translation>
    </message>
    <message>
        <source>リンク設定(&amp;L)</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>クリップ単位で指定</source>
        <translation>Per clip</translation>
    </message>
    <message>
        <source>行単位で指定</source>
        <translation>Per row</translation>
    </message>
    <message>
        <source>リンクファイル指定列</source>
        <translation>File column</translation>
    </message>
    <message>
        <source>ディレクトリ名指定列</source>
        <translation>Folder column</translation>
    </message>
    <message>
        <source>引数指定列</source>
        <translation>Argument column</translation>
    </message>
    <message>
        <source>前方一致検索列</source>
        <translation>Search column</translation>
    </message>
    <message>
        <source>テーブル
設定画面</source>
        <translation>Table
settings</translation>
    </message>
</context>
<context>
    <name>corkle::WebAddressDialog</name>
    <message>
        <source>URL指定画面</source>
        <translation>Open address</translation>
    </message>
</context>
<context>
    <name>corkle::WebHistoryDialog</name>
    <message>
        <source>HTML履歴表示</source>
        <translation>Page history</translation>
    </message>
    <message>
        <source>HTML履歴
選択画面</source>
        <translation>Page
history</translation>
    </message>
</context>
</TS>
