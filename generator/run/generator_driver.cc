#include "generator/run/generator_driver.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/version.h"
#include "common/working_directory.h"
#include "generator/layouts/layouts.h"
#include "generator/reading/news_text_charset.h"
#include "generator/run/command_line.h"
#include "generator/run/dry_run.h"
#include "generator/run/finishing.h"
#include "generator/run/generator_run.h"
#include "generator/run/help_screen.h"
#include "generator/run/run_date.h"
#include "generator/run/run_error_handler.h"
#include "generator/run/title_screen.h"
#include "host/run_error.h"
#include "screen/palette.h"
#include "text/cp437.h"

namespace bbs {
namespace {

void PrintLine(TextScreen& screen, std::string_view utf8) { screen.Print(Utf8ToCp437(utf8), true); }

// The working directory from BRAVIK, or the explanation of how to set it and the end of the
// program: without it there is nothing to read. The help screen reads nothing, so it needs none.
std::string WorkingDirectory(TextScreen& screen, const ProgramContext& context) {
  std::string dir = WorkingDirectoryFrom(context.ReadEnvironment("BRAVIK"));
  if (dir.empty() && !IsHelpRequest(context.CommandTail())) {
    ExplainMissingEnvironment(screen, "defined");
    context.Report(kMissingEnvironmentLine);
    throw ProgramEnd{1};
  }
  return dir;
}

// The plain-console lines of start-up, the text mode and the command words.
void StartUp(GeneratorRun& run, TextScreen& screen, const ProgramContext& context) {
  screen.SetColor(Color::Cyan, std::nullopt);
  PrintLine(screen, "■ Clearing Buffers.");
  run.workDir = WorkingDirectory(screen, context);
  screen.SetColor(Color::Cyan, Color::Black);
  PrintLine(screen, "■ Setting screen text mode.");
  screen.SetTextMode();
  PrintLine(screen, "■ Reseting Files.");
  PrintLine(screen, "■ Declaring a variable and allocating storage space.");
  run.commandWords = SplitCommandWords(context.CommandTail());
  run.options = ReadGeneratorOptions(context.LongOptions());
  PrintLine(screen, "■ Setting version.");
  PrintLine(screen, std::string("■ Starting BRAVIK ") + kGeneratorVersion + ".");
}

constexpr std::string_view kParameterError = "Parameter error! Please, type BRAVIK /?";

// The board that --board names; none when it names none (or is not given, or empty).
const BoardProfile* BoardOfOption(const GeneratorOptions& options) {
  return options.board && !options.board->empty() ? FindBoardProfile(*options.board) : nullptr;
}

// Whether --board names a board that has no profile.
bool NamesUnknownBoard(const GeneratorOptions& options) {
  return options.board && !options.board->empty() && BoardOfOption(options) == nullptr;
}

// Whether the "--" options hold one that the generator does not know, or a board it has no
// profile for: either stops the run whatever else the line holds.
bool HasBadLongOption(const GeneratorOptions& options) {
  return !options.unknown.empty() || NamesUnknownBoard(options);
}

void ReportUnknownBoard(const ProgramContext& context, const std::string& as_given) {
  context.Report("unknown board " + as_given + "; the boards are " + BoardProfileNames());
}

// The help screen, which ends the program, or the title screen.
void ShowFirstScreen(const GeneratorRun& run, TextScreen& screen, const ProgramContext& context) {
  if (IsHelpRequest(context.CommandTail()) && !HasBadLongOption(run.options)) {
    ShowHelpScreen(screen);
  }
  DrawTitleScreen(screen, kGeneratorVersion);
}

// The message in the status field and the line on standard error that says what it is about.
[[noreturn]] void StopOnOptions(TextScreen& screen, const ProgramContext& context,
                                std::string_view message, std::string_view line) {
  context.Report(line);
  StopWithMessage(screen, message);
}

// The board of --board, else of BRAVIK_BOARD, else classic. Only a run that makes a bulletin
// looks at the environment, so a stray value there never stands in the way of anything else.
void ChooseBoard(GeneratorRun& run, TextScreen& screen, const ProgramContext& context) {
  if (const BoardProfile* named = BoardOfOption(run.options)) {
    run.board = named;
    return;
  }
  const std::string value = context.ReadEnvironment("BRAVIK_BOARD");
  if (value.empty()) return;
  run.board = FindBoardProfile(value);
  if (run.board == nullptr) {
    ReportUnknownBoard(context, "BRAVIK_BOARD=" + value);
    StopWithMessage(screen, kParameterError);
  }
}

// The options of the command line; returns only with a layout and a board chosen.
void CheckOptions(GeneratorRun& run, TextScreen& screen, const ProgramContext& context) {
  const std::string& tail = context.CommandTail();
  if (HasBadLongOption(run.options)) {
    for (const std::string& unknown : run.options.unknown) {
      context.Report("unknown option " + unknown + "; bravik --help lists the options");
    }
    if (NamesUnknownBoard(run.options)) {
      ReportUnknownBoard(context, "--board=" + *run.options.board);
    }
    StopWithMessage(screen, kParameterError);
  }
  if (tail.empty()) {
    screen.Beep();
    StopOnOptions(screen, context, "Parameter missing! Please, type BRAVIK /?",
                  "no layout given (one of /1 to /5); see bravik --help");
  }
  if (tail == "/P") {
    screen.Beep();
    StopOnOptions(screen, context, "Parameter error! Please, specify the output mode.",
                  "/P alone: a layout /1 to /5 is needed beside it");
  }
  ShowStatus(screen, "Checking parameters...");
  const auto mode = SelectOutputMode(run.commandWords);
  if (!mode) {
    StopOnOptions(screen, context, kParameterError,
                  "no layout /1 to /5 among the first three words of \"" + Cp437ToUtf8(tail) +
                      "\"; bravik --help lists the options");
  }
  run.mode = *mode;
  run.printerEcho = WantsPrinterEcho(run.commandWords);
  ChooseBoard(run, screen, context);
}

// Configuration, news text and bulletin files; returns the first title line.
TitleLine OpenRunFiles(GeneratorRun& run, TextScreen& screen, FileSystem& files, Printer& printer,
                       const ProgramContext& context) {
  const bool continuous = run.mode == OutputMode::ContinuousForm;
  // Fan-fold paper gets a first line of its own before the bulletin.
  if (continuous && run.printerEcho) printer.Write("Initializing printer...", true);

  ShowStatus(screen, "Verifying configuration file...");
  run.config = LoadNewsConfig(files, run.workDir + "BRAVIK.CFG");

  // The trailing blanks cover the longer text before.
  ShowStatus(screen,
             continuous ? "Reading NEWS.TXT...              " : "Reading NEWS.TXT...             ");
  const NewsCharset charset = NewsCharsetFrom(context.ReadEnvironment("BRAVIK_CHARSET"));
  run.news = std::make_unique<NewsTextReader>(
      OpenNewsText(files.OpenInput(run.workDir + "NEWS.TXT"), charset, &run.warnings));
  run.news->SetWarnings(run.warnings);
  // One day for the whole run, told once when BRAVIK_TODAY is no date.
  const CalendarDate today = RunDate(context, run.warnings);
  run.news->SetRunDate(today);
  if (run.news->AtEnd()) {
    StopRun(run, screen, printer, "NEWS.TXT is empty.",
            files.HostName(run.workDir + "NEWS.TXT") + ": the news text holds nothing");
  }
  TitleLine first = run.news->ReadTitleLine();

  if (run.dryRun) {
    // Nothing is written: a preview shows NEWS.ANS as a terminal takes it, without the board's
    // page controls and without a SAUCE record.
    TextOutput* preview = run.options.preview ? &context.Output() : nullptr;
    run.output = std::make_unique<OutputSet>(std::make_unique<UnwrittenFile>(preview),
                                             std::make_unique<UnwrittenFile>(), nullptr, run.config,
                                             *run.board, PageControls::LeftOut);
    return first;
  }
  ShowStatus(screen, "Opening NEWS.ANS...");
  auto ansi = files.CreateOutput(run.workDir + "NEWS.ANS");
  ShowStatus(screen, "Opening NEWS.ASC...");
  auto plain = files.CreateOutput(run.workDir + "NEWS.ASC");
  run.output =
      std::make_unique<OutputSet>(std::move(ansi), std::move(plain),
                                  run.printerEcho ? &printer : nullptr, run.config, *run.board);
  if (run.options.sauce) run.output->EndWithSauce(today);
  return first;
}

// bravik --check and --preview: the bulletin made in memory from BRAVIK.CFG and NEWS.TXT, with
// its warnings and errors on standard error, and nothing else: no screen, no lock, no printer,
// no file written or copied. Exit status 0 when there was neither a warning nor an error.
int RunDryRun(GeneratorRun& run, const GeneratorOptions& options, FileSystem& files,
              const ProgramContext& context) {
  UnseenConsole unseen_console;
  TextScreen unseen(unseen_console);
  NoPrinter no_printer;
  run.dryRun = true;
  run.options = options;
  run.workDir = WorkingDirectoryFrom(context.ReadEnvironment("BRAVIK"));
  if (run.workDir.empty()) {
    context.Report(kMissingEnvironmentLine);
    return 1;
  }
  run.commandWords = SplitCommandWords(context.CommandTail());
  try {
    try {
      CheckOptions(run, unseen, context);
      run.printerEcho = false;  // /P is allowed; nothing is printed
      const TitleLine first = OpenRunFiles(run, unseen, files, no_printer, context);
      LayoutFor(run.mode)(run.config, *run.news, first, *run.output);
      run.news.reset();
      run.output->Close();
      run.output.reset();
    } catch (const RunError& error) {
      HandleRunError(run, unseen, no_printer, error);
    } catch (const std::bad_alloc&) {
      HandleRunError(run, unseen, no_printer, RunError(ErrorCode::OutOfMemory));
    } catch (const std::exception&) {
      HandleRunError(run, unseen, no_printer, RunError(ErrorCode::UnexpectedError));
    }
  } catch (const ProgramEnd& end) {
    return end.status;
  }
  return run.warnings.count() == 0 ? 0 : 1;
}

// Everything after start-up, with every numbered error on its way to the one handler.
int RunArmed(GeneratorRun& run, TextScreen& screen, FileSystem& files, Printer& printer,
             const ProgramContext& context) {
  ShowFirstScreen(run, screen, context);
  // One run at a time in a working directory: two would write their bulletins over each other.
  // Claimed before any file is touched, so that a second run leaves everything as it was.
  files.ClaimWorkingDirectory(run.workDir, DirectoryUser::Generator);
  CheckOptions(run, screen, context);
  const TitleLine first = OpenRunFiles(run, screen, files, printer, context);
  ShowStatus(screen, "Writing in ANSI and ASCII files...");
  LayoutFor(run.mode)(run.config, *run.news, first, *run.output);
  // The screen as the layouts leave it for finishing.
  screen.SetScrollWindow(1, 22);
  screen.SetColor(Color::LightGrey, Color::Black);
  screen.Locate(13, 1);
  return FinishRun(run, screen, files);
}

}  // namespace

int RunGenerator(TextScreen& screen, FileSystem& files, Printer& printer,
                 const ProgramContext& context) {
  GeneratorRun run;
  run.context = &context;
  run.warnings = NewsWarnings(context);
  const GeneratorOptions options = ReadGeneratorOptions(context.LongOptions());
  if (options.check || options.preview) return RunDryRun(run, options, files, context);
  try {
    StartUp(run, screen, context);
    try {
      return RunArmed(run, screen, files, printer, context);
    } catch (const RunError& error) {
      HandleRunError(run, screen, printer, error);
    } catch (const std::bad_alloc&) {
      HandleRunError(run, screen, printer, RunError(ErrorCode::OutOfMemory));
    } catch (const std::exception&) {
      HandleRunError(run, screen, printer, RunError(ErrorCode::UnexpectedError));
    }
  } catch (const ProgramEnd& end) {
    return end.status;
  }
}

}  // namespace bbs
