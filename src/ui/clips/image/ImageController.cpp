/*
 * Ties picture clips to the board. It fills an ImageRecord's bytes, type, link and size from a
 * file, the clipboard or a placeholder bitmap, resizes the record, builds its context menu and
 * makes its ImageView. Each change to a record ends in board().announceChanged, with ClipChange
 * flags for what moved; applyRecord and reloadContent then hand the record on to the view. Menu
 * commands look up current() when they run, so they act on whichever clip is current then and do
 * nothing when there is none. A picture that cannot be read falls back to the shipped Default.bmp
 * in the workspace directory.
 */
#include "ImageController.h"

#include "AttributeCommands.h"
#include "BoardInput.h"
#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipInput.h"
#include "ClipSizing.h"
#include "ClipViews.h"
#include "Clipboard.h"
#include "FileCommands.h"
#include "FileDialogs.h"
#include "FileLimits.h"
#include "ImageRules.h"
#include "ImageView.h"
#include "Interaction.h"
#include "Messages.h"
#include "Overlays.h"
#include "PageNavigator.h"
#include "SvgPicture.h"
#include "WholeNumbers.h"
#include "WorkspaceLocation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>

namespace corkle {

using namespace clipcommands;

namespace {
// Every caller decodes the file found here as BMP.
QString placeholderPath(const QString &workspace) {
  return shippedFile(workspace, QStringLiteral("Default.bmp"));
}

// A file beyond a picture file's size limit reads as one that cannot be read.
QByteArray readFile(const QString &path, bool *ok) {
  // Only FileRead::Read sets ok. On any other outcome callers go by ok or by a failed decode, not
  // by the returned bytes.
  QByteArray bytes;
  *ok = readFileUpTo(path, kBinaryDataFileLimit, &bytes) == FileRead::Read;
  return bytes;
}

bool clipboardHasPicture(const Clipboard &clipboard) {
  // A picture is present when the clipboard has a bitmap or a non-empty metafile; the Paste
  // command is gated on this same test.
  return clipboard.hasImage() || !clipboard.metafile(nullptr).isEmpty();
}
} // namespace

ImageRecord *ImageController::current() const {
  // May be null when no picture clip is current; every caller here checks before use.
  return board().clipAs<ImageRecord>(board().currentOf(ClipKind::Image));
}

bool ImageController::openFile(ClipRecord &clip, const QString &path) {
  // Precondition: clip must be an ImageRecord, since the cast is unchecked.
  auto &image = static_cast<ImageRecord &>(clip);
  const QString ext = QFileInfo(path).suffix().toUpper();
  // An unsupported extension stops before any read and leaves the record as it was. For example,
  // "notes.txt" gives the message and returns false. The extension is compared in upper case.
  if (!pictureExtensions().contains(ext)) {
    showMessage(m_parts.window,
                QCoreApplication::translate("Picture", "この形式の画像データには対応していません"));
    return false;
  }
  bool ok = false;
  QByteArray bytes = readFile(path, &ok);
  Picture pic = ok ? decodePicture(bytes, ext) : Picture();
  QString used = path;
  // Returns true only when the user's own file was decoded. If "a.png" is over the size limit or
  // cannot be decoded, the placeholder is loaded instead and link points at it. The clip still
  // changes, yet false is returned.
  if (pic.isNull()) {
    // A picture that cannot be read shows the placeholder.
    used = placeholderPath(m_parts.paths->dir);
    bytes = readFile(used, &ok);
    pic = decodePicture(bytes, QStringLiteral("BMP"));
  }
  image.pictureBytes = bytes;
  // The natural size is taken while pic still holds it; after the reset below it is gone.
  takeNaturalSize(image, pic.naturalSize);
  // Let this decoding go before the view decodes the picture again: both at
  // once could go beyond the pictures' shared memory.
  pic = Picture();
  image.link = used;
  // The type is worked out from the bytes with the extension as a hint. For the placeholder the
  // hint is BMP, not the user's extension.
  image.type = pictureTypeFor(bytes, used == path ? ext : QStringLiteral("BMP"));
  // The data counts as freshly read. Link is announced along with Geometry and Content because the
  // link may now name the placeholder.
  image.markDataRead();
  board().announceChanged(&image, ClipChange::Geometry | ClipChange::Content | ClipChange::Link);
  return used == path;
}

ClipRecord *ImageController::newClipFromFile(const QString &path) {
  // A file that is no picture of ours makes no clip.
  const QString ext = QFileInfo(path).suffix().toUpper();
  bool ok = false;
  // Everything is checked before a clip exists, so a bad file leaves no placeholder clip behind.
  // openFile then reads and decodes the good file a second time.
  const QByteArray bytes = pictureExtensions().contains(ext) ? readFile(path, &ok) : QByteArray();
  if (!ok || decodePicture(bytes, ext).isNull()) {
    showMessage(m_parts.window, QCoreApplication::translate("Picture", "ファイル %1 を開けません").arg(path));
    return nullptr;
  }
  // newClip(false) adds the placeholder clip without asking for a file; current() is expected to
  // find it afterwards.
  newClip(false);
  ImageRecord *img = current();
  if (!img) return nullptr;
  openFile(*img, path);
  // When the paste size setting is "Mini", a clip opened from a file starts reduced to the board's
  // tSize.
  if (board().settings.imageDefault.pasteSize == QLatin1String("Mini")) reduce(*img);
  return img;
}

void ImageController::reduce(ImageRecord &img) {
  // reducePictureClip reports whether anything changed; an unchanged clip announces nothing.
  if (!reducePictureClip(img, board().settings.tSize)) return;
  board().announceChanged(&img, ClipChange::Geometry | ClipChange::Style);
}

void ImageController::showNaturalSize(ImageRecord &img) {
  // The free function of the same name does the resizing; only a change is announced.
  if (!corkle::showNaturalSize(img)) return;
  board().announceChanged(&img, ClipChange::Geometry | ClipChange::Style);
}

void ImageController::editElsewhere(ImageRecord &img) {
  // The picture is handed over as its file stands: it may be the user's own.
  editClipElsewhere(m_parts, img, {}, board().settings.imageDefault.imageApp);
}

void ImageController::doubleClick(ClipRecord &clip) {
  auto &img = static_cast<ImageRecord &>(clip);
  // doubleClickAction picks the action from the record and the imageDbl setting. The toggle
  // compares the clip's current width and height with tSize: a clip already at reduced size goes
  // back to natural size, and any other clip is reduced.
  switch (doubleClickAction(img, board().settings.imageDefault.imageDbl)) {
  case DoubleClickAction::ToggleReducedSize:
    if (isReducedSize(QSize(img.width, img.height), board().settings.tSize))
      showNaturalSize(img);
    else
      reduce(img);
    break;
  case DoubleClickAction::EditElsewhere:
    editElsewhere(img);
    break;
  case DoubleClickAction::RunLink:
    runClipLink(m_parts, img);
    break;
  case DoubleClickAction::Nothing:
    break;
  }
}

void ImageController::dragReleased(ClipRecord &clip) {
  // Every picture of a group keeps its aspect, whichever clip was dragged.
  const QStringList names = board().groupMode ? board().groupMembers : QStringList{clip.name()};
  for (const QString &n : names) {
    if (auto *img = board().clipAs<ImageRecord>(n)) {
      keepPictureAspect(*img);
      board().announceChanged(img, ClipChange::Geometry);
    }
  }
}

void ImageController::paste(ImageRecord &img, bool metafileFirst) {
  const Clipboard &clipboard = *m_parts.clipboard;
  QString type;
  // The metafile is fetched first so its type is known. The bitmap wins when there is no metafile
  // or metafileFirst is false. With both a bitmap and an EMF on the clipboard, paste(img) stores
  // BMP and paste(img, true) keeps the EMF bytes.
  QByteArray bytes = clipboard.metafile(&type);
  if (clipboard.hasImage() && (bytes.isEmpty() || !metafileFirst)) {
    bytes = encodePicture(clipboard.image(), QStringLiteral("BMP"));
    type = QStringLiteral("BMP");
  } else if (type == QLatin1String("SVG")) {
    // No picture file of the board holds SVG: the drawing is kept as a bitmap.
    const QImage drawn = drawSvgPicture(bytes);
    // An SVG that does not draw leaves empty bytes, which end in the message below.
    bytes = drawn.isNull() ? QByteArray() : encodePicture(drawn, QStringLiteral("BMP"));
    type = QStringLiteral("BMP");
  }
  const Picture pic = bytes.isEmpty() ? Picture() : decodePicture(bytes, type);
  // Any failure returns here with the record untouched.
  if (pic.isNull()) {
    showMessage(m_parts.window, QCoreApplication::translate("Picture", "画像データではありません"));
    return;
  }
  img.pictureBytes = bytes;
  takeNaturalSize(img, pic.naturalSize);
  // A metafile keeps its own format; the size picks the name it is stored under.
  img.type = type == QLatin1String("BMP") ? type : QString::fromLatin1(pastedMetafileType(pic.naturalSize));
  // The bytes are marked as changed, unlike openFile's markDataRead, because they come from no
  // file.
  img.markDataChanged();
  // The "Mini" paste size setting applies to pastes as it does to clips opened from files.
  if (board().settings.imageDefault.pasteSize == QLatin1String("Mini")) reduce(img);
  board().announceChanged(&img, ClipChange::Geometry | ClipChange::Content);
  focusClip(m_parts, img);
}

void ImageController::buildMenus() {
  BoardParts &parts = m_parts;
  // SharedEntries builds the shared menu entries against the Image menu layout and reaches the
  // clip through current().
  const SharedEntries shared(parts, clipMenuLayout(ClipKind::Image), [this] { return current(); });
  // cmd defers the clip lookup: each command calls current() when triggered and does nothing when
  // no picture clip is current.
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      if (ImageRecord *i = current()) f(*i);
    });
  };
  const std::vector<MenuEntry> entries = {
      shared.title(),
      MenuEntry::separator(),
      shared.open([&parts](const QString &preset) { return pictureDialog(parts.window, false, preset); }),
      shared.close(),
      shared.reload([this, &parts](ClipRecord &i, const QString &path) {
        // A missing file leaves the picture as it is, without a word; one that
        // cannot be decoded shows the placeholder, under the clip's own binding.
        if (!QFileInfo::exists(path) || isForeignLocalDocPath(parts.paths->localDocDir(), path)) return false;
        openFile(i, path);
        return true;
      }),
      shared.save(),
      shared.item(ClipCommand::SaveAs, cmd([&parts](ImageRecord &i) {
                    // Unread data is refused before any dialog opens. The dialog is preset to the
                    // current link unless the clip is local, in which case it starts empty.
                    if (refusesUnreadData(parts, i)) return;
                    const QString path = pictureDialog(parts.window, true, i.isLocal() ? QString() : i.link);
                    if (path.isEmpty()) return;
                    const QString ext = QFileInfo(path).suffix().toUpper();
                    if (!pictureExtensions().contains(ext)) {
                      showMessage(parts.window, QCoreApplication::translate(
                                                    "Picture", "指定の画像フォーマットには対応していません"));
                      return;
                    }
                    // The picture is written in its own format; it keeps its bytes.
                    if (!writeClipFile(parts, i, path, i.pictureBytes)) return;
                    i.link = path;
                    i.type = ext;
                    parts.board->announceChanged(&i, ClipChange::Link);
                  })),
      shared.item(ClipCommand::SaveLocal, cmd([&parts](ImageRecord &i) {
                    if (refusesUnreadData(parts, i)) return;
                    // Only the binding and the changed flag are set here; this command writes
                    // nothing itself.
                    i.link = QStringLiteral("Local");
                    i.dataChanged = true;
                    parts.board->announceChanged(&i, ClipChange::Link);
                  })),
      shared.saveProhibited(),
      MenuEntry::separator(),
      shared.attributeLoad(),
      shared.item(ClipCommand::EditElsewhere, cmd([this](ImageRecord &i) { editElsewhere(i); })),
      MenuEntry::separator(),
      shared.item(ClipCommand::Copy, cmd([this](ImageRecord &i) {
                    // Undecodable bytes copy nothing. WMF and EMF go onto the clipboard twice: as
                    // the decoded image and as their raw bytes under the metafile MIME type.
                    const Picture pic = decodePicture(i.pictureBytes, i.type);
                    if (pic.isNull()) return;
                    Clipboard::Formats metafile;
                    if (i.type == QLatin1String("WMF") || i.type == QLatin1String("EMF"))
                      metafile.append({i.type == QLatin1String("EMF") ? QStringLiteral("image/x-emf")
                                                                      : QStringLiteral("image/x-wmf"),
                                       i.pictureBytes});
                    m_parts.clipboard->setImage(pic.image, metafile);
                  })),
      shared.item(ClipCommand::Paste, cmd([this](ImageRecord &i) {
                    // Without a picture on the clipboard the command does nothing.
                    if (clipboardHasPicture(*m_parts.clipboard)) paste(i);
                  })),
      shared.attributeCopy(),
      shared.attributePaste(),
      MenuEntry::separator(),
      shared.bringToFront(),
      shared.sendToBack(),
      shared.lock(),
      shared.item(ClipCommand::NaturalSize, cmd([this](ImageRecord &i) { showNaturalSize(i); })),
      shared.item(ClipCommand::Reduce, cmd([this](ImageRecord &i) { reduce(i); })),
      shared.item(ClipCommand::Zoom, cmd([&parts](ImageRecord &i) {
                    // Locked clips ignore this command. The dialog starts at the current percent.
                    // Entering "150" zooms to 150 percent, cancelling does nothing, and text that
                    // wholeNumberOf rejects shows the not-an-integer error.
                    if (i.isLocked()) return;
                    bool ok = false;
                    const QString answer = QInputDialog::getText(
                        parts.window, QCoreApplication::translate("Picture", "任意倍率"),
                        QCoreApplication::translate("Picture", "値を入力して下さい(単位:％)"),
                        QLineEdit::Normal, QString::number(currentZoomPercent(i)), &ok);
                    if (!ok) return;
                    const std::optional<int> percent = wholeNumberOf(answer);
                    if (!percent) {
                      showError(parts.window, notAnIntegerMessage(answer));
                      return;
                    }
                    zoomPictureClip(i, *percent);
                    parts.board->announceChanged(&i, ClipChange::Geometry | ClipChange::Style);
                  })),
      shared.item(ClipCommand::KeepAspect, cmd([&parts](ImageRecord &i) {
                    // The flag flips first, so keepPictureAspect sees the new value.
                    i.keepAspect = !i.keepAspect;
                    keepPictureAspect(i);
                    parts.board->announceChanged(&i, ClipChange::Geometry | ClipChange::Style);
                  })),
      MenuEntry::separator(),
      shared.runLink(),
      shared.linkSettings(),
      shared.pages(),
      shared.comment(),
      shared.shortcut(),
      MenuEntry::separator(),
      shared.mainMenu(),
  };
  // A fresh ImageRecord(0) is used only to learn which actions carry a check state.
  m_menu = buildMenu(parts.window, clipMenuLayout(ClipKind::Image), entries, m_actions);
  markCheckable(m_actions, menuStateFor(ImageRecord(0)));
}

ClipViewParts ImageController::createView(ClipRecord &clip) {
  auto *image = static_cast<ImageRecord *>(&clip);
  // The view is parented to the window and reads the record through a pointer, so the record must
  // outlive the view. The input handler is set to open the menu on right click.
  auto *view = new ImageView(m_parts.window, m_parts.paths->dir, image);
  (new ClipInput(m_parts.input, view, view, image->name()))->openMenuOnRightClick();
  return {view, nullptr};
}

void ImageController::applyRecord(ClipRecord &, const ClipViewParts &view) {
  // view.view must come from createView, because the cast is unchecked. The record argument goes
  // unused because the view keeps its own pointer.
  static_cast<ImageView *>(view.view)->applyRecord();
}

void ImageController::reloadContent(ClipRecord &, const ClipViewParts &view) {
  static_cast<ImageView *>(view.view)->reloadPicture();
}

// The new clip starts as the placeholder bitmap. If the placeholder does not decode, the clip
// keeps the size addPictureClip gave it but is still typed BMP.
void ImageController::newClip(bool fromFile) {
  ImageRecord *img = addPictureClip(board());
  bool ok = false;
  img->pictureBytes = readFile(placeholderPath(m_parts.paths->dir), &ok);
  const Picture pic = decodePicture(img->pictureBytes, QStringLiteral("BMP"));
  if (!pic.isNull()) takeNaturalSize(*img, pic.naturalSize);
  img->type = QStringLiteral("BMP");
  board().announceChanged(img, ClipChange::Content | ClipChange::Geometry);
  showNewClip(m_parts, *img);
  // Without fromFile, the placeholder clip is the result. With it, the user is asked for a file
  // through the shared open path with its attribute question, and selectClip(ClipStep::Last)
  // follows.
  if (!fromFile) return;
  // The clip's own "開く(&O)", with its attribute file question.
  if (ImageRecord *cur = current())
    openFileWithAttributes(m_parts, *cur, [this](const QString &preset) {
      return pictureDialog(m_parts.window, false, preset);
    });
  m_parts.pages->selectClip(ClipStep::Last);
}

} // namespace corkle
