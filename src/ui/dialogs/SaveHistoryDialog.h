#pragma once
// "保存履歴": the generations the saves kept, newest first, each with its
// time, its number of clips and what changed since the one before, and a
// small picture of the chosen one's shown page. "復元" asks for the chosen
// generation to be put back.

#include "PlacedDialog.h"
#include "SaveHistory.h"

#include <memory>

class QListWidget;
class QPushButton;

namespace corkle {

class BoardModel;
class HistoryPreview;

class SaveHistoryDialog : public PlacedDialog {
  Q_OBJECT
public:
  SaveHistoryDialog(QWidget *parent, const SaveHistory &history, const ScreenInfo &screen);
  ~SaveHistoryDialog() override;
  QListWidget *list() const { return m_list; }
  QPushButton *restoreButton() const { return m_restore; }
  HistoryPreview *preview() const { return m_preview; }
  // The generation "復元" was pressed for; 0 before.
  int chosen() const { return m_chosen; }

private:
  void showPreview(int row);

  const SaveHistory &m_history;
  ScreenInfo m_screen;
  QList<Generation> m_generations; // newest first, as listed
  QListWidget *m_list;
  HistoryPreview *m_preview;
  QPushButton *m_restore;
  int m_chosen = 0;
};

// The shown page of a generation: each clip a rectangle with the first line
// of its text.
class HistoryPreview : public QWidget {
  Q_OBJECT
public:
  explicit HistoryPreview(QWidget *parent);
  ~HistoryPreview() override;
  // Reads the generation with the board's own loader into a board of its
  // own; the live board is not touched. Files linked from elsewhere in the
  // workspace folder are read from there.
  void show(const Generation &generation, const ScreenInfo &screen, const QString &workspaceDir);
  // The clips drawn, by name (for the tests).
  QStringList clipsShown() const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  std::unique_ptr<BoardModel> m_board;
};

} // namespace corkle
