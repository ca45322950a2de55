// The first line printer on the host.
//
// The printer is a device such as /dev/usb/lp0, or a plain file that collects the echo, named by
// BRAVIK_PRINTER (default /dev/lp0), which is read at the first write. It is opened then, for
// appending, never created and without waiting, so that a missing printer, or a FIFO without a
// reader, is a device fault at once and not a new file or a hang. Text is gathered and sent at
// Flush, when much has gathered, and at destruction.
// Before each write and flush the before_blocking hook runs, so that the screen can show what is
// being waited on.
#ifndef TEXTSCREEN_PRINTER_HOST_PRINTER_H_
#define TEXTSCREEN_PRINTER_HOST_PRINTER_H_

#include <functional>
#include <string>
#include <string_view>

#include "textscreen/program/environment.h"
#include "textscreen/printer/printer.h"

namespace bbs {

class HostPrinter : public Printer {
 public:
  explicit HostPrinter(const Environment& env, std::function<void()> before_blocking = {});
  ~HostPrinter() override;
  HostPrinter(const HostPrinter&) = delete;
  HostPrinter& operator=(const HostPrinter&) = delete;

  // DeviceFault when the printer cannot be opened; write failures as for Flush.
  void Write(std::string_view text, bool end_line) override;
  // OutOfPaper when the device is full, DeviceIoError for any other write failure.
  void Flush() override;

 private:
  static constexpr size_t kGatherLimit = 64 * 1024;

  void Open();
  void Send();

  const Environment& env_;
  std::function<void()> beforeBlocking_;
  int fd_ = -1;
  std::string pending_;
};

}  // namespace bbs

#endif  // TEXTSCREEN_PRINTER_HOST_PRINTER_H_
