/*
 * Test helpers that reach into a board window: a label's cover, the label controller, and a menu
 * found by its object name. Form is any handle that derefs to the window, such as a unique_ptr.
 */
#pragma once
// The board window's parts as the widget tests reach them.

#include "BoardInput.h"
#include "BoardOverlays.h"
#include "BoardScroller.h"
#include "BoardWindow.h"
#include "ClipController.h"
#include "ClipViews.h"
#include "LabelController.h"
#include "LabelView.h"
#include "Overlays.h"
#include "PageNavigator.h"
#include "PagedScrollBar.h"

#include <QMenu>
#include <memory>

template <class Form> corkle::LabelBevel *frameOf(const Form &form, const QString &label) {
  // The cast gives null when the label's cover is not a LabelBevel.
  return qobject_cast<corkle::LabelBevel *>(form->views().coverOf(label));
}

template <class Form> corkle::LabelController *labelController(const Form &form) {
  return static_cast<corkle::LabelController *>(form->controllers().of(corkle::ClipKind::Label));
}

template <class Form> QMenu *menuNamed(const Form &form, const char *name) {
  // The template keyword is needed because the type of form depends on Form.
  return form->template findChild<QMenu *>(QString::fromLatin1(name));
}
