#pragma once
// Finding text anywhere on the board: in what the clips show and hold, and
// in the page titles. Matching ignores case and the difference between
// full-width and half-width forms; every match knows where it lies in the
// original text, so that a view can select exactly what was found.

#include "Board.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <vector>

namespace corkle {

// A text with compatibility forms and case folded away, and for every
// folded unit the stretch of the original text it came from.
struct FoldedText {
  QString folded;
  std::vector<int> from; // per folded unit: where its piece of the original starts
  std::vector<int> to;   // and where it ends
  // The stretch of the original covered by folded units [start, start + length).
  std::pair<int, int> originalSpan(int start, int length) const;
};
FoldedText foldForSearch(const QString &text);

// Where on a clip (or a page) a match lies.
enum class SearchField {
  Text, // a memo's or a label's text
  Cell, // a table cell
  Comment,
  WebTitle,     // the title of the page a web clip shows
  WebAddress,   // its address
  Program,      // the link's program
  Arguments,    // the link's arguments
  DocumentName, // an embedded document's name
  PageTitle,
};

struct SearchMatch {
  QString clip; // empty for a page title
  int page = 0; // 0-based: the page the match is shown on
  SearchField field = SearchField::Text;
  int row = -1, column = -1; // a table cell's, 0-based
  int start = 0, length = 0; // in the field's original text
  QString context;           // the line around the match
  bool operator==(const SearchMatch &) const = default;
};

struct SearchResult {
  QList<SearchMatch> matches; // page by page, each page's title first, then its clips in walk order
  int total = 0;              // all matches, also those beyond the limit
};

// Searches one board. The folded texts of each clip are kept between
// searches and made again when the clip's texts change.
class BoardSearch : public QObject {
  Q_OBJECT
public:
  explicit BoardSearch(const BoardModel &board, QObject *parent = nullptr);
  // The matches of the query; at most `limit` are returned (negative: all).
  SearchResult find(const QString &query, int limit = -1);
  // Folds every clip's texts now, so that the first keystroke finds them ready.
  void prepare();

private:
  struct Field {
    SearchField field;
    int row = -1, column = -1;
    QString source;
    FoldedText text;
  };
  const std::vector<Field> &fieldsOf(const ClipRecord &clip);

  const BoardModel &m_board;
  QHash<const ClipRecord *, std::vector<Field>> m_cache;
  std::array<std::vector<Field>, kPageCount> m_pageTitles;
};

// The page a clip's matches are shown on: the first of its pages.
int firstPageOf(int mask);

} // namespace corkle
