// The picture clip's menu and commands: files, sizes, clipboard.
#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipSizing.h"
#include "FileDialogs.h"
#include "ImageRules.h"
#include "ImageView.h"
#include "Interaction.h"
#include "Launcher.h"
#include "Messages.h"
#include "Overlays.h"
#include "WholeNumbers.h"
#include "WorkspaceLocation.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <cmath>

namespace corkle {

namespace {
// The workspace's shipped bitmap serves new picture clips and stands in for files that cannot be
// decoded.
QString placeholderPath(const QString &workspace) {
  return shippedFile(workspace, QStringLiteral("Default.bmp"));
}

// ok reports whether the file opened, and an empty array comes back when it did not.
QByteArray readFile(const QString &path, bool *ok) {
  QFile f(path);
  *ok = f.open(QIODevice::ReadOnly);
  return *ok ? f.readAll() : QByteArray();
}

// A bitmap on the clipboard counts as a picture, and so does either metafile format.
bool clipboardHasPicture() {
  const QMimeData *data = QApplication::clipboard()->mimeData();
  return data && (data->hasImage() || data->hasFormat(QStringLiteral("image/x-emf")) ||
                  data->hasFormat(QStringLiteral("image/x-wmf")));
}
} // namespace

// The result is null when there is no current clip of the picture kind or the clip is not an
// ImageRecord.
ImageRecord *BoardWindow::currentImage() const {
  return dynamic_cast<ImageRecord *>(m_board.clip(m_board.currentOf(ClipKind::Image)));
}

// Returns true only when the chosen file itself was decoded. An unsupported extension shows a
// message and leaves the clip untouched. An undecodable file loads the placeholder instead, links
// to it, and returns false.
bool BoardWindow::loadPictureFile(ImageRecord *image, const QString &path) {
  const QString ext = QFileInfo(path).suffix().toUpper();
  bool loaded = false;
  // Extensions are compared in upper case, so "x.png" and "x.PNG" are treated alike.
  if (!pictureExtensions().contains(ext)) {
    showMessage(this, QStringLiteral("この形式の画像データには対応していません"));
  } else {
    bool ok = false;
    QByteArray bytes = readFile(path, &ok);
    Picture pic = ok ? decodePicture(bytes, ext) : Picture();
    QString used = path;
    if (pic.isNull()) {
      // A picture that cannot be read shows the placeholder.
      used = placeholderPath(m_paths.dir);
      bytes = readFile(used, &ok);
      pic = decodePicture(bytes, QStringLiteral("BMP"));
    }
    image->pictureBytes = bytes;
    takeNaturalSize(*image, pic.naturalSize);
    image->link = used;
    // The chosen extension decides the type only when the file itself was used; the placeholder is
    // typed as BMP.
    image->type = pictureTypeFor(bytes, used == path ? ext : QStringLiteral("BMP"));
    image->dataUnreadable = false;
    // takeNaturalSize resizes the clip, so the geometry change is announced along with the content
    // and link changes.
    m_board.announceChanged(image, ClipChange::Geometry | ClipChange::Content | ClipChange::Link);
    loaded = used == path;
  }
  return loaded;
}

void BoardWindow::reducePicture(ImageRecord *img) {
  if (!reducePictureClip(*img, m_board.settings.tSize)) return;
  m_board.announceChanged(img, ClipChange::Geometry | ClipChange::Style);
}

void BoardWindow::showPictureAtNaturalSize(ImageRecord *img) {
  if (!showNaturalSize(*img)) return;
  m_board.announceChanged(img, ClipChange::Geometry | ClipChange::Style);
}

void BoardWindow::imageDoubleClick(ImageRecord *img) {
  // A clip with a program or document to run ignores this double-click.
  if (!img->execFile.isEmpty() || !img->execDoc.isEmpty()) return; // the clip's link runs it
  const QString dbl = m_board.settings.imageDefault.imageDbl;
  // "Mini" toggles between reduced and natural size, and "Edit" fires the G2 edit action. Any
  // other setting does nothing.
  if (dbl == QLatin1String("Mini")) {
    // Whether the clip counts as reduced is judged against the board's tSize setting.
    if (isReducedSize(QSize(img->width, img->height), m_board.settings.tSize))
      showPictureAtNaturalSize(img);
    else
      reducePicture(img);
  } else if (dbl == QLatin1String("Edit")) {
    // The action is looked up by its id from buildPopupImage, and nothing happens if it is absent.
    if (QAction *a = m_imageActions.find("G2")) a->trigger();
  }
}

void BoardWindow::pastePicture(ImageRecord *img) {
  const QMimeData *data = QApplication::clipboard()->mimeData();
  QByteArray bytes;
  QString type;
  // A bitmap wins over a metafile when both are offered, and it is re-encoded as BMP.
  if (data && data->hasImage()) {
    const QImage pixels = qvariant_cast<QImage>(data->imageData());
    bytes = encodePicture(pixels, QStringLiteral("BMP"));
    type = QStringLiteral("BMP");
  } else if (data && (data->hasFormat(QStringLiteral("image/x-emf")) ||
                      data->hasFormat(QStringLiteral("image/x-wmf")))) {
    // EMF is preferred over WMF when the clipboard holds both.
    bytes = data->data(data->hasFormat(QStringLiteral("image/x-emf")) ? QStringLiteral("image/x-emf")
                                                                      : QStringLiteral("image/x-wmf"));
    type = data->hasFormat(QStringLiteral("image/x-emf")) ? QStringLiteral("EMF") : QStringLiteral("WMF");
  }
  // Empty bytes, including the case of no picture format at all, give a null picture and the
  // message below.
  const Picture pic = bytes.isEmpty() ? Picture() : decodePicture(bytes, type);
  if (pic.isNull()) {
    showMessage(this, QStringLiteral("画像データではありません"));
    return;
  }
  img->pictureBytes = bytes;
  takeNaturalSize(*img, pic.naturalSize);
  // A metafile keeps its own format; the size picks the name it is stored under.
  img->type = type == QLatin1String("BMP") ? type : QString::fromLatin1(pastedMetafileType(pic.naturalSize));
  img->dataUnreadable = false;
  // With pasteSize "Mini", the pasted picture is reduced first; reducePicture announces its own
  // change before the content change is announced.
  if (m_board.settings.imageDefault.pasteSize == QLatin1String("Mini")) reducePicture(img);
  m_board.announceChanged(img, ClipChange::Geometry | ClipChange::Content);
  // Focus returns to the selection panel's edit field when the panel is visible.
  if (m_selPanel->isVisible()) m_selPanel->selEdit()->setFocus();
}

void BoardWindow::buildPopupImage() {
  // Each menu handler runs only when the current clip is a picture, and does nothing otherwise.
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      if (ImageRecord *i = currentImage()) f(i);
    });
  };
  auto later = std::function<void()>();
  const std::vector<MenuEntry> entries = {
      {QStringLiteral("N36"),
       QStringLiteral("// 画像データ"),
       cmd([this](ImageRecord *i) { ClipCommands::ShowTitle(*this, *i); }),
       {},
       true},
      MenuEntry::separator(),
      {QStringLiteral("Open3"), QStringLiteral("開く(&O)"), cmd([this](ImageRecord *i) {
         // The dialog opens at a linked picture's file, and with no starting path for local data.
         const QString path = pictureDialog(this, false, i->isLocal() ? QString() : i->link);
         if (!path.isEmpty()) loadPictureFile(i, path);
       })},
      {QStringLiteral("Close3"), QStringLiteral("閉じる(&C)"),
       cmd([this](ImageRecord *i) { closeClip(i->name()); })},
      {QStringLiteral("N37"), QStringLiteral("再読み込み(&R)"), cmd([this](ImageRecord *i) {
         // loadPictureFile overwrites link with the file's path, so the local state is read first
         // and "Local" is restored after the reload.
         const bool local = i->isLocal();
         const QString path = dataFilePath(i);
         // A missing data file leaves the clip as it is.
         if (!QFileInfo::exists(path)) return;
         loadPictureFile(i, path);
         if (local) i->link = QStringLiteral("Local");
         m_board.announceChanged(i, ClipChange::Link);
       })},
      {QStringLiteral("Save1"), QStringLiteral("上書き保存(&S)"), cmd([this](ImageRecord *i) {
         // Only local data is written back to the clip's data file.
         if (!i->isLocal()) return; // a picture of the user's is never written
         QString error;
         if (!writeDataFile(dataFilePath(i), i->pictureBytes, &error)) showError(this, error);
       })},
      {QStringLiteral("SaveAs1"), QStringLiteral("名前を付けて保存(&A)"), cmd([this](ImageRecord *i) {
         const QString path = pictureDialog(this, true, i->isLocal() ? QString() : i->link);
         if (path.isEmpty()) return;
         const QString ext = QFileInfo(path).suffix().toUpper();
         // The extension is checked before anything is written, and the picture's bytes are then
         // written unchanged.
         if (!pictureExtensions().contains(ext)) {
           showMessage(this, QStringLiteral("指定の画像フォーマットには対応していません"));
           return;
         }
         // The picture is written in its own format; it keeps its bytes.
         QString error;
         if (!writeDataFile(path, i->pictureBytes, &error)) {
           showError(this, error);
           return;
         }
         // After a successful write, the clip becomes linked to the new file.
         i->link = path;
         i->type = ext;
         m_board.announceChanged(i, ClipChange::Link);
       })},
      {QStringLiteral("L3"), QStringLiteral("ローカルデータとして保存(&L)"), cmd([this](ImageRecord *i) {
         // The clip already holds its bytes, so marking it "Local" is all this command does.
         i->link = QStringLiteral("Local");
         m_board.announceChanged(i, ClipChange::Link);
       })},
      {QStringLiteral("K17"), QStringLiteral("保存禁止(&K)"), cmd([this](ImageRecord *i) {
         // Toggles the lowest bit of flag, then refreshes the menu so its check mark follows.
         i->flag ^= 1;
         prepareClipMenu(*i);
       })},
      MenuEntry::separator(),
      {QStringLiteral("P12"), QStringLiteral("属性データ読み込み(&P)"), later},
      {QStringLiteral("G2"), QStringLiteral("他のソフトで編集(&G)"), cmd([this](ImageRecord *i) {
         const QString path = dataFilePath(i);
         const QString app = m_board.settings.imageDefault.imageApp;
         // The configured program is used only if it is an existing file; otherwise the desktop
         // opens the data file.
         if (!app.isEmpty() && QFileInfo(app).isFile())
           m_services.launcher->startProgram(app, {path});
         else
           m_services.launcher->open(path, QString(), QString());
       })},
      MenuEntry::separator(),
      {QStringLiteral("KC2"), QStringLiteral("コピー(&C)"), cmd([](ImageRecord *i) {
         const Picture pic = decodePicture(i->pictureBytes, i->type);
         if (pic.isNull()) return;
         auto *data = new QMimeData;
         // A metafile also goes onto the clipboard as its raw bytes under its own MIME type, next
         // to the decoded image.
         if (i->type == QLatin1String("WMF") || i->type == QLatin1String("EMF"))
           data->setData(i->type == QLatin1String("EMF") ? QStringLiteral("image/x-emf")
                                                         : QStringLiteral("image/x-wmf"),
                         i->pictureBytes);
         data->setImageData(pic.image);
         QApplication::clipboard()->setMimeData(data);
       })},
      {QStringLiteral("Paste2"), QStringLiteral("貼り付け(&P)"), cmd([this](ImageRecord *i) {
         // Without a picture on the clipboard the command does nothing.
         if (clipboardHasPicture()) pastePicture(i);
       })},
      {QStringLiteral("R9"), QStringLiteral("属性コピー(&R)"), later},
      {QStringLiteral("Q5"), QStringLiteral("属性貼り付け(&Q)"), later},
      MenuEntry::separator(),
      {QStringLiteral("U4"), QStringLiteral("最も上へ(&U)"),
       cmd([this](ImageRecord *i) { ClipCommands::bringClipToFront(*this, *i); })},
      {QStringLiteral("L4"), QStringLiteral("最も下へ(&L)"),
       cmd([this](ImageRecord *i) { ClipCommands::sendClipToBack(*this, *i); })},
      {QStringLiteral("S8"), QStringLiteral("位置・サイズロック(&S)"),
       cmd([this](ImageRecord *i) { toggleLock(m_board, *i); })},
      {QStringLiteral("K4"), QStringLiteral("等倍表示(&E)"),
       cmd([this](ImageRecord *i) { showPictureAtNaturalSize(i); })},
      {QStringLiteral("K5"), QStringLiteral("縮小表示(&T)"),
       cmd([this](ImageRecord *i) { reducePicture(i); })},
      {QStringLiteral("K501"), QStringLiteral("任意倍率(&M)"), cmd([this](ImageRecord *i) {
         // A locked clip ignores a zoom request.
         if (i->isLocked()) return;
         bool ok = false;
         const QString answer = QInputDialog::getText(
             this, QStringLiteral("任意倍率"), QStringLiteral("値を入力して下さい(単位:％)"),
             QLineEdit::Normal, QString::number(currentZoomPercent(*i)), &ok);
         if (!ok) return;
         // An answer that is not a whole number shows an error and leaves the clip unchanged.
         const std::optional<int> percent = wholeNumberOf(answer);
         if (!percent) {
           showError(this, notAnIntegerMessage(answer));
           return;
         }
         zoomPictureClip(*i, *percent);
         m_board.announceChanged(i, ClipChange::Geometry | ClipChange::Style);
       })},
      {QStringLiteral("A1"), QStringLiteral("縦横比を保つ(&A)"), cmd([this](ImageRecord *i) {
         // Keep becomes Free, and any other value becomes Keep.
         i->aspect = i->aspect == QLatin1String("Keep") ? QStringLiteral("Free") : QStringLiteral("Keep");
         keepPictureAspect(*i);
         applyRecord(i);
         refreshClipTab(i->name());
       })},
      MenuEntry::separator(),
      {QStringLiteral("N38"), QStringLiteral("リンク実行(&G)"), later},
      {QStringLiteral("L9"), QStringLiteral("リンク設定(&L)"), later},
      ClipCommands::pagesEntry(*this, QStringLiteral("P9")),
      {QStringLiteral("C6"), QStringLiteral("コメント設定(&C)"),
       cmd([this](ImageRecord *i) { ClipCommands::editComment(*this, *i); })},
      {QStringLiteral("K10"), QStringLiteral("ショートカット設定(&K)"), later},
      MenuEntry::separator(),
      ClipCommands::mainMenuEntry(*this, QStringLiteral("M3")),
  };
  // The actions are registered in m_imageActions, which is where imageDoubleClick later finds
  // "G2".
  m_popupImage = buildMenu(this, QStringLiteral("PopupImage"), entries, m_imageActions, nullptr);
  markCheckable(m_imageActions, menuStateFor(ImageRecord(0)));
}

void BoardWindow::newPicture() {
  // A new clip starts with the placeholder bitmap. If the placeholder does not decode, the clip
  // keeps the size addPictureClip gave it.
  ImageRecord *img = addPictureClip(m_board);
  bool ok = false;
  img->pictureBytes = readFile(placeholderPath(m_paths.dir), &ok);
  const Picture pic = decodePicture(img->pictureBytes, QStringLiteral("BMP"));
  if (!pic.isNull()) takeNaturalSize(*img, pic.naturalSize);
  img->type = QStringLiteral("BMP");
  afterNewClip(img);
  refreshClipTab(img->name());
  m_selPanel->show();
}

void BoardWindow::newPictureFromFile() {
  // A placeholder clip is created first and the chosen file is loaded into it. Cancelling the
  // dialog leaves the placeholder, and the "L" selection happens in either case.
  newPicture();
  if (ImageRecord *img = currentImage()) {
    const QString path = pictureDialog(this, false, QString());
    if (!path.isEmpty()) loadPictureFile(img, path);
  }
  selectClip(QStringLiteral("L"));
}

} // namespace corkle
