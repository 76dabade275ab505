/*
 * Keeps its own minimum, maximum, page and position and maps them onto the QScrollBar range. The
 * signals are blocked while it does so. The bar does not move itself when the user acts on it:
 * each user action becomes a `scrollRequested` with the target position, clamped to the range. The
 * thumb is put back where it was, and the owner moves the bar by calling
 * `setPositionRangeAndPage`.
 */
#include "PagedScrollBar.h"

#include <algorithm>

namespace corkle {

PagedScrollBar::PagedScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent) {
  setFocusPolicy(Qt::NoFocus); // no tab stop
  setSingleStep(smallChange);
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
    // The thumb is as large as the page, but the trough moves by largeChange.
    int target = m_position;
    switch (action) {
    case SliderPageStepAdd:
      target = m_position + largeChange;
      break;
    case SliderPageStepSub:
      target = m_position - largeChange;
      break;
    case SliderSingleStepAdd:
      target = m_position + smallChange;
      break;
    case SliderSingleStepSub:
      target = m_position - smallChange;
      break;
    case SliderMove:
    case SliderToMinimum:
    case SliderToMaximum:
      // These actions already carry the dragged or end position in `sliderPosition()`; other
      // actions are dropped.
      target = sliderPosition();
      break;
    default:
      return;
    }
    setSliderPosition(m_position); // the board moves the bar itself
    Q_EMIT scrollRequested(std::clamp(target, m_min, m_max));
  });
}

void PagedScrollBar::setPage(int page) {
  if (page == m_page) return;
  // The page is cut to the range's length: min 1, max 10 and page 20 keep page 10.
  m_page = std::min(page, m_max - m_min + 1);
  changeRule();
}

bool PagedScrollBar::setPositionRangeAndPage(int position, int min, int max, int page) {
  if (max < min) return false;
  position = std::clamp(position, min, max);
  // An unchanged call still returns true but redraws nothing.
  if (position == m_position && min == m_min && max == m_max && page == m_page) return true;
  m_min = min;
  m_max = max;
  m_position = position;
  m_page = page;
  changeRule();
  return true;
}

void PagedScrollBar::changeRule() {
  // The page may be no longer than the range, and the position is pulled back so the page still
  // fits.
  if (m_max - m_min + 1 < m_page) m_page = m_max - m_min + 1;
  if (m_position > m_max - m_min - m_page + 1) m_position = std::max(m_min, m_max - m_min - m_page + 1);
  display();
}

void PagedScrollBar::display() {
  // The flag stops a nested call while the base range and value are being set.
  if (m_applying) return;
  m_applying = true;
  const QSignalBlocker block(this);
  // The base range ends at max - page + 1: min 1, max 100 and page 20 give 1..81, with the thumb
  // as long as 20 steps.
  setRange(m_min, std::max(m_min, m_max - m_page + 1));
  setPageStep(std::max(1, m_page));
  setValue(m_position);
  m_applying = false;
}

} // namespace corkle
