#pragma once
// "Corkle 設定画面": the board's settings and the defaults of every clip
// kind, the page titles and wallpapers. Applying changes the board's
// settings at once; they reach the workspace file with the next save.

#include "BoardParts.h"
#include "SettingsPages.h"

#include "PlacedDialog.h"

class QKeyEvent;
class QPushButton;

namespace corkle {

class SettingsDialog : public PlacedDialog {
  Q_OBJECT
public:
  // `tab`: the tab shown when the dialog last closed.
  SettingsDialog(BoardParts &parts, int tab);
  // The tab shown now, to be shown again at the next opening.
  int currentPage() const;
  const SettingsControls &controls() const { return m_c; }
  QPushButton *okButton() const { return m_ok; }
  QPushButton *cancelButton() const { return m_cancel; }
  QPushButton *applyButton() const { return m_apply; }

  // "反映(&A)": false, with the message shown and nothing changed, when a
  // field holds no acceptable value.
  bool apply();

public Q_SLOTS:
  void accept() override;
  void reject() override;

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  // The colours and fonts chosen through their own dialogs, taken over
  // only when applied.
  struct WorkingStyles {
    ColorRef memoColor, labelColor, label2Color, tableColor, clipTabColor, groupTabColor;
    ClipFont memoFont, labelFont, label2Font, tableFont;
  };
  void connectButtons();
  void previewPage(int number);
  void fillPageGroup(int page);
  void editPage(bool editing);
  void storePage();
  void viewWallpaper();
  void checkMargins();
  void chooseColor(ColorRef &color);
  void chooseProgram(QLineEdit *field);
  void editBookmarks();

  BoardParts &m_parts;
  SettingsControls m_c;
  WorkingStyles m_styles;
  QPushButton *m_ok, *m_cancel, *m_apply;
};

} // namespace corkle
