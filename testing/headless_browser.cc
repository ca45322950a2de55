/*
 * Runs a Chromium child process and talks to it over two pipes, in JSON messages that each end
 * with a NUL byte. The constructor starts the process, opens a page, attaches to it and keeps the
 * session id, which Call then adds to the commands meant for the page. Commands go out through
 * Call, which reads with NextMessage until the answer with the same id arrives. The first failure
 * stays in error_, and from then on page commands return at once without being sent. The
 * destructor ends the process before it removes the profile directory.
 */
#include "testing/headless_browser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "text/cp437.h"

namespace bbs {
namespace {

constexpr const char* kChromium = "/usr/bin/chromium";
constexpr int kAnswerMs = 30000;

// The time left until a deadline, in milliseconds, at least 0.
int MsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  // poll takes a negative timeout as no limit at all, so a deadline already past must give 0.
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// Whether message is the answer to the command of id.
bool IsAnswerTo(std::string_view message, int id) {
  const std::string key = "\"id\":" + std::to_string(id);
  const size_t at = message.find(key);
  if (at == std::string_view::npos) return false;
  const size_t after = at + key.size();
  // The character after the digits must end the number: for id 1, the text "id":12 is found too,
  // but the 2 that follows rejects it.
  return after < message.size() && (message[after] == ',' || message[after] == '}');
}

// At most the last 2000 bytes; a file that cannot be opened gives an empty string.
std::string TailOf(const std::string& path) {
  std::ifstream file(path);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

}  // namespace

std::string JsonQuoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, the bytes of a multibyte UTF-8 character are negative and would pass
    // for control characters below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A text search, not a parse: it takes the first place, at whatever depth, where the key is
// followed directly by a colon and an opening quote. A number or an object as the value therefore
// does not match.
std::optional<std::string> JsonStringMember(std::string_view message, std::string_view key) {
  const std::string quoted_key = "\"" + std::string(key) + "\":\"";
  const size_t start = message.find(quoted_key);
  if (start == std::string_view::npos) return std::nullopt;
  std::string value;
  for (size_t i = start + quoted_key.size(); i < message.size(); ++i) {
    const char c = message[i];
    if (c == '"') return value;
    if (c != '\\') {
      value += c;
      continue;
    }
    if (++i >= message.size()) break;
    const char e = message[i];
    if (e == 'n') {
      value += '\n';
    } else if (e == 't') {
      value += '\t';
    } else if (e == 'r') {
      value += '\r';
    } else if (e == 'u' && i + 4 < message.size()) {
      char32_t code =
          static_cast<char32_t>(std::stoul(std::string(message.substr(i + 1, 4)), nullptr, 16));
      i += 4;
      // i stands on the last digit of the first escape, so a second one needs the six characters i
      // + 1 to i + 6.
      if (code >= 0xD800 && code <= 0xDBFF && i + 6 < message.size() && message[i + 1] == '\\' &&
          message[i + 2] == 'u') {
        const auto low =
            static_cast<char32_t>(std::stoul(std::string(message.substr(i + 3, 4)), nullptr, 16));
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        i += 6;
      }
      AppendUtf8(code, value);
    } else {
      value += e;  // \" \\ \/
    }
  }
  return std::nullopt;
}

// Each step that fails sets error_ and returns. The destructor still runs then, and goes by which
// members have been set so far.
HeadlessBrowser::HeadlessBrowser() {
  // A browser that ends early must fail the command, not end the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  if (access(kChromium, X_OK) != 0) {
    Fail(std::string(kChromium) + " is not installed (tools/install-test-deps.sh installs it)");
    return;
  }
  // An array rather than a pointer to a literal, because mkdtemp writes the name it chose over the
  // X's.
  char pattern[] = "/tmp/bbs_browser_XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    Fail("no scratch directory for the browser");
    return;
  }
  profile_ = pattern;
  int commands[2], answers[2];
  if (pipe(commands) != 0 || pipe(answers) != 0) {
    Fail("no pipes to the browser");
    return;
  }
  std::vector<std::string> args = {kChromium,
                                   "--headless",
                                   "--disable-gpu",
                                   "--disable-quic",
                                   "--no-first-run",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--disable-extensions",
                                   "--mute-audio",
                                   "--user-data-dir=" + profile_ + "/profile",
                                   "--remote-debugging-pipe"};
  // The sandbox cannot start as root; any other user keeps it.
  if (geteuid() == 0) args.push_back("--no-sandbox");
  args.push_back("about:blank");
  const std::string log = profile_ + "/browser.log";
  pid_ = fork();
  if (pid_ == 0) {
    // The browser reads commands on descriptor 3 and writes its answers to descriptor 4.
    dup2(commands[0], 3);
    dup2(answers[1], 4);
    const int null_in = open("/dev/null", O_RDONLY);
    const int log_fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(null_in, 0);
    dup2(log_fd, 1);
    dup2(log_fd, 2);
    // Among these are the child's copies of the pipe ends. A write end of the command pipe left
    // open here would keep the browser from seeing the end of its input when the destructor closes
    // toBrowser_.
    for (int fd = 5; fd < 1024; ++fd) close(fd);
    setenv("HOME", profile_.c_str(), 1);  // nothing of the browser's lands in a real home
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(kChromium, argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and the stdio buffers copied
    // from the test process, which exit would run and flush a second time.
    _exit(127);
  }
  close(commands[0]);
  // With this copy open, read would not report the end of the stream after the browser has died,
  // and a wait would last its full time.
  close(answers[1]);
  toBrowser_ = commands[1];
  fromBrowser_ = answers[0];
  if (pid_ < 0) {
    Fail("the browser could not be started");
    return;
  }
  // No session exists yet, so this command and the next go to the browser itself, not to a page.
  const auto target = Call("Target.createTarget", R"({"url":"about:blank"})", false);
  const auto target_id = target ? JsonStringMember(*target, "targetId") : std::nullopt;
  if (!target_id) {
    Fail("the browser opened no page");
    return;
  }
  const auto attached =
      Call("Target.attachToTarget",
           "{\"targetId\":" + JsonQuoted(*target_id) + ",\"flatten\":true}", false);
  const auto session = attached ? JsonStringMember(*attached, "sessionId") : std::nullopt;
  if (!session) {
    Fail("the browser gave no session for its page");
    return;
  }
  session_ = *session;
  // Without this the browser sends no Page.loadEventFired, which Open waits for.
  if (!Call("Page.enable", "{}")) Fail("the page events could not be enabled");
}

HeadlessBrowser::~HeadlessBrowser() {
  if (toBrowser_ >= 0) {
    if (error_.empty()) Call("Browser.close", "{}", false);
    close(toBrowser_);
  }
  if (pid_ > 0) {
    // The browser ends once its pipe is closed; one that does not within the time is killed.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // waitpid gives 0 while the process still runs; its pid, or -1 on an error, ends the loop.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (MsLeft(deadline) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      usleep(20000);
    }
  }
  if (fromBrowser_ >= 0) close(fromBrowser_);
  if (!profile_.empty()) {
    // With an error code, remove_all reports a file system failure there instead of throwing,
    // which would end the program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(profile_, ignored);
  }
}

// Keeps the first reason only, since later failures tend to follow from it. The result is always
// false, so that a bool method can return the call directly.
bool HeadlessBrowser::Fail(const std::string& what) {
  if (error_.empty()) {
    error_ = what;
    if (!profile_.empty())
      error_ += "\nthe browser's log ends:\n" + TailOf(profile_ + "/browser.log");
  }
  return false;
}

std::optional<std::string> HeadlessBrowser::NextMessage(int timeout_ms) {
  // Fixed once, so that a message arriving in pieces does not extend the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const size_t end = received_.find('\0');
    if (end != std::string::npos) {
      std::string message = received_.substr(0, end);
      received_.erase(0, end + 1);
      return message;
    }
    pollfd ready{fromBrowser_, POLLIN, 0};
    if (poll(&ready, 1, MsLeft(deadline)) <= 0) return std::nullopt;
    char buffer[65536];
    const ssize_t got = read(fromBrowser_, buffer, sizeof buffer);
    // 0 means that the browser has closed its end, a negative value that the read failed.
    if (got <= 0) return std::nullopt;
    received_.append(buffer, static_cast<size_t>(got));
  }
}

// params goes into the command unchanged, so it must already be valid JSON, with strings put
// through JsonQuoted.
std::optional<std::string> HeadlessBrowser::Call(std::string_view method, std::string_view params,
                                                 bool to_page) {
  if (!error_.empty() && method != "Browser.close") return std::nullopt;
  const int id = nextId_++;
  std::string command = "{\"id\":" + std::to_string(id) + ",\"method\":\"" + std::string(method) +
                        "\",\"params\":" + std::string(params);
  if (to_page) command += ",\"sessionId\":" + JsonQuoted(session_);
  command += "}";
  command += '\0';
  // write may take only part of a long command, so the rest is sent from where it stopped.
  for (size_t sent = 0; sent < command.size();) {
    const ssize_t wrote = write(toBrowser_, command.data() + sent, command.size() - sent);
    if (wrote <= 0) {
      Fail("the browser took no command " + std::string(method));
      return std::nullopt;
    }
    sent += static_cast<size_t>(wrote);
  }
  for (;;) {
    // The time allowed starts again with each message, so events in between prolong the wait.
    const auto message = NextMessage(kAnswerMs);
    if (!message) {
      Fail("no answer to " + std::string(method));
      return std::nullopt;
    }
    if (!IsAnswerTo(*message, id)) continue;  // an event, or the answer to another command
    // Quotes inside a JSON string are escaped, so text from the page cannot match here; only a
    // real key can.
    if (message->find("\"error\":") != std::string::npos) {
      Fail(std::string(method) + " failed: " + *message);
      return std::nullopt;
    }
    return message;
  }
}

bool HeadlessBrowser::Open(const std::string& path) {
  if (!Call("Page.navigate", "{\"url\":" + JsonQuoted("file://" + path) + "}")) return false;
  for (;;) {
    const auto message = NextMessage(kAnswerMs);
    if (!message) return Fail("the page did not load: " + path);
    if (message->find("\"method\":\"Page.loadEventFired\"") != std::string::npos) return true;
  }
}

bool HeadlessBrowser::SetReducedMotion(bool reduce) {
  const std::string value = reduce ? "reduce" : "no-preference";
  return Call("Emulation.setEmulatedMedia",
              R"({"features":[{"name":"prefers-reduced-motion","value":")" + value + "\"}]}")
      .has_value();
}

std::optional<std::string> HeadlessBrowser::Evaluate(const std::string& expression) {
  const auto answer = Call(
      "Runtime.evaluate", "{\"expression\":" + JsonQuoted(expression) + ",\"returnByValue\":true}");
  if (!answer) return std::nullopt;
  auto value = JsonStringMember(*answer, "value");
  // An expression that gives a number or a boolean ends here too, and the error then stops later
  // commands; convert the value to a string in the expression.
  if (!value) Fail("the expression gave no string: " + *answer);
  return value;
}

}  // namespace bbs
