// Writes a large NEWS.TXT for timing the generator (see news_text_maker.h).
//
// Usage: make_news_text SIZE_IN_BYTES [SEED] > NEWS.TXT

#include <cstdio>
#include <cstdlib>

#include "bench/news_text_maker.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s SIZE_IN_BYTES [SEED]\n", argv[0]);
    return 2;
  }
  const long long size = std::atoll(argv[1]);
  const uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1995;
  bbs::bench::MakeNewsText(size, seed, [](std::string_view piece) {
    std::fwrite(piece.data(), 1, piece.size(), stdout);
  });
  return std::fflush(stdout) == 0 ? 0 : 1;
}
