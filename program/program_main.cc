#include "program/program_main.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "host/files/host_file_system.h"
#include "host/printer/host_printer.h"
#include "host/process/standard_error_diagnostics.h"
#include "host/process/standard_output.h"
#include "host/run_error.h"
#include "program/program_signals.h"
#include "program/program_usage.h"
#include "terminal/pipe_console.h"
#include "terminal/terminal_console.h"

namespace bbs {
namespace {

std::string ProgramName(const char* argv0) {
  std::string name = argv0 ? argv0 : "";
  size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  return name.empty() ? std::string("program") : name;
}

// A terminal type that knows no cursor movement and no colour takes the text of a pipe.
bool PlacesCursor(const Environment& environment) {
  std::string term = environment.Get("TERM");
  return !term.empty() && term != "dumb";
}

// The console the program's screen is shown on: the terminal when it can place the cursor, else
// the text of a pipe (*pipe then points at it). Null, after a line on standard error, for a
// program that reads keys on a terminal that cannot place the cursor.
std::unique_ptr<Console> OpenConsole(const std::string& name, const Environment& environment,
                                     TerminalUse use, PipeConsole** pipe) {
  const KeyboardModes keyboard =
      use == TerminalUse::Interactive ? KeyboardModes::Raw : KeyboardModes::LeftAlone;
  const bool terminal = isatty(STDOUT_FILENO);
  if (terminal && PlacesCursor(environment)) {
    auto screen_terminal = std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO, keyboard);
    if (use == TerminalUse::Interactive) screen_terminal->WaitForFullScreen(name);
    return screen_terminal;
  }
  if (terminal && use == TerminalUse::Interactive) {
    std::string term = environment.Get("TERM");
    std::fprintf(stderr,
                 "%s: needs a terminal that can place the cursor, but TERM %s; set TERM to the "
                 "terminal's type, such as TERM=xterm\n",
                 name.c_str(), term.empty() ? "is not set" : ("is " + term).c_str());
    return nullptr;
  }
  auto text = std::make_unique<PipeConsole>(STDIN_FILENO, STDOUT_FILENO, keyboard);
  *pipe = text.get();
  return text;
}

}  // namespace

int RunProgram(int argc, char** argv, Program program, TerminalUse use, const ProgramUsage& usage) {
  const std::string name = ProgramName(argc > 0 ? argv[0] : nullptr);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  ProcessEnvironment environment;
  const ProgramArguments arguments(args, usage.options);
  // --help and --version need nothing of the terminal, the environment or the files.
  if (auto answered =
          AnswerUsageOptions(name, arguments.longOptions, usage, STDOUT_FILENO, STDERR_FILENO)) {
    return *answered;
  }
  InstallProgramSignals();
  PipeConsole* pipe = nullptr;  // the console when standard output is no terminal to draw on
  std::unique_ptr<Console> console = OpenConsole(name, environment, use, &pipe);
  if (!console) return 1;
  // Lines on standard error wait while the screen is drawn on the terminal they would reach.
  StandardErrorDiagnostics diagnostics(name, STDERR_FILENO,
                                       pipe == nullptr && isatty(STDERR_FILENO));
  StandardOutput output(STDOUT_FILENO, StandardOutput::LocaleIsUtf8());
  const ProgramContext context(environment, arguments, &diagnostics, LocalDateToday(), &output);
  TextScreen screen(*console);

  int status = 1;
  std::string failure;  // an error that escaped the program's own handling
  try {
    // Whatever the program waits on next (a file, the printer, a copy), its screen says so.
    HostFileSystem files(
        environment, [&screen] { screen.Present(); }, &diagnostics);
    HostPrinter printer(environment, [&screen] { screen.Present(); });
    status = program(screen, files, printer, context);
  } catch (const RunError& error) {
    failure = "run-time " + std::string(error.what());
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unexpected failure";
  }
  // The screen is given back on every way out, before any word on standard error.
  screen.Finish();
  diagnostics.Flush();
  if (failure.empty() && output.writeError() != 0) {
    failure =
        "standard output could not be written: " + std::string(std::strerror(output.writeError()));
  }
  if (failure.empty() && pipe != nullptr && pipe->writeError() != 0) {
    failure = "the screen could not be written to standard output: " +
              std::string(std::strerror(pipe->writeError()));
  }
  if (!failure.empty()) {
    status = 1;
    std::fprintf(stderr, "%s: %s\n", name.c_str(), failure.c_str());
  }
  return status;
}

}  // namespace bbs
