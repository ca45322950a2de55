// A real browser for the tests of the web pages: Debian's Chromium, headless, driven over the
// DevTools protocol on a pipe (--remote-debugging-pipe), so that a page is judged by what a
// browser makes of it, not by what its bytes look like. Only files are opened; the browser is
// started without its background traffic and with a profile of its own, removed afterwards.
#ifndef TESTING_HEADLESS_BROWSER_H_
#define TESTING_HEADLESS_BROWSER_H_

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace bbs {

class HeadlessBrowser {
 public:
  // Starts /usr/bin/chromium; error() tells why when it did not start.
  HeadlessBrowser();
  ~HeadlessBrowser();
  HeadlessBrowser(const HeadlessBrowser&) = delete;
  HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

  // Empty while all is well; otherwise what went wrong, with the end of the browser's own log.
  const std::string& error() const { return error_; }

  // Opens a file and waits until it has loaded; false on failure (see error()).
  bool Open(const std::string& path);
  // Emulates a reader who asks for less motion (prefers-reduced-motion: reduce), or not.
  bool SetReducedMotion(bool reduce);
  // The string a JavaScript expression of the page evaluates to; none on failure.
  std::optional<std::string> Evaluate(const std::string& expression);

 private:
  // Sends a command (params a JSON object) and waits for its answer: the whole message, none on
  // failure or after the time allowed.
  std::optional<std::string> Call(std::string_view method, std::string_view params,
                                  bool to_page = true);
  // The next message from the browser, waiting until the deadline; none after it.
  std::optional<std::string> NextMessage(int timeout_ms);
  bool Fail(const std::string& what);

  std::string profile_;  // the browser's user data directory
  pid_t pid_ = -1;
  int toBrowser_ = -1;
  int fromBrowser_ = -1;
  std::string received_;  // bytes read past the last whole message
  int nextId_ = 1;
  std::string session_;
  std::string error_;
};

// A JSON string (quotes included) of UTF-8 text, and the text of the string value of a key in a
// JSON message (the first one); none when the message holds no such string.
std::string JsonQuoted(std::string_view text);
std::optional<std::string> JsonStringMember(std::string_view message, std::string_view key);

}  // namespace bbs

#endif  // TESTING_HEADLESS_BROWSER_H_
