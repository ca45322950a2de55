// exchange_names A B: exchanges the names A and B (renameat2 with RENAME_EXCHANGE) again and
// again until it is killed: a second user who swaps a directory with a link to another while the
// programs run. Exits 2 when the first exchange fails.
#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: exchange_names A B\n");
    return 2;
  }
  if (renameat2(AT_FDCWD, argv[1], AT_FDCWD, argv[2], RENAME_EXCHANGE) != 0) {
    std::fprintf(stderr, "exchange_names: %s: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  for (;;) renameat2(AT_FDCWD, argv[1], AT_FDCWD, argv[2], RENAME_EXCHANGE);
}
