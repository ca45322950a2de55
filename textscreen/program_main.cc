/*
 * Runs a program between building its console and giving the screen back, and turns each way of
 * leaving it into an exit status. Errors are caught and kept as text, because a message may be
 * printed only after the screen has finished.
 */
#include "textscreen/program_main.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "textscreen/error_codes.h"
#include "textscreen/host_file_system.h"
#include "textscreen/pipe_console.h"
#include "textscreen/terminal_console.h"

namespace bbs {
namespace {

std::string ProgramName(const char* argv0) {
  std::string name = argv0 ? argv0 : "";
  size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  // "/usr/bin/news" gives "news"; a null, empty or slash-ended argv[0] gives "program".
  return name.empty() ? std::string("program") : name;
}

}  // namespace

int RunProgram(int argc, char** argv, Program program) {
  std::unique_ptr<Console> console;
  if (isatty(STDOUT_FILENO)) {
    console = std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO);
  } else {
    console = std::make_unique<PipeConsole>(STDIN_FILENO, STDOUT_FILENO);
  }
  ProcessEnvironment environment;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  TextScreen screen(*console, environment, std::move(args));

  // Stays 1 when an exception cuts the program short, even one whose what() is empty and so prints
  // no message.
  int status = 1;
  std::string failure;  // an error that escaped the program's own handling
  try {
    // Lives inside the try block: a failing constructor is reported too, and the files are
    // destroyed before the screen finishes.
    HostFileSystem files(environment);
    status = program(screen, files);
  } catch (const ProgramEnd& end) {
    status = end.status;
  } catch (const RunError& error) {
    failure = "run-time " + std::string(error.what());
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unexpected failure";
  }
  // The screen is given back on every way out, before any word on standard error.
  screen.Finish();
  if (!failure.empty()) {
    status = 1;
    std::fprintf(stderr, "%s: %s\n", ProgramName(argc > 0 ? argv[0] : nullptr).c_str(),
                 failure.c_str());
  }
  return status;
}

}  // namespace bbs
