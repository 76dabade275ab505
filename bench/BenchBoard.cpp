/*
 * Builds the benchmark boards. mixFor splits a clip count into four kinds, and fillBoard appends
 * them in order: memos, labels, images, then tables. One running index i places each clip and is
 * passed to the caller's page-mask function. Every image shares a single BMP made by smallBmp.
 */
#include "BenchBoard.h"

#include "ClipKind.h"
#include "TableCodec.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>

namespace corkle::bench {

// Integer division rounds each share down and the tables take the remainder, so the four counts
// always sum to clips: 1,005 clips gives 603 memos, 201 labels, 100 images and 101 tables.
ClipMix mixFor(int clips) {
  ClipMix m;
  m.memos = clips * 6 / 10;
  m.labels = clips * 2 / 10;
  m.images = clips / 10;
  m.tables = clips - m.memos - m.labels - m.images;
  return m;
}

QByteArray smallBmp() {
  QImage img(48, 32, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      img.setPixel(x, y, qRgb(x * 5, y * 8, (x ^ y) * 7));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "BMP");
  return bytes;
}

int onFirstPage(int i) {
  // Bit 0 (page 1) is always set and the second bit cycles over all pages, so i = 3 gives 1 | 8 =
  // 9, and i = 0 gives just 1.
  return 1 | (1 << (i % kPageCount));
}

int spreadOverPages(int i) {
  return 1 << (i % kPageCount);
}

int lightFirstTwoPages(int i) {
  if (i % 100 == 0) return 1;
  if (i % 100 == 1) return 2;
  // For example, i = 200 gives page 1 and i = 201 gives page 2; every other clip gets a bit from 2
  // upward, never bit 0 or bit 1.
  return 1 << (2 + i % (kPageCount - 2));
}

namespace {

// Spread over the board window so nothing is clamped on load.
void place(ClipRecord &c, int i, int w, int h) {
  // The steps 37 and 53 scatter consecutive clips inside 0..999 by 0..639: i = 30 gives left 110
  // and top 1590 % 640 = 310.
  c.left = (i * 37) % 1000;
  c.top = (i * 53) % 640;
  c.width = w;
  c.height = h;
}

} // namespace

void fillBoard(BoardModel &board, int clips, const LayerOf &layerOf) {
  const ClipMix mix = mixFor(clips);
  const QByteArray bmp = smallBmp();
  // i runs on across all four loops, so each clip, whatever its kind, gets its own place and
  // page-mask index.
  int i = 0;
  for (int n = 0; n < mix.memos; ++n, ++i) {
    auto *m = static_cast<MemoRecord *>(board.appendClip(ClipKind::Memo));
    place(*m, i, 180, 96);
    m->normalWidth = m->width;
    m->normalHeight = m->height;
    m->layer = layerOf(i);
    m->text = QStringLiteral("買い物メモ %1\n牛乳、卵、食パン\nCall the printer shop before 17:00\n"
                             "締め切り: 12月20日 (金)")
                  .arg(n + 1);
    m->comment = QStringLiteral("memo %1").arg(n + 1);
  }
  for (int n = 0; n < mix.labels; ++n, ++i) {
    auto *l = static_cast<LabelRecord *>(board.appendClip(ClipKind::Label));
    place(*l, i, 120, 24);
    l->layer = layerOf(i);
    l->text = n % 2 ? QStringLiteral("ビルド %1").arg(n + 1) : QStringLiteral("Open project %1").arg(n + 1);
    l->execFile = QStringLiteral("/usr/bin/xdg-open");
    l->execDoc = QStringLiteral("/home/user/projects/p%1").arg(n + 1);
  }
  for (int n = 0; n < mix.images; ++n, ++i) {
    auto *img = static_cast<ImageRecord *>(board.appendClip(ClipKind::Image));
    place(*img, i, 48, 32);
    img->naturalWidth = 48;
    img->naturalHeight = 32;
    img->layer = layerOf(i);
    img->pictureBytes = bmp;
  }
  for (int n = 0; n < mix.tables; ++n, ++i) {
    auto *t = static_cast<TableRecord *>(board.appendClip(ClipKind::Table));
    place(*t, i, 320, 200);
    t->layer = layerOf(i);
    t->colCount = 10;
    t->rowCount = 10;
    // Called after the 10 x 10 counts are set and before the loop below writes every cell up to
    // [9][9].
    normaliseCells(*t);
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c)
        t->cells[r][c] =
            c == 0 ? QStringLiteral("項目 %1").arg(r + 1) : QString::number((r + 1) * (c + 7) * 13);
  }
}

double fastest(const std::vector<double> &runs) {
  // With no runs it returns 0.0 rather than dereferencing the end iterator.
  return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

} // namespace corkle::bench
