// Which board a run writes for: --board, else BRAVIK_BOARD, else classic; a name without a
// profile is the parameter error with a line that lists the names.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "generator/output/board_profile.h"
#include "generator/run/generator_driver.h"
#include "generator/run/long_options.h"
#include "testing/captured_diagnostics.h"
#include "testing/map_environment.h"
#include "testing/memory_file_system.h"
#include "testing/memory_printer.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

const std::string kConfig =
    "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\BBS\r\n0;1;33\r\n44\r\n";
const std::string kNames = "classic, synchronet, mystic, wwiv, talisman, pcboard, enigma, plain";
const std::string kParameterError = "Parameter error! Please, type BRAVIK /?";

class BoardChoiceTest : public ::testing::Test {
 protected:
  BoardChoiceTest() {
    environment_.Set("BRAVIK", "C:\\WORK");
    files_.AddDirectory("C:\\WORK");
    files_.AddDirectory("C:\\BBS");
    files_.PutFile("C:\\WORK\\BRAVIK.CFG", kConfig);
    files_.PutFile("C:\\WORK\\NEWS.TXT", "Title\r\nBody.\r\n");
  }
  int Run(const std::vector<std::string>& args) {
    said_.lines.clear();
    console_ = ScriptedConsole();
    screen_ = std::make_unique<TextScreen>(console_);
    // Split as the program's entry splits the command line.
    return RunGenerator(
        *screen_, files_, printer_,
        ProgramContext(environment_, ProgramArguments(args, kGeneratorOptionForms), &said_));
  }
  std::string Status() const {
    std::string field = screen_->grid().RowText(14).substr(14, 49);
    field.erase(field.find_last_not_of(' ') + 1);
    return field;
  }
  // The prompt line of the NEWS.ASC just written: its last line.
  std::string PlainPrompt() const {
    const std::string* plain = files_.File("C:\\WORK\\NEWS.ASC");
    if (plain == nullptr) return "(no NEWS.ASC)";
    const std::string without_end = plain->substr(0, plain->size() - 2);
    return without_end.substr(without_end.rfind("\r\n") + 2);
  }

  MapEnvironment environment_;
  MemoryFileSystem files_;
  MemoryPrinter printer_;
  ScriptedConsole console_;
  CapturedDiagnostics said_;
  std::unique_ptr<TextScreen> screen_;
};

const std::string kIndent(26, ' ');

TEST_F(BoardChoiceTest, TheOptionWinsOverTheEnvironmentAndCaseDoesNotMatter) {
  const struct {
    std::vector<std::string> args;
    const char* environment;  // BRAVIK_BOARD, null for unset
    std::string prompt;
  } cases[] = {
      {{"/2"}, nullptr, kIndent + "Press [ENTER] to continue: \x03\x01"},
      {{"/2"}, "", kIndent + "Press [ENTER] to continue: \x03\x01"},
      {{"/2"}, "MyStIc", kIndent + "Press [ENTER] to continue: |PN"},
      {{"--board=WWIV", "/2"}, nullptr, kIndent + "|@!"},
      {{"--board=wwiv", "/2"}, "mystic", kIndent + "|@!"},
      // Its value in the next argument, as GNU options take it.
      {{"/2", "--board", "wwiv"}, "mystic", kIndent + "|@!"},
      // A name the environment holds is not looked at when the option names a board.
      {{"/2", "--board=pcboard"}, "bogus", kIndent + "@WAIT@"},
      {{"--board=classic", "/2"}, "pcboard", kIndent + "Press [ENTER] to continue: \x03\x01"},
      // An empty option is no choice: the environment's board holds.
      {{"--board=", "/2"}, "Talisman", kIndent + "@PAUSE@"},
      // The last of two options counts.
      {{"--board=wwiv", "--board=synchronet", "/2"},
       nullptr,
       kIndent + "Press [ENTER] to continue: @GETKEY@"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args) +
                 " BRAVIK_BOARD=" + (c.environment ? c.environment : "(unset)"));
    environment_ = MapEnvironment();
    environment_.Set("BRAVIK", "C:\\WORK");
    // The copies of one board are files another board may show in place of its own.
    std::erase_if(files_.files,
                  [](const auto& file) { return file.first.starts_with("C:\\BBS\\"); });
    if (c.environment) environment_.Set("BRAVIK_BOARD", c.environment);
    EXPECT_EQ(Run(c.args), 0) << Status();
    EXPECT_EQ(PlainPrompt(), c.prompt);
    EXPECT_TRUE(said_.lines.empty());
  }
}

TEST_F(BoardChoiceTest, AnUnknownBoardOptionStopsWhateverElseTheLineHolds) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--board=maximus", "/2"},
                                             {"/?", "--board=maximus"},
                                             {"--board=maximus"},
                                             {"/6", "--board=maximus"},
                                             {"--board=maximus", "--frob", "/2"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    files_.opened.clear();
    EXPECT_EQ(Run(args), 1);
    EXPECT_EQ(Status(), kParameterError);
    EXPECT_EQ(said_.lines.back(), "unknown board --board=maximus; the boards are " + kNames);
    EXPECT_TRUE(files_.opened.empty());
  }
  EXPECT_EQ(said_.lines.size(), 2u) << "the unknown option has its own line";
}

// BRAVIK_BOARD belongs to the bulletin: the help screen and the option errors come first and
// never look at it, so a stray value there stands in the way of nothing else.
TEST_F(BoardChoiceTest, AnUnknownBoardInTheEnvironmentStopsOnlyARunThatMakesABulletin) {
  environment_.Set("BRAVIK_BOARD", "maximus");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string message;  // the status field; empty: the help screen
    bool reported;
  } cases[] = {
      {{"/?"}, 0, "", false},
      {{}, 1, "Parameter missing! Please, type BRAVIK /?", false},
      {{"/6"}, 1, kParameterError, false},
      {{"/P"}, 1, "Parameter error! Please, specify the output mode.", false},
      {{"/3", "/P"}, 1, kParameterError, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    files_.opened.clear();
    EXPECT_EQ(Run(c.args), c.status);
    if (!c.message.empty()) {
      EXPECT_EQ(Status(), c.message);
    }
    if (c.reported) {
      EXPECT_EQ(said_.lines, std::vector<std::string>{
                                 "unknown board BRAVIK_BOARD=maximus; the boards are " + kNames});
    } else {
      // The option errors say what they are about; the board in the environment is not named.
      for (const std::string& line : said_.lines) {
        EXPECT_EQ(line.find("BRAVIK_BOARD"), std::string::npos) << line;
      }
    }
    EXPECT_TRUE(files_.opened.empty());
    EXPECT_TRUE(printer_.printed.empty());
  }
}

// Text pasted from callers must not steer the board unseen: every code of the board's that is no
// colour is told with its line and column and fails the check; the bulletin carries it as typed.
TEST_F(BoardChoiceTest, TheBoardsCodesThatAreNoColourAreToldAndFailTheCheck) {
  files_.PutFile("C:\\WORK\\NEWS.TXT",
                 "Title\r\nA |14colour|07 and |CL a clear, |PA a pause.\r\n\x01L and @CLS@\r\n");
  const struct {
    const char* board;
    std::vector<std::string> told;
  } cases[] = {
      {"mystic",
       {"NEWS.TXT:2:20: board code \"|CL\" is no colour: the board acts on it (a clear, a "
        "pause, a caller's data, a file or a module) instead of showing it",
        "NEWS.TXT:2:33: board code \"|PA\" is no colour: the board acts on it (a clear, a "
        "pause, a caller's data, a file or a module) instead of showing it"}},
      {"synchronet",
       {"NEWS.TXT:3:1: board code \"Ctrl-A L\" is no colour: the board acts on it (a clear, a "
        "pause, a caller's data, a file or a module) instead of showing it",
        "NEWS.TXT:3:8: board code \"@CLS@\" is no colour: the board acts on it (a clear, a "
        "pause, a caller's data, a file or a module) instead of showing it"}},
      {"classic", {}},
      {"plain", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    EXPECT_EQ(Run({"--check", std::string("--board=") + c.board, "/2"}), c.told.empty() ? 0 : 1);
    EXPECT_EQ(said_.lines, c.told);
    EXPECT_EQ(Run({std::string("--board=") + c.board, "/2"}), 0);
    const std::string* plain = files_.File("C:\\WORK\\NEWS.ASC");
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->find("A |14colour|07 and |CL a clear, |PA a pause."), std::string::npos);
    EXPECT_NE(plain->find("\x01L and @CLS@"), std::string::npos);
  }
}

// The bulletin writes a title line as typed, so the board reads its codes there: every one of
// them, colour or not, joins the warning of codes a title line shows as typed.
TEST_F(BoardChoiceTest, TheBoardsCodesInATitleLineAreTold) {
  files_.PutFile("C:\\WORK\\NEWS.TXT", "@X1FNews @CLS@|today\r\nBody.\r\n");
  EXPECT_EQ(Run({"--check", "--board=pcboard", "/2"}), 1);
  EXPECT_EQ(said_.lines, std::vector<std::string>{"NEWS.TXT:1: codes in a title line are shown as "
                                                  "typed: \"@X1F\", \"@CLS@\""});
  EXPECT_EQ(Run({"--check", "--board=classic", "/2"}), 0);
  EXPECT_TRUE(said_.lines.empty());
}

// Synchronet shows an exact-width or a minimum-width file, news.mon or news.msg of the copy
// directory in place of the fresh copy: each one found is named.
TEST_F(BoardChoiceTest, FilesTheBoardShowsInPlaceOfTheCopiesAreNamed) {
  for (const char* name :
       {"news.80col.ans", "NEWS.C40.ASC", "news.132col.msg", "news.mon", "news.msg", "news.ans",
        "news.c0.ans", "news.txt", "news.ccol.ans", "oldnews.msg"}) {
    files_.PutFile(std::string("C:\\BBS\\") + name, "old");
  }
  const std::string tail = " to the callers it suits; remove or rename it";
  const std::vector<std::string> told = {
      "C:\\BBS\\NEWS.132COL.MSG: the board shows this file in place of news.asc" + tail,
      "C:\\BBS\\NEWS.80COL.ANS: the board shows this file in place of news.ans" + tail,
      "C:\\BBS\\NEWS.C40.ASC: the board shows this file in place of news.asc" + tail,
      "C:\\BBS\\NEWS.MON: the board shows this file in place of news.ans" + tail,
      "C:\\BBS\\NEWS.MSG: the board shows this file in place of news.asc" + tail,
  };
  EXPECT_EQ(Run({"--check", "--board=synchronet", "/2"}), 1);
  EXPECT_EQ(said_.lines, told);
  EXPECT_EQ(Run({"--board=synchronet", "/2"}), 0);
  EXPECT_EQ(said_.lines, told);
  for (const char* board : {"classic", "mystic"}) {
    EXPECT_EQ(Run({"--check", std::string("--board=") + board, "/2"}), 0) << board;
    EXPECT_TRUE(said_.lines.empty()) << board;
  }
}

// Since 3.21 Synchronet takes a menu file from mods/text/menu, beside its text directory,
// before any in text/menu: a news file there, whatever its extension, hides both copies.
TEST_F(BoardChoiceTest, MenuFilesOfTheModsDirectoryHideCopiesInTextMenu) {
  files_.PutFile("C:\\WORK\\BRAVIK.CFG",
                 "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n"
                 "C:\\SBBS\\TEXT\\MENU\r\n0;1;33\r\n44\r\n");
  files_.AddDirectory("C:\\SBBS");
  files_.AddDirectory("C:\\SBBS\\TEXT");
  files_.AddDirectory("C:\\SBBS\\TEXT\\MENU");
  files_.AddDirectory("C:\\SBBS\\MODS");
  files_.AddDirectory("C:\\SBBS\\MODS\\TEXT");
  files_.AddDirectory("C:\\SBBS\\MODS\\TEXT\\MENU");
  for (const char* name : {"news.asc", "NEWS.C80.ANS", "logon.ans", "news.txt"}) {
    files_.PutFile(std::string("C:\\SBBS\\MODS\\TEXT\\MENU\\") + name, "old");
  }
  const std::string tail =
      ": the board shows this file in place of the copies in C:\\SBBS\\TEXT\\MENU; copy the "
      "bulletin there instead, or remove it";
  const std::vector<std::string> told = {"C:\\SBBS\\mods\\text\\menu\\NEWS.ASC" + tail,
                                         "C:\\SBBS\\mods\\text\\menu\\NEWS.C80.ANS" + tail};
  EXPECT_EQ(Run({"--check", "--board=synchronet", "/2"}), 1);
  EXPECT_EQ(said_.lines, told);
  EXPECT_EQ(Run({"--check", "--board=mystic", "/2"}), 0);
  EXPECT_TRUE(said_.lines.empty());
}

TEST(BoardProfileTable, TheDirectoryBeforeTheCopiesIsSynchronetsModsBesideItsTextMenu) {
  const BoardProfile& synchronet = *FindBoardProfile("synchronet");
  EXPECT_EQ(MenuDirectoryBefore(synchronet, "/srv/sbbs/text/menu/"), "/srv/sbbs/mods/text/menu");
  EXPECT_EQ(MenuDirectoryBefore(synchronet, "C:\\SBBS\\Text\\Menu"), "C:\\SBBS\\mods\\text\\menu");
  EXPECT_EQ(MenuDirectoryBefore(synchronet, "text/menu"), "mods/text/menu");
  EXPECT_EQ(MenuDirectoryBefore(synchronet, "/srv/sbbs/mods/text/menu"), std::nullopt);
  EXPECT_EQ(MenuDirectoryBefore(synchronet, "/srv/sbbs/text"), std::nullopt);
  EXPECT_EQ(MenuDirectoryBefore(synchronet, "/srv/sbbs/menu"), std::nullopt);
  EXPECT_EQ(MenuDirectoryBefore(*FindBoardProfile("mystic"), "/srv/sbbs/text/menu"), std::nullopt);
}

TEST(BoardProfileTable, NamesEveryProfileOnceAndFindsThemWithoutRegardToCase) {
  EXPECT_EQ(BoardProfileNames(), kNames);
  EXPECT_EQ(FindBoardProfile("Classic"), &ClassicBoard());
  EXPECT_EQ(FindBoardProfile("ENIGMA")->name, "enigma");
  EXPECT_EQ(FindBoardProfile(""), nullptr);
  EXPECT_EQ(FindBoardProfile("mystic "), nullptr);
  EXPECT_FALSE(FindBoardProfile("plain")->HasPromptLine());
  EXPECT_TRUE(FindBoardProfile("wwiv")->HasPromptLine());
}

// The manual page's table, as the sysop reads it: a byte beneath 0x20 in hexadecimal, the escape
// byte as ESC.
std::string Shown(std::string_view bytes) {
  if (bytes.empty()) return "(nothing)";
  static const char kHex[] = "0123456789ABCDEF";
  std::string shown;
  bool after_hex = false;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20) {
      if (!shown.empty() && shown.back() != ' ') shown += ' ';
      if (byte == 0x1B) {
        shown += "ESC";
      } else {
        shown += kHex[byte >> 4];
        shown += kHex[byte & 15];
      }
      after_hex = byte != 0x1B;
    } else {
      if (after_hex) shown += ' ';
      shown += c;
      after_hex = false;
    }
  }
  return shown;
}

TEST(BoardProfileTable, TheManualPageSaysWhatTheCodeWrites) {
  std::ifstream page(std::string(BBS_BINARY_DIR) + "/man/bravik.1");
  ASSERT_TRUE(page.good());
  const std::string text((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
  const std::string names = BoardProfileNames();
  for (size_t at = 0; at <= names.size();) {
    const size_t comma = std::min(names.find(", ", at), names.size());
    const std::string name = names.substr(at, comma - at);
    at = comma + 2;
    const BoardProfile& board = *FindBoardProfile(name);
    const std::string whole_prompt = std::string(board.promptText) + std::string(board.promptWait);
    const std::string prompt = board.HasPromptLine() ? Shown(whole_prompt) : "(none)";
    const std::string copies =
        board.ansiCopyName.empty() ? "NEWS.ANS NEWS.ASC"
        : board.copies == BulletinCopies::AnsiOnly
            ? std::string(board.ansiCopyName)
            : std::string(board.ansiCopyName) + " " + std::string(board.plainCopyName);
    const std::string entry = ".TP\n.B " + name + "\nANS start \\fB" + Shown(board.ansiPageStart) +
                              "\\fR, ASC start \\fB" + Shown(board.plainPageStart) +
                              "\\fR, prompt \\fB" + prompt + "\\fR, copies \\fB" + copies +
                              "\\fR.\n";
    EXPECT_NE(text.find(entry), std::string::npos) << "the manual page lacks\n" << entry;
  }
}

}  // namespace
}  // namespace bbs
