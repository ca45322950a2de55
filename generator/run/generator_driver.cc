#include "generator/run/generator_driver.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/copy_directory.h"
#include "common/version.h"
#include "common/working_directory.h"
#include "generator/layouts/layouts.h"
#include "generator/output/bulletin_file_limit.h"
#include "generator/reading/board_title_codes.h"
#include "generator/reading/news_text_limit.h"
#include "generator/run/dry_bulletin.h"
#include "generator/run/dry_run.h"
#include "generator/run/finishing.h"
#include "generator/run/help_screen.h"
#include "generator/run/preview_file.h"
#include "generator/run/run_error_handler.h"
#include "generator/run/run_outcome.h"
#include "generator/run/run_request.h"
#include "generator/run/run_services.h"
#include "generator/run/start_up.h"
#include "generator/run/surface_opening.h"
#include "generator/run/title_screen.h"
#include "host/run_error.h"
#include "screen/palette.h"

namespace bbs {
namespace {

constexpr std::string_view kParameterError = "Parameter error! Please, type BRAVIK /?";

// Whether --board names a board that has no profile.
bool NamesUnknownBoard(const RunRequest& request) {
  return request.board.byOption && request.board.profile == nullptr;
}

// Whether the "--" options hold one that the generator does not know, or a board it has no
// profile for: either stops the run whatever else the line holds.
bool HasBadLongOption(const RunRequest& request) {
  return !request.options.unknown.empty() || !request.options.valueless.empty() ||
         NamesUnknownBoard(request);
}

void ReportUnknownBoard(const RunServices& run, const BoardRequest& board) {
  run.context.Report("unknown board " + board.namedBy + "; the boards are " + BoardProfileNames());
}

// The message in the status field and the line on standard error that says what it is about.
RunOutcome StopOnOptions(const RunServices& run, std::string_view message, std::string_view line) {
  run.context.Report(line);
  return StopWithMessage(run.screen, message);
}

// The options of the command line; the run goes on only with a layout and a board.
RunOutcome CheckOptions(const RunRequest& request, const RunServices& run) {
  TextScreen& screen = run.screen;
  if (HasBadLongOption(request)) {
    for (const std::string& unknown : request.options.unknown) {
      run.context.Report("unknown option " + unknown + "; bravik --help lists the options");
    }
    for (const std::string& valueless : request.options.valueless) {
      run.context.Report("option " + valueless + " needs a value; bravik --help lists the options");
    }
    if (NamesUnknownBoard(request)) ReportUnknownBoard(run, request.board);
    return StopWithMessage(screen, kParameterError);
  }
  if (request.tail.empty()) {
    screen.Beep();
    return StopOnOptions(run, "Parameter missing! Please, type BRAVIK /?",
                         "no layout given (one of /1 to /5); see bravik --help");
  }
  if (request.tail == "/P") {
    screen.Beep();
    return StopOnOptions(run, "Parameter error! Please, specify the output mode.",
                         "/P alone: a layout /1 to /5 is needed beside it");
  }
  ShowStatus(screen, "Checking parameters...");
  if (!request.mode) {
    return StopOnOptions(run, kParameterError,
                         "no layout /1 to /5 among the first three words of \"" +
                             request.tailAsTyped + "\"; bravik --help lists the options");
  }
  if (request.board.profile == nullptr) {
    ReportUnknownBoard(run, request.board);
    return StopWithMessage(screen, kParameterError);
  }
  if (const auto fault = SurfaceOptionFault(request, run.files)) {
    return StopOnOptions(run, kParameterError, *fault);
  }
  return RunOutcome::GoOn();
}

// NEWS.ANS and NEWS.ASC created in the working directory as members of the run's delivery, with
// the printer echo and the SAUCE record the request asks for, held to the run's budget.
std::unique_ptr<OutputSet> OpenBulletinFiles(const RunRequest& request, const NewsConfig& config,
                                             const RunServices& run, Delivery& delivery,
                                             const std::shared_ptr<WriteBudget>& budget) {
  const BoardProfile& board = *request.board.profile;
  // Each file takes what it writes from the run's budget, as it is written.
  const auto create = [&](const char* name, CopyName copy) {
    const std::string path = request.workDir + name;
    return LimitBulletinFile(delivery.Add(run.files.CreateOutput(path), std::move(copy)), name,
                             run.files.HostName(path), budget);
  };
  ShowStatus(run.screen, "Opening NEWS.ANS...");
  auto ansi = create("NEWS.ANS", BulletinCopyName(board.ansiCopyName));
  ShowStatus(run.screen, "Opening NEWS.ASC...");
  auto plain = create("NEWS.ASC", board.copies == BulletinCopies::AnsiOnly
                                      ? CopyName::None()
                                      : BulletinCopyName(board.plainCopyName));
  auto output = std::make_unique<OutputSet>(std::move(ansi), std::move(plain),
                                            request.printerEcho ? &run.printer : nullptr, config,
                                            *request.board.profile);
  if (request.options.sauce) output->EndWithSauce(request.today.date);
  return output;
}

// Files of the copy directory that the board shows in place of the fresh copy, each named: the
// new bulletin would never reach the callers they suit.
void WarnOfFilesShownInstead(const RunRequest& request, const NewsConfig& config,
                             const RunServices& run) {
  const BoardProfile& board = *request.board.profile;
  if (board.codes == BoardDialect::None) return;
  const std::string directory = CopyDirectoryPath(request.workDir, config.copyDirectory());
  std::vector<std::string> names = run.files.DirectoryNames(directory);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string_view copy = ShownInsteadOf(board, name);
    if (copy.empty()) continue;
    const std::string separator =
        directory.empty() || directory.back() == '\\' || directory.back() == '/' ? "" : "\\";
    run.warnings.About(run.files.HostName(directory + separator + name) +
                       ": the board shows this file in place of " + std::string(copy) +
                       " to the callers it suits; remove or rename it");
  }
  // A directory the board looks in first: any of its menu files there wins over both copies.
  const std::optional<std::string> before = MenuDirectoryBefore(board, directory);
  if (!before) return;
  names = run.files.DirectoryNames(*before);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (!ShownBeforeAnyCopy(board, name)) continue;
    run.warnings.About(run.files.HostName(*before + "\\" + name) +
                       ": the board shows this file in place of the copies in " +
                       run.files.HostName(directory) +
                       "; copy the bulletin there instead, or remove it");
  }
}

// The screen as the layouts leave it for finishing.
void HandOverScreen(TextScreen& screen) {
  screen.SetScrollWindow(1, 22);
  screen.SetColor(Color::LightGrey, Color::Black);
  screen.Locate(13, 1);
}

// The opening sequence, the layout and finishing: configuration, news text, bulletin files, the
// bulletin, and its delivery; a dry run ends once the bulletin is made.
RunOutcome MakeBulletin(const RunRequest& request, const RunServices& run) {
  TextScreen& screen = run.screen;
  const OutputMode mode = *request.mode;
  const bool continuous = mode == OutputMode::ContinuousForm;
  // Fan-fold paper gets a first line of its own before the bulletin.
  if (continuous && request.printerEcho) run.printer.Write("Initializing printer...", true);

  // What an ended run left half in place beside its bulletin (a web page and its feed) is
  // finished before this run goes on, as the files of the working directory were when it was
  // claimed: whatever this run then does, the set stands whole in each of its directories.
  if (!request.dryRun()) {
    for (const NamedFile& surface : SurfaceFiles(request.options)) {
      run.files.SettleDirectoryOf(surface.path);
    }
  }
  ShowStatus(screen, "Verifying configuration file...");
  const NewsConfig config = LoadNewsConfig(run.files, request.workDir + "BRAVIK.CFG");
  // Copies that an ended run left half in place in the board's directory are finished before
  // this run goes on, as the files of the working directory were when it was claimed.
  if (!request.dryRun()) {
    run.files.SettleDirectory(CopyDirectoryPath(request.workDir, config.copyDirectory()));
  }

  // The trailing blanks cover the longer text before.
  ShowStatus(screen,
             continuous ? "Reading NEWS.TXT...              " : "Reading NEWS.TXT...             ");
  const std::string news_path = request.workDir + "NEWS.TXT";
  RunFiles files;
  files.news = std::make_unique<NewsTextReader>(
      OpenNewsText(LimitNewsText(run.files.OpenInput(news_path), run.files.HostName(news_path)),
                   request.charset, &run.warnings));
  files.news->SetWarnings(run.warnings);
  files.news->SetBoardCodes(BoardCodes(request.board.profile->codes));
  if (request.board.profile->codes != BoardDialect::None)
    files.news->AddTitleCodes(BoardTitleCodes(request.board.profile->codes));
  // One day for the whole run, told once when BRAVIK_TODAY is no date.
  TellUnreadDay(request.today, run.warnings);
  files.news->SetRunDate(request.today.date);
  if (files.news->AtEnd()) {
    return StopRun(request, run, "NEWS.TXT is empty.",
                   run.files.HostName(news_path) + ": the news text holds nothing");
  }
  const TitleLine first = files.news->ReadTitleLine();

  if (request.dryRun()) {
    const DryBulletin made = MakeDryBulletin(request, config, *files.news, first, run);
    files.news.reset();
    WarnOfFilesShownInstead(request, config, run);
    // A run that would end with "Copy failed" fails its check.
    const bool copies = CopiesCanBeMade(request, config, run);
    TellCheckSummary(request, config, made, run);
    return RunOutcome::EndProgram(copies && run.warnings.count() == 0 ? 0 : 1);
  }
  // What the run writes, the bulletin and all beside it, holds at most the run's limit together.
  const auto budget = std::make_shared<WriteBudget>(run.writeLimit);
  files.output = OpenBulletinFiles(request, config, run, files.delivery, budget);
  files.surfaces = OpenSurfaces(request, run, files.delivery, budget);
  if (files.surfaces) {
    files.output->ListenToAnsiRows(files.surfaces->rowListener());
    files.news->SetItemListener(files.surfaces->itemListener());
  }
  ShowStatus(screen, "Writing in ANSI and ASCII files...");
  LayoutFor(mode)(config, *files.news, first, *files.output);
  HandOverScreen(screen);
  WarnOfFilesShownInstead(request, config, run);
  return FinishRun(request, config, std::move(files), run);
}

// The working directory looked up once and held, so that every file of the run is where the
// lookup found it; what the lookup warns of is a warning of the run.
void HoldWorkingDirectory(const RunRequest& request, const RunServices& run) {
  for (const std::string& warning : run.files.HoldWorkingDirectory(request.workDir)) {
    run.warnings.About(warning);
  }
}

// Everything after start-up: the help screen, or the title screen, the claim on the working
// directory, the options and the bulletin.
RunOutcome RunArmed(const RunRequest& request, const RunServices& run) {
  if (request.helpScreen && !HasBadLongOption(request)) return ShowHelpScreen(run.screen);
  DrawTitleScreen(run.screen, kGeneratorVersion);
  HoldWorkingDirectory(request, run);
  // One run at a time in a working directory: two would write their bulletins over each other.
  // Claimed before any file is touched, so that a second run leaves everything as it was.
  run.files.ClaimWorkingDirectory(request.workDir, DirectoryUser::Generator);
  if (const RunOutcome checked = CheckOptions(request, run); checked.endsProgram) return checked;
  return MakeBulletin(request, run);
}

// bravik --check and --preview: the bulletin made in memory from BRAVIK.CFG and NEWS.TXT, with
// its warnings and errors on standard error, and nothing else: no screen, no lock, no printer,
// no file written or copied. Exit status 0 when there was neither a warning nor an error.
RunOutcome RunDry(const RunRequest& request, const RunServices& run) {
  if (const RunOutcome checked = CheckOptions(request, run); checked.endsProgram) return checked;
  HoldWorkingDirectory(request, run);
  return MakeBulletin(request, run);
}

// Runs a step with every failure on its way to the error handler, whose outcome then stands
// for the step's: numbered errors by their code, exhausted memory as OutOfMemory, anything else
// as the unexpected error. The files the step holds are closed on the failure's way here.
template <typename Step>
RunOutcome RunHandled(const RunRequest& request, const RunServices& run, Step&& step) {
  try {
    return step();
  } catch (const RunError& error) {
    return HandleRunError(request, run, error);
  } catch (const std::bad_alloc&) {
    return HandleRunError(request, run, RunError(ErrorCode::OutOfMemory));
  } catch (const std::exception&) {
    return HandleRunError(request, run, RunError(ErrorCode::UnexpectedError));
  }
}

}  // namespace

int RunGenerator(TextScreen& screen, FileSystem& files, Printer& printer,
                 const ProgramContext& context) {
  return RunGenerator(screen, files, printer, context, kRunWriteLimit);
}

int RunGenerator(TextScreen& screen, FileSystem& files, Printer& printer,
                 const ProgramContext& context, uint64_t write_limit) {
  const RunRequest request = ReadRunRequest(context);
  NewsWarnings warnings(context);
  // The screen of a dry run or a quiet one: nobody sees it, and nothing of it reaches standard
  // output.
  UnseenConsole unseen_console;
  TextScreen unseen(unseen_console);
  if (request.dryRun()) {
    if (request.workDir.empty()) {
      context.Report(kMissingEnvironmentLine);
      return 1;
    }
    NoPrinter no_printer;
    const RunServices run{unseen, files, no_printer, context, warnings, write_limit};
    return RunHandled(request, run, [&] { return RunDry(request, run); }).exitStatus;
  }
  const RunServices run{
      request.options.quiet ? unseen : screen, files, printer, context, warnings, write_limit};
  if (const RunOutcome started = StartUp(request, run); started.endsProgram) {
    return started.exitStatus;
  }
  return RunHandled(request, run, [&] { return RunArmed(request, run); }).exitStatus;
}

}  // namespace bbs
