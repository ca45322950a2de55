#include "generator/run/generator_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "testing/captured_diagnostics.h"
#include "testing/captured_output.h"
#include "testing/fixed_texts.h"
#include "testing/map_environment.h"
#include "testing/memory_file_system.h"
#include "testing/memory_printer.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

const std::string kWork = "C:\\WORK\\";
const std::string kConfigPath = kWork + "BRAVIK.CFG";
const std::string kNewsPath = kWork + "NEWS.TXT";
const std::string kAnsiPath = kWork + "NEWS.ANS";
const std::string kPlainPath = kWork + "NEWS.ASC";
// The copy directory of the configuration below.
const std::string kCopyDir = "C:\\BBS\\";

const std::string kConfig =
    "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\BBS\r\n0;1;33\r\n44\r\n";
const std::string kEightValues =
    "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\BBS\r\n0;1;33\r\n";
const std::string kNews = "WELCOME|10/11/94\r\nHello callers.\r\n";

MapEnvironment WorkingDirectory(const std::string& value) {
  MapEnvironment environment;
  environment.Set("BRAVIK", value);
  return environment;
}

class DriverTest : public ::testing::Test {
 protected:
  int Run(const std::vector<std::string>& args) {
    screen_ = std::make_unique<TextScreen>(console_);
    return RunGenerator(*screen_, files_, printer_, ProgramContext(environment_, args));
  }
  // A check of args, its summary to output and its lines for the operator to said.
  int Check(std::vector<std::string> args, TextOutput& output, Diagnostics* said = nullptr) {
    args.push_back("--check");
    screen_ = std::make_unique<TextScreen>(console_);
    return RunGenerator(*screen_, files_, printer_,
                        ProgramContext(environment_, args, said, {}, &output));
  }
  void GiveFiles() {
    files_.files[kConfigPath] = kConfig;
    files_.files[kNewsPath] = kNews;
  }
  // The status field, trailing blanks removed.
  std::string Status() const {
    std::string field = screen_->grid().RowText(14).substr(14, 49);
    field.erase(field.find_last_not_of(' ') + 1);
    return field;
  }
  void ExpectStoppedBelowTheTitleScreen() const {
    EXPECT_EQ(screen_->cursorRow(), 18);
    EXPECT_EQ(screen_->cursorColumn(), 1);
    EXPECT_EQ(screen_->fore(), 7);
    EXPECT_EQ(screen_->back(), 0);
  }

  ScriptedConsole console_;
  MapEnvironment environment_ = WorkingDirectory("c:\\work");
  MemoryFileSystem files_;
  MemoryPrinter printer_;
  std::unique_ptr<TextScreen> screen_;
};

TEST_F(DriverTest, WithoutTheWorkingDirectoryItExplainsHowToSetIt) {
  for (bool set_but_empty : {false, true}) {
    SCOPED_TRACE(set_but_empty ? "BRAVIK empty" : "BRAVIK unset");
    console_ = ScriptedConsole();
    environment_ = set_but_empty ? WorkingDirectory("") : MapEnvironment();
    EXPECT_EQ(Run({"/2"}), 1);
    FixedTextSection texts("bravik.environment");
    std::string explanation = FixedTexts::Get().Text("bravik.start.clearing") + "\n";
    for (const std::string& line : texts.NamesIn("")) explanation += texts[line] + "\n";
    EXPECT_EQ(console_.streamed(), explanation);
    EXPECT_FALSE(console_.gridMode()) << "no screen is drawn";
    EXPECT_TRUE(files_.opened.empty());
    EXPECT_EQ(screen_->fore(), 3);
  }
}

TEST_F(DriverTest, OnlyTheFirstTwoLinesPrecedeTheTextMode) {
  Run({"/2"});
  EXPECT_EQ(console_.streamed(), "\xFE Clearing Buffers.\n\xFE Setting screen text mode.\n");
  EXPECT_TRUE(console_.gridMode());
}

TEST_F(DriverTest, WorkingDirectoryIsUpperCaseWithOneFinalBackslash) {
  const struct {
    const char* value;
    const char* configPath;
  } cases[] = {
      {"c:\\ra\\news", "C:\\RA\\NEWS\\BRAVIK.CFG"},
      {"C:\\", "C:\\BRAVIK.CFG"},
      {"d:\\Bbs\\News\\", "D:\\BBS\\NEWS\\BRAVIK.CFG"},
      {"/srv/bbs", "/SRV/BBS\\BRAVIK.CFG"},
      // From the host's UTF-8 to CP437; the letters beyond A to Z keep their case.
      {"/srv/café", "/SRV/CAF\x82\\BRAVIK.CFG"},
      {"/srv/é/日本", "/SRV/\x82/??\\BRAVIK.CFG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    files_.opened.clear();
    environment_.Set("BRAVIK", c.value);
    EXPECT_EQ(Run({"/2"}), 1);
    ASSERT_EQ(files_.opened.size(), 1u);
    EXPECT_EQ(files_.opened[0], c.configPath);
  }
}

TEST_F(DriverTest, OptionErrorsStopOnTheTitleScreenBeforeAnyFile) {
  FixedTextSection texts("bravik.options");
  const struct {
    std::vector<std::string> args;
    std::string message;
    int beeps;
  } cases[] = {
      {{}, texts["missing"], 1},
      {{"/p"}, texts["printer_only"], 1},
      {{"/P "}, texts["error"], 0},
      {{"/P", ""}, texts["error"], 0},
      {{"/1/P"}, texts["error"], 0},
      {{"/P", "/6"}, texts["error"], 0},
      {{"a", "b", "c", "/1"}, texts["error"], 0},
  };
  GiveFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    console_ = ScriptedConsole();
    files_.opened.clear();
    EXPECT_EQ(Run(c.args), 1);
    EXPECT_EQ(Status(), c.message);
    EXPECT_EQ(console_.bells(), c.beeps);
    EXPECT_TRUE(files_.opened.empty());
    EXPECT_EQ(files_.files.count(kAnsiPath), 0u);
    ExpectStoppedBelowTheTitleScreen();
  }
}

// Standard error quotes the command line as it was typed, not as the DOS options read it.
TEST_F(DriverTest, AMissingLayoutQuotesTheLineAsTyped) {
  GiveFiles();
  CapturedDiagnostics said;
  screen_ = std::make_unique<TextScreen>(console_);
  EXPECT_EQ(RunGenerator(*screen_, files_, printer_,
                         ProgramContext(environment_, {"/x", "caf\xC3\xA9", "-p"}, &said)),
            1);
  EXPECT_EQ(said.lines, std::vector<std::string>{"no layout /1 to /5 among the first three words "
                                                 "of \"/x caf\xC3\xA9 -p\"; bravik --help lists "
                                                 "the options"});
}

// One run at a time in a working directory: the claim comes before every file, printer included,
// so a second run stops with two beeps and touches nothing.
TEST_F(DriverTest, ASecondRunInTheSameDirectoryStopsBeforeAnyFile) {
  GiveFiles();
  files_.files[kAnsiPath] = "the first run's bulletin";
  const auto before = files_.files;
  files_.heldElsewhere = true;
  EXPECT_EQ(Run({"/1", "/P"}), 1);
  EXPECT_EQ(Status(), "Path/File access error.");
  EXPECT_EQ(console_.bells(), 2);
  EXPECT_TRUE(files_.opened.empty());
  EXPECT_EQ(printer_.printed, "");
  EXPECT_EQ(files_.files, before);
  ExpectStoppedBelowTheTitleScreen();
}

TEST_F(DriverTest, TheRunClaimsItsWorkingDirectory) {
  GiveFiles();
  EXPECT_EQ(Run({"/2"}), 0);
  EXPECT_EQ(files_.claimed, std::vector<std::string>{kWork});
}

TEST_F(DriverTest, OpeningErrorsStopWithTwoBeepsAndTheirMessage) {
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::function<void(MemoryFileSystem&, MemoryPrinter&)> setup;
    const char* message;
    std::vector<std::string> opened;
  } cases[] = {
      {"no configuration",
       {"/2"},
       [](MemoryFileSystem& f, MemoryPrinter&) { f.files.erase(kConfigPath); },
       "BRAVIK.CFG not found.",
       {kConfigPath}},
      {"eight values",
       {"/4"},
       [](MemoryFileSystem& f, MemoryPrinter&) { f.files[kConfigPath] = kEightValues; },
       "Some configuration parameters are missing.",
       {kConfigPath}},
      {"no news text",
       {"/3"},
       [](MemoryFileSystem& f, MemoryPrinter&) { f.files.erase(kNewsPath); },
       "NEWS.TXT not found.",
       {kConfigPath, kNewsPath}},
      {"empty news text",
       {"/5"},
       [](MemoryFileSystem& f, MemoryPrinter&) { f.files[kNewsPath] = ""; },
       "NEWS.TXT is empty.",
       {kConfigPath, kNewsPath}},
      {"news text of a byte-order mark alone",
       {"/1"},
       [](MemoryFileSystem& f, MemoryPrinter&) { f.files[kNewsPath] = "\xEF\xBB\xBF"; },
       "NEWS.TXT is empty.",
       {kConfigPath, kNewsPath}},
      {"read-only NEWS.ANS",
       {"/2"},
       [](MemoryFileSystem& f, MemoryPrinter&) { f.readOnly.insert(kAnsiPath); },
       "Path/File access error.",
       {kConfigPath, kNewsPath}},
      // Fan-fold paper is announced to the printer before the configuration is read.
      {"no printer for /1",
       {"/1", "/P"},
       [](MemoryFileSystem& f, MemoryPrinter& p) {
         p.ready = false;
         f.files.erase(kConfigPath);
       },
       "Your printer is not ready. Verify!",
       {}},
      {"no printer for /2",
       {"/P", "/2"},
       [](MemoryFileSystem& f, MemoryPrinter& p) {
         p.ready = false;
         f.files.erase(kConfigPath);
       },
       "BRAVIK.CFG not found.",
       {kConfigPath}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    console_ = ScriptedConsole();
    files_ = MemoryFileSystem();
    printer_ = MemoryPrinter();
    GiveFiles();
    c.setup(files_, printer_);
    EXPECT_EQ(Run(c.args), 1);
    EXPECT_EQ(Status(), c.message);
    EXPECT_EQ(console_.bells(), 2);
    EXPECT_EQ(files_.opened, c.opened);
    EXPECT_EQ(files_.files.count(kPlainPath), 0u) << "no bulletin file was created";
    ExpectStoppedBelowTheTitleScreen();
  }
}

// The two stops of the Linux host: a news text that holds nothing, and a bulletin that could not
// be copied to where the board shows it.
TEST_F(DriverTest, TheHostsOwnStopsSayWhatStoppedTheRun) {
  FixedTextSection texts("bravik.stop");
  GiveFiles();
  files_.files[kNewsPath] = "";
  EXPECT_EQ(Run({"/2"}), 1);
  EXPECT_EQ(Status(), texts["news_empty"]);

  console_ = ScriptedConsole();
  GiveFiles();
  files_.everyDirectoryExists = false;
  files_.AddDirectory("C:\\WORK");
  EXPECT_EQ(Run({"/2"}), 1);
  EXPECT_EQ(Status(), texts["copy_failed"] + "C:\\BBS");
  EXPECT_EQ(console_.bells(), 2);
}

// A check ends with one line on standard output: the items of the text and those its dates leave
// out, the bytes a run writes into each file (SAUCE record and page codes of the board
// included), and where the copies go under the board's names. The real run writes those bytes.
TEST_F(DriverTest, ACheckEndsWithTheSummaryOfWhatARunWouldMake) {
  GiveFiles();
  files_.files[kNewsPath] =
      "A|1\r\na\r\n/***/\r\nB\r\n^@UNTIL 2026-01-01\r\nb\r\n/***/\r\nC\r\nc\r\n";
  environment_.Set("BRAVIK_TODAY", "2026-06-15");
  const std::vector<std::string> args = {"/2", "--board=mystic", "--sauce"};
  CapturedOutput output;
  EXPECT_EQ(Check(args, output), 0);
  EXPECT_TRUE(files_.files.count(kAnsiPath) == 0) << "a check writes nothing";

  EXPECT_EQ(Run(args), 0);
  EXPECT_EQ(output.text,
            "bravik --check: 3 items, 2 shown, 1 left out by its dates (line 4); "
            "NEWS.ANS " +
                std::to_string(files_.files[kAnsiPath].size()) + " bytes, NEWS.ASC " +
                std::to_string(files_.files[kPlainPath].size()) +
                " bytes; copies to C:\\BBS as news.ans, news.asc\n");
}

// A check fails where the run would end with "Copy failed": one line on standard error names
// the directory, or the copy's target there, and why; the summary is there all the same, and
// nothing is written.
TEST_F(DriverTest, ACheckFailsWhereTheRunsCopiesWouldFail) {
  const struct {
    const char* name;
    std::function<void(MemoryFileSystem&)> obstacle;
    std::string line;
  } cases[] = {
      {"no copy directory",
       [](MemoryFileSystem& files) {
         files.everyDirectoryExists = false;
         files.AddDirectory("C:\\WORK");
       },
       "copy to C:\\BBS: no such directory; a run would end with \"Copy failed\""},
      {"a read-only copy",
       [](MemoryFileSystem& files) { files.readOnly.insert("C:\\BBS\\NEWS.ASC"); },
       "copy to C:\\BBS\\NEWS.ASC: read-only file; a run would end with \"Copy failed\""},
      {"a directory in a copy's place",
       [](MemoryFileSystem& files) { files.MakeDirectory("C:\\BBS\\NEWS.ANS"); },
       "copy to C:\\BBS\\NEWS.ANS: a directory in its place; a run would end with \"Copy "
       "failed\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    files_ = MemoryFileSystem();
    GiveFiles();
    c.obstacle(files_);
    const std::map<std::string, std::string> before = files_.files;
    CapturedDiagnostics said;
    CapturedOutput output;
    EXPECT_EQ(Check({"/2"}, output, &said), 1);
    EXPECT_EQ(said.lines, std::vector<std::string>{c.line});
    EXPECT_TRUE(output.text.starts_with("bravik --check: 1 item, shown; ")) << output.text;
    EXPECT_EQ(files_.files, before);
    EXPECT_EQ(files_.claimed, std::vector<std::string>{}) << "a check takes no lock";
    // The run: "Copy failed".
    EXPECT_EQ(Run({"/2"}), 1);
    EXPECT_EQ(Status(), FixedTexts::Get().Text("bravik.stop.copy_failed") + "C:\\BBS");
  }
}

// A check makes the surfaces as a run does, held to the same limit, and counts their bytes.
TEST_F(DriverTest, ACheckCountsTheSurfacesAsARunWritesThem) {
  GiveFiles();
  environment_.Set("BRAVIK_TODAY", "2026-06-15");
  const std::vector<std::string> args = {"/2", "--utf8", "--html=C:\\WORK\\PAGE.HTM",
                                         "--atom=C:\\WORK\\NEWS.XML"};
  CapturedOutput output;
  EXPECT_EQ(Check(args, output), 0);
  EXPECT_EQ(files_.files.size(), 2u) << "a check writes nothing";

  EXPECT_EQ(Run(args), 0);
  const auto bytes = [&](const std::string& path) {
    return std::to_string(files_.files[files_.Key(path)].size()) + " bytes";
  };
  EXPECT_EQ(output.text, "bravik --check: 1 item, shown; NEWS.ANS " + bytes(kAnsiPath) +
                             ", NEWS.ASC " + bytes(kPlainPath) + ", NEWS.UTF8.ANS " +
                             bytes(kWork + "NEWS.UTF8.ANS") + ", PAGE.HTM " +
                             bytes(kWork + "PAGE.HTM") + ", NEWS.XML " + bytes(kWork + "NEWS.XML") +
                             "; copies to C:\\BBS as NEWS.ANS, NEWS.ASC, NEWS.UTF8.ANS\n");
}

// --quiet: the run as ever, with nothing of it on the console (no start-up lines, no title screen,
// no beep); an error still says what it is on standard error and in the exit status.
TEST_F(DriverTest, AQuietRunShowsNothingAndSaysItsErrors) {
  GiveFiles();
  EXPECT_EQ(Run({"--quiet", "/2"}), 0);
  EXPECT_EQ(console_.streamed(), "");
  EXPECT_FALSE(console_.gridMode());
  EXPECT_EQ(files_.files[kCopyDir + "NEWS.ANS"], files_.files[kAnsiPath]);

  files_.files.erase(kConfigPath);
  console_ = ScriptedConsole();
  CapturedDiagnostics said;
  screen_ = std::make_unique<TextScreen>(console_);
  EXPECT_EQ(RunGenerator(*screen_, files_, printer_,
                         ProgramContext(environment_, {"/2", "--quiet"}, &said)),
            1);
  EXPECT_EQ(console_.streamed(), "");
  EXPECT_FALSE(console_.gridMode());
  EXPECT_EQ(console_.bells(), 0);
  EXPECT_EQ(said.lines.size(), 1u);
}

TEST_F(DriverTest, CompleteRunHandsTheScreenOverAndDelivers) {
  GiveFiles();
  EXPECT_EQ(Run({"/2"}), 0);
  EXPECT_EQ(Status(), "Completed!");
  EXPECT_EQ(console_.bells(), 0);
  EXPECT_EQ(screen_->scrollTop(), 1);
  EXPECT_EQ(screen_->scrollBottom(), 22);
  ASSERT_EQ(files_.files.count(kAnsiPath), 1u);
  EXPECT_NE(files_.files[kAnsiPath].find("WELCOME"), std::string::npos);
  EXPECT_EQ(files_.files[kCopyDir + "NEWS.ANS"], files_.files[kAnsiPath]);
  EXPECT_EQ(files_.files[kCopyDir + "NEWS.ASC"], files_.files[kPlainPath]);
  EXPECT_TRUE(printer_.printed.empty());
}

TEST_F(DriverTest, BravikCharsetChoosesHowNewsTextIsRead) {
  const struct {
    const char* setting;  // nullptr: not set
    std::string news;
    std::string title;  // as NEWS.ASC shows it
  } cases[] = {
      {nullptr, "Caf\xC3\xA9|1995\r\n", "Caf\x82"},     {"auto", "Caf\xC3\xA9|1995\r\n", "Caf\x82"},
      {"Cp437", "Caf\xC3\xA9|1995\r\n", "Caf\xC3\xA9"}, {"utf-8", "Caf\x82|1995\r\n", "Caf?"},
      {"UTF8", "Caf\x82|1995\r\n", "Caf\x82"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting == nullptr ? "not set" : c.setting);
    console_ = ScriptedConsole();
    files_ = MemoryFileSystem();
    environment_ = WorkingDirectory("c:\\work");
    if (c.setting != nullptr) environment_.Set("BRAVIK_CHARSET", c.setting);
    GiveFiles();
    files_.files[kNewsPath] = c.news;
    EXPECT_EQ(Run({"/2"}), 0);
    EXPECT_NE(files_.files[kPlainPath].find(" " + c.title + " "), std::string::npos);
  }
}

TEST_F(DriverTest, PrinterEchoFollowsTheFirstThreeWords) {
  const std::string announce = "Initializing printer...\r\n";
  const struct {
    std::vector<std::string> args;
    bool echo;
    bool announced;
  } cases[] = {
      {{"/2", "/P"}, true, false},
      {{"/p", "/5"}, true, false},
      {{"/1", "/P"}, true, true},
      {{"/3", "/1", "/P"}, true, true},
      {{"/1", "A", "B", "/P"}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    files_ = MemoryFileSystem();
    printer_ = MemoryPrinter();
    GiveFiles();
    EXPECT_EQ(Run(c.args), 0);
    EXPECT_EQ(!printer_.printed.empty(), c.echo);
    EXPECT_EQ(printer_.printed.rfind(announce, 0) == 0, c.announced);
    if (c.echo) {
      EXPECT_NE(printer_.printed.find("WELCOME"), std::string::npos);
    }
  }
}

// The status field as each file step of a run meets it: the field's 49 cells, "." for a cell
// that no status text has written yet (the panel's own blanks), so that trailing blanks show.
class StatusRecordingFiles : public MemoryFileSystem {
 public:
  // The run's printer, noted at its first write.
  class NotedPrinter : public MemoryPrinter {
   public:
    explicit NotedPrinter(StatusRecordingFiles& files) : files_(files) {}
    void Write(std::string_view text, bool end_line) override {
      if (printed.empty()) files_.Note("printer");
      MemoryPrinter::Write(text, end_line);
    }

   private:
    StatusRecordingFiles& files_;
  };

  std::function<std::string()> field;
  std::vector<std::string> seen;  // "step path: field"
  NotedPrinter printer{*this};

  std::unique_ptr<InputFile> OpenInput(const std::string& path, InputKind kind) override {
    Note("read " + path);
    return MemoryFileSystem::OpenInput(path, kind);
  }
  std::unique_ptr<OutputFile> CreateOutput(const std::string& path) override {
    Note("create " + path);
    return std::make_unique<NotedClose>(*this, path, MemoryFileSystem::CreateOutput(path));
  }
  // The disk puts its own files in place: those that NotedClose wraps.
  std::vector<std::unique_ptr<WrittenFile>> PutInPlace(
      const std::vector<OutputFile*>& made) override {
    std::vector<OutputFile*> own;
    for (OutputFile* file : made) own.push_back(&dynamic_cast<NotedClose&>(*file).file());
    return MemoryFileSystem::PutInPlace(own);
  }
  CopyResult CopyFiles(const std::vector<FileCopy>& copies, const std::string& directory) override {
    std::string step = "copy";
    for (const FileCopy& copy : copies) step += " " + copy.file->path();
    Note(step + " into " + directory);
    return MemoryFileSystem::CopyFiles(copies, directory);
  }

 private:
  class NotedClose : public OutputFile {
   public:
    NotedClose(StatusRecordingFiles& files, std::string path, std::unique_ptr<OutputFile> file)
        : files_(files), path_(std::move(path)), file_(std::move(file)) {}
    void Write(std::string_view bytes) override { file_->Write(bytes); }
    // Noted once: the run's delivery closes a closed file again before it puts it in place.
    void Close() override {
      if (!closed_) files_.Note("close " + path_);
      closed_ = true;
      file_->Close();
    }
    OutputFile& file() { return *file_; }

   private:
    StatusRecordingFiles& files_;
    std::string path_;
    std::unique_ptr<OutputFile> file_;
    bool closed_ = false;
  };

  void Note(const std::string& step) { seen.push_back(step + ": " + field()); }
};

// The status field after each text in turn: each is written over the field without erasing it.
class StatusOverlay {
 public:
  // The field once text is written over it.
  const std::string& After(const std::string& text) {
    field_.replace(0, text.size(), text);
    return field_;
  }

 private:
  std::string field_ = std::string(49, '.');
};

TEST_F(DriverTest, StatusTextsLeadEachStepOfTheRun) {
  FixedTextSection texts("bravik.status");
  // Longer than the 22 characters the copy line shows, and in lower case.
  const std::string copy_dir = "c:\\bulletins\\board\\news\\today";
  const std::string config =
      "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n" + copy_dir + "\r\n0;1;33\r\n44\r\n";
  const std::string copying = texts["copying"] + "C:\\BULLETINS\\BOARD\\NEW";
  // Each file step with the field as it meets it.
  const auto steps_of = [&](bool continuous) {
    StatusOverlay field;
    std::vector<std::string> seen;
    const std::string& checking = field.After(texts["checking"]);
    // Fan-fold paper is announced first, and its reading text is one blank longer.
    if (continuous) seen.push_back("printer: " + checking);
    seen.push_back("read " + kConfigPath + ": " + field.After(texts["verifying"]));
    seen.push_back("read " + kNewsPath + ": " +
                   field.After(texts[continuous ? "reading_continuous" : "reading"]));
    seen.push_back("create " + kAnsiPath + ": " + field.After(texts["opening_ansi"]));
    seen.push_back("create " + kPlainPath + ": " + field.After(texts["opening_plain"]));
    const std::string& writing = field.After(texts["writing"]);
    if (!continuous) seen.push_back("printer: " + writing);
    const std::string& closing = field.After(texts["closing"]);
    seen.push_back("close " + kAnsiPath + ": " + closing);
    seen.push_back("close " + kPlainPath + ": " + closing);
    seen.push_back("copy " + kAnsiPath + " " + kPlainPath + " into " + copy_dir + ": " +
                   field.After(copying));
    return seen;
  };
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> steps;
    bool announced;  // the printer's first line announces the fan-fold paper
  } cases[] = {
      {{"/2", "/P"}, steps_of(false), false},
      {{"/P", "/1"}, steps_of(true), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    StatusRecordingFiles files;
    files.files[kConfigPath] = config;
    files.files[kNewsPath] = kNews;
    files.field = [this] {
      std::string cells;
      for (int column = 15; column <= 63; ++column) {
        const Cell& cell = screen_->grid().at(14, column);
        cells += cell.fore == 1 ? static_cast<char>(cell.ch) : '.';
      }
      return cells;
    };
    screen_ = std::make_unique<TextScreen>(console_);
    EXPECT_EQ(RunGenerator(*screen_, files, files.printer, ProgramContext(environment_, c.args)),
              0);
    EXPECT_EQ(files.seen, c.steps);
    EXPECT_EQ(files.printer.printed.starts_with(texts["printer_first"] + "\r\n"), c.announced);
    EXPECT_EQ(screen_->grid().RowText(14).substr(14, 49), texts["completed"]);
    ExpectStoppedBelowTheTitleScreen();
  }
}

// The new bulletin files are written beside the old ones: a full disk leaves yesterday's
// bulletin whole in the working directory, and nothing reaches the copy directory.
TEST_F(DriverTest, DiskFullMidBulletinKeepsTheOldBulletinAndCopiesNothing) {
  GiveFiles();
  files_.files[kAnsiPath] = "yesterday's NEWS.ANS";
  files_.files[kPlainPath] = "yesterday's NEWS.ASC";
  files_.room[kAnsiPath] = 40;
  EXPECT_EQ(Run({"/2"}), 1);
  EXPECT_EQ(Status(), "Disk full!");
  EXPECT_EQ(console_.bells(), 2);
  EXPECT_EQ(files_.files[kAnsiPath], "yesterday's NEWS.ANS");
  EXPECT_EQ(files_.files[kPlainPath], "yesterday's NEWS.ASC");
  EXPECT_EQ(files_.committed, std::vector<std::string>{});
  EXPECT_EQ(files_.files.count(kCopyDir + "NEWS.ANS"), 0u);
  EXPECT_EQ(files_.files.count(kCopyDir + "NEWS.ASC"), 0u);
  ExpectStoppedBelowTheTitleScreen();
}

// What a run writes, the bulletin and the web page beside it, is held to one limit together: a
// run whose files would pass it stops with the full disk's screen and a line that names the
// limit, although each file alone stays inside it, and replaces nothing; a check says the same.
// Files that just fit together are written.
TEST_F(DriverTest, TheBulletinAndItsSurfacesAreHeldToOneLimitTogether) {
  GiveFiles();
  files_.files[kNewsPath] = "Lone CRs|d\r" + std::string(300, '\r');
  const std::string page = kWork + "PAGE.HTM";
  const std::vector<std::string> args = {"/2", "--html=" + page};
  ASSERT_EQ(Run(args), 0);
  const size_t ansi = files_.files[kAnsiPath].size();
  const size_t plain = files_.files[kPlainPath].size();
  const size_t html = files_.files[files_.Key(page)].size();
  const size_t largest = std::max({ansi, plain, html});
  ASSERT_GT(ansi + plain + html, largest + 1);
  for (const std::string* path : {&kAnsiPath, &kPlainPath, &page}) {
    files_.files[files_.Key(*path)] = "yesterday's";
  }
  const auto run = [&](uint64_t limit, std::vector<std::string> with, CapturedDiagnostics& said) {
    screen_ = std::make_unique<TextScreen>(console_);
    return RunGenerator(*screen_, files_, printer_, ProgramContext(environment_, with, &said),
                        limit);
  };
  CapturedDiagnostics said;
  EXPECT_EQ(run(largest + 1, args, said), 1);
  EXPECT_EQ(Status(), "Disk full!");
  ASSERT_FALSE(said.lines.empty());
  EXPECT_NE(
      said.lines.back().find(": would take the run's files past " + std::to_string(largest + 1) +
                             " bytes, the most one run may write"),
      std::string::npos)
      << said.lines.back();
  for (const std::string* path : {&kAnsiPath, &kPlainPath, &page}) {
    EXPECT_EQ(files_.files[files_.Key(*path)], "yesterday's") << *path;
  }
  CapturedDiagnostics checked;
  std::vector<std::string> check = args;
  check.push_back("--check");
  EXPECT_EQ(run(largest + 1, check, checked), 1);
  ASSERT_FALSE(checked.lines.empty());
  EXPECT_EQ(checked.lines.back(), said.lines.back());

  CapturedDiagnostics fits;
  EXPECT_EQ(run(ansi + plain + html, args, fits), 0);
  EXPECT_EQ(files_.files[kAnsiPath].size(), ansi);
  EXPECT_EQ(files_.files[files_.Key(page)].size(), html);
}

// The working directory is looked up once before anything is read, by a run and a dry run
// alike; what the lookup warns of fails --check and leaves a run as it was.
TEST_F(DriverTest, TheWorkingDirectoryIsHeldAndItsWarningsAreTheRunsWarnings) {
  GiveFiles();
  files_.holdWarnings = {"warning: the working directory C:\\WORK can be replaced"};
  EXPECT_EQ(Run({"--check", "/2"}), 1);
  EXPECT_EQ(files_.held, std::vector<std::string>{kWork});
  EXPECT_EQ(Run({"/2"}), 0);
  EXPECT_EQ(Status(), "Completed!");
  EXPECT_EQ(files_.held, (std::vector<std::string>{kWork, kWork}));
  files_.holdWarnings.clear();
  EXPECT_EQ(Run({"--check", "/2"}), 0);
}

}  // namespace
}  // namespace bbs
