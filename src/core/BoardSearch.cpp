/*
 * Turns texts into a folded form for matching: ASCII is lowered, and other characters are
 * NFKC-normalised and case-folded, keeping for every folded unit the stretch of the original it
 * came from. BoardSearch keeps the folded fields of each clip record, keyed by its address. An
 * entry is dropped on content, comment, link or edit changes, on closing, and on slotsReset, and
 * it is remade when a text is no longer shared. find groups the clips by their first page and
 * scans each page's title, then its clips in walk order.
 */
#include "BoardSearch.h"

#include <bit>

namespace corkle {

namespace {

char32_t codePointAt(const QString &text, qsizetype &i) {
  // Advances i past one code unit, or past two for a surrogate pair. A lone surrogate is returned
  // as it stands.
  const QChar c = text.at(i++);
  if (c.isHighSurrogate() && i < text.size() && text.at(i).isLowSurrogate())
    return QChar::surrogateToUcs4(c, text.at(i++));
  return c.unicode();
}

// A combining mark, or a half-width sound mark that decomposes to one: it
// belongs to the character before it ("ｶﾞ" folds to one "ガ").
bool joinsPrevious(char32_t cp) {
  if (QChar::combiningClass(cp) != 0) return true;
  if (QChar::decompositionTag(cp) == QChar::NoDecomposition) return false;
  const QString d = QChar::decomposition(cp);
  if (d.isEmpty()) return false;
  qsizetype i = 0;
  // Only the first code point of the decomposition decides.
  return QChar::combiningClass(codePointAt(d, i)) != 0;
}

void appendUnits(FoldedText &out, const QString &units, int from, int to) {
  // Every unit of the folded piece maps to the whole original stretch. E.g. "ｶﾞ" at 0..2 folds to
  // one "ガ" mapping to 0 and 2, so a match starting or ending inside a piece widens to the whole
  // piece.
  out.folded += units;
  for (qsizetype k = 0; k < units.size(); ++k) {
    out.from.push_back(from);
    out.to.push_back(to);
  }
}

void appendCodePoint(FoldedText &out, char32_t cp, int from, int to) {
  // A supplementary code point gives two units, both mapped to the same stretch.
  if (QChar::requiresSurrogates(cp)) {
    appendUnits(out, QString::fromUcs4(&cp, 1), from, to);
    return;
  }
  out.folded += QChar(static_cast<char16_t>(cp));
  out.from.push_back(from);
  out.to.push_back(to);
}

// Texts are shared, not copied, between a record and the cache: while a
// cached text still shares the record's, the record's text is unchanged.
bool sameText(const QString &a, const QString &b) {
  // This compares buffers, not contents: equal texts in separate buffers count as different, which
  // only costs a refold.
  return a.constData() == b.constData() && a.size() == b.size();
}

// Calls f(field, row, column, text) for every text of the clip a search reads.
template <class F> void visitTexts(const ClipRecord &c, F &&f) {
  auto link = [&] {
    f(SearchField::Comment, -1, -1, c.comment);
    f(SearchField::Program, -1, -1, c.execFile);
    f(SearchField::Arguments, -1, -1, c.execDoc);
  };
  // The order of calls is fixed for each kind; fieldsOf compares a cached list against it position
  // by position.
  switch (c.kind) {
  case ClipKind::Memo:
    f(SearchField::Text, -1, -1, static_cast<const MemoRecord &>(c).text);
    link();
    break;
  case ClipKind::Label:
    f(SearchField::Text, -1, -1, static_cast<const LabelRecord &>(c).text);
    link();
    break;
  case ClipKind::Image:
    link();
    break;
  case ClipKind::Table: {
    const auto &cells = static_cast<const TableRecord &>(c).cells;
    for (int r = 0; r < cells.size(); ++r)
      for (int col = 0; col < cells.at(r).size(); ++col)
        f(SearchField::Cell, r, col, cells.at(r).at(col));
    link();
    break;
  }
  case ClipKind::EmbeddedDoc:
    f(SearchField::DocumentName, -1, -1, static_cast<const EmbeddedDocRecord &>(c).object.name);
    f(SearchField::Comment, -1, -1, c.comment);
    break;
  case ClipKind::WebPage:
    // A web clip's comment is the title of the page it shows.
    f(SearchField::WebTitle, -1, -1, c.comment);
    f(SearchField::WebAddress, -1, -1, c.link);
    break;
  }
}

// The line around [start, start + length), shortened to a few words either side.
QString contextOf(const QString &text, int start, int length) {
  constexpr int kAround = 30;
  // lastIndexOf gives -1 when no newline comes before, so the line then starts at 0.
  int lineStart = start > 0 ? static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), start - 1)) + 1 : 0;
  int lineEnd = static_cast<int>(text.indexOf(QLatin1Char('\n'), start + length));
  if (lineEnd < 0) lineEnd = static_cast<int>(text.size());
  QString line;
  // E.g. a match at 100 on a line starting at 10: 90 exceeds 30, so the context starts at 70
  // behind an ellipsis. The end is cut the same way, 30 units after the match.
  if (start - lineStart > kAround) {
    lineStart = start - kAround;
    line += QStringLiteral("…");
  }
  const bool cutEnd = lineEnd - (start + length) > kAround;
  if (cutEnd) lineEnd = start + length + kAround;
  line += text.mid(lineStart, lineEnd - lineStart);
  if (cutEnd) line += QStringLiteral("…");
  line.replace(QLatin1Char('\t'), QLatin1Char(' '));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return line;
}

} // namespace

std::pair<int, int> FoldedText::originalSpan(int start, int length) const {
  // Returns the start and length in the original. An empty or out-of-range request gives {0, 0}.
  // E.g. folded "ガ" from "ｶﾞ": span (0, 1) gives {0, 2}.
  if (length <= 0 || start < 0 || start + length > static_cast<int>(from.size())) return {0, 0};
  const int begin = from[static_cast<size_t>(start)];
  return {begin, to[static_cast<size_t>(start + length - 1)] - begin};
}

FoldedText foldForSearch(const QString &text) {
  FoldedText out;
  out.folded.reserve(text.size());
  out.from.reserve(static_cast<size_t>(text.size()));
  out.to.reserve(static_cast<size_t>(text.size()));
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    const qsizetype start = i;
    const char32_t cp = codePointAt(text, i);
    bool alone = true;
    // Following code points that join the previous one are gathered into one piece. An ASCII code
    // point always ends the piece.
    while (i < n) {
      qsizetype j = i;
      const char32_t next = codePointAt(text, j);
      if (next < 0x80 || !joinsPrevious(next)) break;
      i = j;
      alone = false;
    }
    const int from = static_cast<int>(start), to = static_cast<int>(i);
    // Three paths: a lone ASCII character, where only A–Z change; a lone character with no
    // decomposition, case-folded by itself; otherwise the whole piece is normalised and folded,
    // and every resulting unit maps to the whole piece.
    if (alone && cp < 0x80) {
      appendCodePoint(out, cp >= 'A' && cp <= 'Z' ? cp + ('a' - 'A') : cp, from, to);
    } else if (alone && QChar::decompositionTag(cp) == QChar::NoDecomposition) {
      appendCodePoint(out, QChar::toCaseFolded(cp), from, to);
    } else {
      const QString piece = text.mid(start, i - start);
      appendUnits(out, piece.normalized(QString::NormalizationForm_KC).toCaseFolded(), from, to);
    }
  }
  return out;
}

int firstPageOf(int mask) {
  mask &= kPageMaskBits;
  // The lowest page bit, e.g. 0b1100 gives 2. A mask with no page bits gives -1.
  return mask ? std::countr_zero(static_cast<unsigned>(mask)) : -1;
}

BoardSearch::BoardSearch(const BoardModel &board, QObject *parent) : QObject(parent), m_board(board) {
  // Geometry, style, page and stacking changes keep the cache.
  connect(&board, &BoardModel::clipChanged, this, [this](ClipRecord *c, ClipChanges changes) {
    if (changes & (ClipChange::Content | ClipChange::Edited | ClipChange::Comment | ClipChange::Link))
      m_cache.remove(c);
  });
  connect(&board, &BoardModel::clipClosed, this, [this](ClipRecord *c) { m_cache.remove(c); });
  // Reset and adoption replace the records, so every entry keyed by a record address is dropped.
  connect(&board, &BoardModel::slotsReset, this, [this] { m_cache.clear(); });
}

const std::vector<BoardSearch::Field> &BoardSearch::fieldsOf(const ClipRecord &clip) {
  // A missing entry is inserted empty. Every kind visits at least one text, so the check below
  // then fails and the fields are built.
  std::vector<Field> &fields = m_cache[&clip];
  // Unannounced edits are caught too: a text no longer shared is made anew.
  size_t k = 0;
  bool current = true;
  visitTexts(clip, [&](SearchField field, int row, int column, const QString &text) {
    if (!current) return;
    current = k < fields.size() && fields[k].field == field && fields[k].row == row &&
              fields[k].column == column && sameText(fields[k].source, text);
    ++k;
  });
  // The cache is used only when every visited text matches by field, cell and shared buffer, and
  // the counts agree.
  if (current && k == fields.size()) return fields;
  fields.clear();
  visitTexts(clip, [&](SearchField field, int row, int column, const QString &text) {
    fields.push_back(Field{field, row, column, text, foldForSearch(text)});
  });
  return fields;
}

void BoardSearch::prepare() {
  for (ClipKind kind : kWalkOrder)
    for (int n = 1; n <= m_board.slotCount(kind); ++n)
      if (const ClipRecord *c = m_board.clipAt(kind, n); firstPageOf(c->layer) >= 0) fieldsOf(*c);
}

SearchResult BoardSearch::find(const QString &query, int limit) {
  SearchResult result;
  const QString wanted = foldForSearch(query).folded;
  // A query that folds to nothing gives no matches and a total of 0.
  if (wanted.isEmpty()) return result;

  std::array<std::vector<const ClipRecord *>, kPageCount> clipsByPage;
  for (ClipKind kind : kWalkOrder) {
    for (int n = 1; n <= m_board.slotCount(kind); ++n) {
      const ClipRecord *c = m_board.clipAt(kind, n);
      // Closed clips and unused web clips lie on no page.
      const int page = firstPageOf(c->layer);
      if (page >= 0) clipsByPage[static_cast<size_t>(page)].push_back(c);
    }
  }

  auto scan = [&](const std::vector<Field> &fields, const ClipRecord *clip, int page) {
    for (const Field &f : fields) {
      for (qsizetype at = f.text.folded.indexOf(wanted); at >= 0;
           at = f.text.folded.indexOf(wanted, at + wanted.size())) {
        ++result.total;
        // Matches past the limit are still counted in total; a limit of 0 gives the total alone.
        if (limit >= 0 && result.matches.size() >= limit) continue;
        const auto [start, length] =
            f.text.originalSpan(static_cast<int>(at), static_cast<int>(wanted.size()));
        SearchMatch m;
        if (clip) m.clip = clip->name();
        m.page = page;
        m.field = f.field;
        m.row = f.row;
        m.column = f.column;
        m.start = start;
        m.length = length;
        m.context = contextOf(f.source, start, length);
        result.matches << m;
      }
    }
  };

  for (int page = 0; page < kPageCount; ++page) {
    // Page titles are cached by page and refolded when the title text no longer shares the cached
    // buffer.
    std::vector<Field> &title = m_pageTitles[static_cast<size_t>(page)];
    const QString &text = m_board.settings.pages[static_cast<size_t>(page)].title;
    if (title.empty() || !sameText(title.front().source, text))
      title = {Field{SearchField::PageTitle, -1, -1, text, foldForSearch(text)}};
    scan(title, nullptr, page);
    for (const ClipRecord *c : clipsByPage[static_cast<size_t>(page)])
      scan(fieldsOf(*c), c, page);
  }
  return result;
}

} // namespace corkle
