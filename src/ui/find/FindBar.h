#pragma once
// The find bar: a borderless strip at the top of the board with the words
// to find and the list of what they match on every page. Enter or F3 goes
// to the next match, Shift+F3 (or Shift+Enter) back, Esc closes the bar and
// leaves the board where it went.

#include "BoardParts.h"
#include "BoardSearch.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QListWidget;

namespace corkle {

class FindBar : public QFrame {
  Q_OBJECT
public:
  explicit FindBar(BoardParts &parts);

  // Shows the bar with its words selected, ready to type over.
  void open();
  void closeBar();
  void showResult(SearchResult result);
  void refreshMatches();
  void goToNext();
  void goToPrevious();
  // Shows the match in the list's row `row`.
  void goTo(int row);

  QLineEdit *edit() const { return m_edit; }
  QListWidget *list() const { return m_list; }
  const SearchResult &result() const { return m_result; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void search();
  void showMatch(const SearchMatch &match);
  void selectFoundText(const SearchMatch &match);
  void place();
  void stayOnTop();
  QString rowText(const SearchMatch &match) const;

  BoardParts &m_parts;
  BoardSearch m_search;
  SearchResult m_result;
  int m_row = -1; // the match shown last
  // A board key (a page turn) was pressed while typing in the bar: the
  // keyboard comes back to the bar once the board has followed it.
  bool m_refocus = false;
  QLineEdit *m_edit;
  QListWidget *m_list;
  QLabel *m_count;
};

} // namespace corkle
