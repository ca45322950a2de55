// The first line printer, where the generator echoes its plain bulletin under /P.
//
// A door of its own beside FileSystem, with its own numbers (a device fault, out of paper, a
// device error; never a file's): a test puts a MemoryPrinter (testing/) in the host
// printer's place without touching the files.
#ifndef HOST_PRINTER_PRINTER_H_
#define HOST_PRINTER_PRINTER_H_

#include <string_view>

namespace bbs {

class Printer {
 public:
  virtual ~Printer() = default;
  // The text, then CR LF when end_line. The printer is opened at the first write: DeviceFault
  // when it cannot be, OutOfPaper when it is full, DeviceIoError for other write errors.
  // Writes may be gathered until Flush.
  virtual void Write(std::string_view text, bool end_line) = 0;
  // Sends what was gathered; raises as Write does.
  virtual void Flush() = 0;
};

}  // namespace bbs

#endif  // HOST_PRINTER_PRINTER_H_
