/*
 * Connects label records on the board to their widgets and commands. Each label gets a LabelView
 * that draws it and a LabelBevel frame stacked on top that takes its mouse input; applyRecord
 * pushes the record's fields into both after any change. Menu commands look up the board's current
 * label when they fire, change the LabelRecord, and then call announceChanged with a ClipChange
 * mask so the board refreshes what depends on it. Text editing opens a LabelTextEditor laid over
 * the label and copies the editor's final position, size and text back into the record.
 */
#include "LabelController.h"

#include "BoardInput.h"
#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipEditors.h"
#include "ClipInput.h"
#include "ClipSizing.h"
#include "ClipViews.h"
#include "FileCommands.h"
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

#include <QColorDialog>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPlainTextEdit>

namespace corkle {

using namespace clipcommands;

// Resolves the board's current label. The cmd wrapper in buildMenus treats a null result as
// nothing to act on.
LabelRecord *LabelController::current() const {
  return board().clipAs<LabelRecord>(board().currentOf(ClipKind::Label));
}

void LabelController::buildMenus() {
  BoardParts &parts = m_parts;
  // The shared entries get the current label through this lambda, so they act on whichever label
  // is current when they fire, not when the menu is built.
  const SharedEntries shared(parts, clipMenuLayout(ClipKind::Label), [this] { return current(); });
  // cmd turns a per-label action into a menu callback that looks up the current label each time it
  // fires and does nothing when there is none.
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      if (LabelRecord *l = current()) f(*l);
    });
  };
  // Every style command ends here, so views and frames redraw through the board's Style change
  // notice rather than being touched directly.
  auto restyled = [&parts](LabelRecord &l) { parts.board->announceChanged(&l, ClipChange::Style); };
  // align, layout and raised are factories: each fixes one value into a command, so one factory
  // serves all three alignment, layout or frame entries.
  auto align = [cmd, restyled](LabelAlignment a) {
    return cmd([a, restyled](LabelRecord &l) {
      l.alignment = a;
      restyled(l);
    });
  };
  auto layout = [cmd, restyled](LabelLayout a) {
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
      shared.title(),
      MenuEntry::separator(),
      shared.open([&parts](const QString &preset) { return fileDialog(parts.window, false, preset, 1); }),
      shared.close(),
      shared.reload(),
      shared.save(),
      shared.saveAs(1),
      shared.saveLocal(),
      shared.saveProhibited(),
      MenuEntry::separator(),
      shared.attributeLoad(),
      shared.item(ClipCommand::ConvertToMemo,
                  cmd([&parts](LabelRecord &l) { convertLabelToMemo(parts, l); })),
      shared.editElsewhere({}),
      shared.item(ClipCommand::EditText, cmd([this](LabelRecord &l) { editText(l); })),
      MenuEntry::separator(),
      shared.copyText(),
      shared.pasteText(),
      shared.attributeCopy(),
      shared.attributePaste(),
      MenuEntry::separator(),
      shared.bringToFront(),
      shared.sendToBack(),
      shared.lock(),
      shared.item(ClipCommand::AutoSize, cmd([this](LabelRecord &l) { autoSize(l); })),
      MenuEntry::separator(),
      shared.runLink(),
      shared.linkSettings(),
      shared.pages(),
      shared.item(ClipCommand::Transparent, cmd([restyled](LabelRecord &l) {
                    // A transparent label also loses its frame's solid colour, because applyRecord
                    // passes the inverse of this flag to setMonoColor.
                    l.transparent = !l.transparent;
                    restyled(l);
                  })),
      shared.backgroundColour(ClipChange::Style),
      shared.item(ClipCommand::Font, cmd([&parts, restyled](LabelRecord &l) {
                    // The label is only announced as restyled when chooseFont reports that the
                    // font was changed.
                    if (chooseFont(parts.window, l.font)) restyled(l);
                  })),
      MenuEntry::separator(),
      shared.item(ClipCommand::AlignLeft, align(LabelAlignment::Left)),
      shared.item(ClipCommand::AlignCentre, align(LabelAlignment::Centre)),
      shared.item(ClipCommand::AlignRight, align(LabelAlignment::Right)),
      MenuEntry::separator(),
      shared.item(ClipCommand::LayoutTop, layout(LabelLayout::Top)),
      shared.item(ClipCommand::LayoutMiddle, layout(LabelLayout::Middle)),
      shared.item(ClipCommand::LayoutBottom, layout(LabelLayout::Bottom)),
      MenuEntry::separator(),
      shared.item(ClipCommand::Raised, raised(true)),
      shared.item(ClipCommand::Sunken, raised(false)),
      shared.item(ClipCommand::FrameWidth, cmd([&parts, restyled](LabelRecord &l) {
                    // The prompt starts from the current width. Cancel leaves it alone, a
                    // non-integer shows an error, and a negative number is silently ignored. Zero
                    // is accepted, and the bevel then paints nothing.
                    bool ok = false;
                    const QString answer = QInputDialog::getText(
                        parts.window, QCoreApplication::translate("Label", "フレーム幅"),
                        QCoreApplication::translate("Label", "値を入力して下さい"), QLineEdit::Normal,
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
                  })),
      MenuEntry::separator(),
      shared.comment(),
      shared.storeDefaults(),
      shared.loadDefaults(ClipChange::Geometry | ClipChange::Style),
      shared.shortcut(),
      MenuEntry::separator(),
      shared.mainMenu(),
  };
  // buildMenu fills m_actions, and actions() hands that registry out, so it must be built before
  // anything asks for it.
  m_menu = buildMenu(parts.window, clipMenuLayout(ClipKind::Label), entries, m_actions);
  // Decides which actions carry check marks from the menu state of a freshly made LabelRecord(0).
  markCheckable(m_actions, menuStateFor(LabelRecord(0)));
}

ClipViewParts LabelController::createView(ClipRecord &clip) {
  // The controller is chosen by clip kind, so the record is taken to be a label without a check.
  auto *label = static_cast<LabelRecord *>(&clip);
  auto *view = new LabelView(m_parts.window, label);
  // The frame is created after the view, so Qt stacks it above the view as a later sibling.
  auto *frame = new LabelBevel(m_parts.window, label->name());
  // The frame lies over its label and takes its mouse.
  auto *input = new ClipInput(m_parts.input, frame, frame, label->name());
  // A press may change what the label shows, so the frame rereads what lies beneath it on its next
  // paint.
  input->beforePress = [frame](const QMouseEvent &) { frame->invalidateBeneath(); };
  input->openMenuOnRightClick();
  return {view, frame};
}

void LabelController::applyRecord(ClipRecord &clip, const ClipViewParts &view) {
  auto &label = static_cast<LabelRecord &>(clip);
  // The setters below return early when a value is unchanged. The final invalidateBeneath makes
  // the frame reshade the newly drawn label even then.
  static_cast<LabelView *>(view.view)->applyRecord();
  auto *frame = static_cast<LabelBevel *>(view.cover);
  frame->setRaised(label.raised);
  frame->setBevelWidth(label.bevelWidth);
  frame->setMonoColor(!label.transparent);
  frame->invalidateBeneath();
}

// The flag is not used. A label always starts empty.
void LabelController::newClip(bool) {
  LabelRecord *l = addLabelClip(board());
  showNewClip(m_parts, *l);
}

bool LabelController::openFile(ClipRecord &clip, const QString &path) {
  auto &label = static_cast<LabelRecord &>(clip);
  QString text;
  TextFileFormat format;
  // If the file cannot be read, the record is left untouched and false is returned.
  if (!readOpenedTextFile(m_parts, path, &text, &format)) return false;
  label.text = text;
  label.format = format;
  label.link = path;
  label.markDataRead();
  board().announceChanged(&label, ClipChange::Content | ClipChange::Link);
  return true;
}

// A label is a launcher button: a double-click always runs its link.
void LabelController::doubleClick(ClipRecord &clip) {
  runClipLink(m_parts, clip);
}

bool LabelController::clipKey(ClipRecord &clip, ClipKey key) {
  // Only Enter is handled here. Every other key goes to the base controller.
  if (key != ClipKey::Enter) return ClipController::clipKey(clip, key);
  editText(static_cast<LabelRecord &>(clip));
  return true;
}

void LabelController::autoSize(LabelRecord &label) {
  const QFontMetrics fm(toQFont(label.font));
  // Measures the text in a box of 100000 by 100000 pixels, so lines break only at newlines. For
  // "ab\ncd" the extent is two line heights tall and as wide as the wider line.
  const QRect extent = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, label.text);
  // The view must stop wrapping too, or the drawn text would break differently from the text just
  // measured.
  if (auto *v = m_parts.views->viewAs<LabelView>(label.name())) v->wordWrap = false;
  fitLabelToText(label, extent.size(), fm.height(), board().settings.labelDefault);
  board().announceChanged(&label, ClipChange::Geometry | ClipChange::Style);
}

void LabelController::editText(LabelRecord &label) {
  QWidget *surface = m_parts.window;
  LabelTextEditor form(surface);
  markAsClipEditor(&form, label.name());
  // The editor covers the label with 4 pixels to spare on each side and 40 more below for its
  // button strip. A label at (100,50) of 200×30 gives an editor at the surface's offset plus
  // (96,46), sized 208×74.
  form.setGeometry(label.left - 4 + surface->x(), label.top - 4 + surface->y(), label.width + 8,
                   label.height + 44);
  form.memo()->setFont(toQFont(label.font));
  QPalette pal = form.memo()->palette();
  // The text colour is forced to black, whatever the label's font colour, presumably so it stays
  // readable on the editor's own background.
  pal.setColor(QPalette::Text, Qt::black);
  form.memo()->setPalette(pal);
  const QString opened = label.text;
  form.memo()->setPlainText(opened);
  // Escape and the close button both accept, so the result is not checked.
  form.exec();
  // This is the inverse of the mapping above, so moving or resizing the editor moves or resizes
  // the label.
  label.left = form.x() + 4 - surface->x();
  label.top = form.y() + 4 - surface->y();
  label.width = form.width() - 8;
  label.height = form.height() - 44;
  // Only a text the user changed makes the label's file worth writing again.
  if (const QString typed = typedText(form.memo()); typed != opened && typed != label.text) {
    label.text = typed;
    label.markDataChanged();
  }
  // Geometry and content are announced even when only the text, or nothing, changed.
  board().announceChanged(&label, ClipChange::Geometry | ClipChange::Content);
  m_parts.pages->selectClip(ClipStep::Last);
  focusClip(m_parts, label);
}

} // namespace corkle
