#pragma once
// Boards for the benchmarks: clips of every stored kind in the proportions
// of a well-used board, with real text, a real picture and filled tables.

#include "Board.h"

#include <QByteArray>
#include <functional>
#include <vector>

namespace corkle::bench {

// Per thousand clips: 600 memos, 200 labels, 100 pictures, 100 tables.
struct ClipMix {
  int memos = 0, labels = 0, images = 0, tables = 0;
};
ClipMix mixFor(int clips);

// A small picture as a BMP file holds it.
QByteArray smallBmp();

// The page mask of the i-th clip (0-based, over all kinds).
using LayerOf = std::function<int(int)>;
int onFirstPage(int i);     // page 1, and one more page in turn
int spreadOverPages(int i); // one page each, in turn over all fifteen
// A large board as a user keeps it: every hundredth clip on page 1, the one
// after it on page 2 (a hundred each of 10,000 clips, of every kind in the
// mix), the rest on the other thirteen pages in turn.
int lightFirstTwoPages(int i);

// Appends the mix to the board with every field a save writes filled in.
void fillBoard(BoardModel &board, int clips, const LayerOf &layerOf = onFirstPage);

// The fastest of repeated runs: on a busy machine the least disturbed one.
double fastest(const std::vector<double> &runs);

// A benchmark that also reports the fastest of its repetitions.
#define CORKLE_BENCH(fn) BENCHMARK(fn)->ComputeStatistics("min", corkle::bench::fastest)

} // namespace corkle::bench
