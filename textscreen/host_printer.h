// The first line printer on the host.
//
// The printer is a device such as /dev/usb/lp0, or a plain file that collects the echo, named by
// BRAVIK_PRINTER (default /dev/lp0). It is opened at the first write, for appending, never
// created and without waiting, so that a missing printer, or a FIFO without a reader, is a device
// fault at once and not a new file or a hang. Text is gathered and sent at Flush, when much has
// gathered, and at destruction.
#ifndef TEXTSCREEN_HOST_PRINTER_H_
#define TEXTSCREEN_HOST_PRINTER_H_

#include <string>
#include <string_view>
#include <utility>

namespace bbs {

class HostPrinter {
 public:
  explicit HostPrinter(std::string device) : device_(std::move(device)) {}
  ~HostPrinter();
  HostPrinter(const HostPrinter&) = delete;
  HostPrinter& operator=(const HostPrinter&) = delete;

  // kDeviceFault when the printer cannot be opened; write failures as for Flush.
  void Write(std::string_view text, bool end_line);
  // kOutOfPaper when the device is full, kDeviceIoError for any other write failure.
  void Flush();

 private:
  static constexpr size_t kGatherLimit = 64 * 1024;

  std::string device_;
  int fd_ = -1;
  std::string pending_;
};

}  // namespace bbs

#endif  // TEXTSCREEN_HOST_PRINTER_H_
