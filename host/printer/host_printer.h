// The first line printer on the host.
//
// The printer is a device such as /dev/usb/lp0, or a plain file that collects the echo, named by
// BRAVIK_PRINTER (default /dev/lp0), which is read at the first write. It is opened then, for
// appending, never created and without waiting, so that a missing printer, or a FIFO without a
// reader, is a device fault at once and not a new file or a hang. A link there that another user
// planted is not followed (trusted_links.h): PathFileAccessError. Text is gathered and sent at
// Flush, when much has gathered, and at destruction. A printer that takes nothing for the stall
// limit (30 s) is not ready: DeviceFault, so that a stuck printer ends the run instead of holding
// it, and the working directory's claim with it, for ever.
// Before each write and flush the before_blocking hook runs, so that the screen can show what is
// being waited on.
#ifndef HOST_PRINTER_HOST_PRINTER_H_
#define HOST_PRINTER_HOST_PRINTER_H_

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "host/printer/printer.h"
#include "host/process/environment.h"
#include "host/run_error.h"

namespace bbs {

class HostPrinter : public Printer {
 public:
  static constexpr std::chrono::milliseconds kStallLimit{30000};

  // stall_limit other than kStallLimit is for tests, which cannot wait that long.
  explicit HostPrinter(const Environment& env, std::function<void()> before_blocking = {},
                       std::chrono::milliseconds stall_limit = kStallLimit);
  ~HostPrinter() override;
  HostPrinter(const HostPrinter&) = delete;
  HostPrinter& operator=(const HostPrinter&) = delete;

  // DeviceFault when the printer cannot be opened; write failures as for Flush.
  void Write(std::string_view text, bool end_line) override;
  // OutOfPaper when the device is full, DeviceFault when it took nothing for the stall limit,
  // DeviceIoError for any other write failure.
  void Flush() override;

 private:
  static constexpr size_t kGatherLimit = 64 * 1024;

  void Open();
  void Send();
  RunError Failure(ErrorCode code, int err, std::string detail = {}) const;

  const Environment& env_;
  std::function<void()> beforeBlocking_;
  std::chrono::milliseconds stallLimit_;
  std::string device_;  // the path opened
  int fd_ = -1;
  std::string pending_;
};

}  // namespace bbs

#endif  // HOST_PRINTER_HOST_PRINTER_H_
