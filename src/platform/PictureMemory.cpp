/*
 * Keeps one count, shared by the whole process, of the bytes that decoded pictures hold, and
 * checks it against a budget. takePictureMemory reserves width × height × 4 bytes and returns a
 * shared handle, or null when the reservation would pass the budget; the bytes go back when the
 * handle's last owner lets it go. The budget starts at a quarter of physical memory, never below 1
 * GiB, and the detail functions read the count and replace the budget.
 */
#include "PictureFamilies.h"

#include <algorithm>
#include <atomic>
#include <unistd.h>

namespace corkle {

qint64 defaultPictureMemoryBudget() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // With 16 GiB of RAM this gives 4 GiB; when sysconf fails, quarter is 0 and the 1 GiB floor
  // below applies.
  const qint64 quarter = pages > 0 && pageSize > 0 ? qint64(pages) * pageSize / 4 : 0;
  return std::max(quarter, qint64(1) << 30);
}

namespace pictures {

namespace {

std::atomic<qint64> g_pictureMemoryUsed{0};
std::atomic<qint64> g_pictureMemoryBudget{defaultPictureMemoryBudget()};

class MemoryShare {
public:
  explicit MemoryShare(qint64 bytes) : m_bytes(bytes) {}
  MemoryShare(const MemoryShare &) = delete;
  MemoryShare &operator=(const MemoryShare &) = delete;
  // Gives back exactly what takePictureMemory added, once the last shared_ptr owning this share is
  // gone.
  ~MemoryShare() { g_pictureMemoryUsed -= m_bytes; }

private:
  const qint64 m_bytes;
};

} // namespace

std::shared_ptr<const void> takePictureMemory(QSize size) {
  // Four bytes a pixel, computed in qint64 so large sizes do not overflow int: 1000 × 500 reserves
  // 2,000,000 bytes.
  const qint64 bytes = qint64(size.width()) * size.height() * 4;
  qint64 used = g_pictureMemoryUsed.load();
  do {
    if (used + bytes > g_pictureMemoryBudget.load()) return nullptr;
  } while (!g_pictureMemoryUsed.compare_exchange_weak(used, used + bytes));
  return std::make_shared<MemoryShare>(bytes);
}

QString outOfPictureMemory(const QString &format, QSize size) {
  return QStringLiteral("The %1 picture (%2 x %3) does not fit in the memory left for pictures.")
      .arg(format)
      .arg(size.width())
      .arg(size.height());
}

} // namespace pictures

namespace detail {

qint64 pictureMemoryInUse() {
  return pictures::g_pictureMemoryUsed.load();
}

void setPictureMemoryBudget(qint64 bytes) {
  pictures::g_pictureMemoryBudget = bytes;
}

} // namespace detail

} // namespace corkle
