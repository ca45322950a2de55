// A printer in memory: it keeps what it was sent, counts its flushes, and can be switched off,
// when every write fails as a missing printer does.
#ifndef TESTING_MEMORY_PRINTER_H_
#define TESTING_MEMORY_PRINTER_H_

#include <string>
#include <string_view>

#include "host/printer/printer.h"
#include "host/run_error.h"

namespace bbs {

class MemoryPrinter : public Printer {
 public:
  void Write(std::string_view text, bool end_line) override {
    if (!ready) throw RunError(ErrorCode::DeviceFault);
    printed += text;
    if (end_line) printed += "\r\n";
  }
  void Flush() override { ++flushes; }

  bool ready = true;    // false: off line, every write a device fault
  std::string printed;  // what the printer received
  int flushes = 0;
};

}  // namespace bbs

#endif  // TESTING_MEMORY_PRINTER_H_
