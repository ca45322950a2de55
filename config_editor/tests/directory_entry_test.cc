// The copy directory entry: typing, the existence check, the create questions and the scratch
// file that keeps the last accepted directory.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/news_config.h"
#include "config_editor/tests/editor_fixture.h"
#include "host/files/host_file_system.h"
#include "testing/fixed_texts.h"

namespace bbs {
namespace {

const std::string kOpenEntry = Times(4, kDown) + kEnter;
const std::string kSave = std::string(kEsc) + "y";

class DirectoryEntryTest : public EditorTest {
 protected:
  DirectoryEntryTest() { WriteDefaultConfig(); }
  // Line 7 of the saved file.
  std::string SavedDirectory() const {
    std::string bytes = Config();
    size_t start = 0;
    for (int line = 1; line < 7; ++line) start = bytes.find("\r\n", start) + 2;
    return bytes.substr(start, bytes.find("\r\n", start) - start);
  }
  std::string Field() const { return Text(9, 42, 33); }
};

TEST_F(DirectoryEntryTest, OpensWithAnEmptyFieldAndTheLastAcceptedDirectory) {
  FixedTextSection texts("bravset.directory");
  EXPECT_EQ(Run(kOpenEntry), 1);
  EXPECT_EQ(Text(7, 40, 37), "╔" + Times(35, "═") + "╗");
  EXPECT_EQ(Text(8, 41, 20), " " + texts["prompt"]);
  EXPECT_EQ(ColorsAt(8, 42), std::make_pair(15, 1));
  EXPECT_EQ(Field(), "▬" + std::string(32, '_'));
  EXPECT_EQ(ColorsAt(9, 42), std::make_pair(31, 0));
  EXPECT_EQ(ColorsAt(9, 43), std::make_pair(8, 0));
  EXPECT_EQ(ColorsAt(9, 74), std::make_pair(8, 0));
  EXPECT_EQ(Text(10, 42, 13), texts["default"] + "C:\\ ");
  EXPECT_EQ(ColorsAt(10, 42), std::make_pair(11, 1));
  EXPECT_EQ(Text(11, 40, 37), "╚" + Times(35, "═") + "╝");
}

TEST_F(DirectoryEntryTest, TypedTextKeepsItsCaseAndOneTrailingSeparatorIsDropped) {
  std::filesystem::create_directories(HostPath("bbs/files"));
  EXPECT_EQ(Run(kOpenEntry + "c:\\bbs\\Files\\"), 1);
  EXPECT_EQ(Field(), "c:\\bbs\\Files\\▬" + std::string(19, '_'));
  EXPECT_EQ(Run(kOpenEntry + "c:\\bbs\\Files\\" + kEnter), 1);
  // An existing directory is taken without a question (found without regard to case) and
  // becomes the scratch file's content.
  EXPECT_EQ(Bells(), 0);
  EXPECT_EQ(Scratch(), "c:\\bbs\\Files\r\n");
  EXPECT_EQ(Run(kOpenEntry + "c:/bbs/files/" + kEnter + kSave), 0);
  EXPECT_EQ(SavedDirectory(), "c:/bbs/files");
}

// Two directories that differ only by case are two directories on the host: the one typed is
// the one checked.
TEST_F(DirectoryEntryTest, ExactSpellingIsFoundBesideAnotherCase) {
  std::filesystem::create_directories(HostPath("srv/bbs/text"));
  std::filesystem::create_directories(HostPath("srv/bbs/Text"));
  std::filesystem::create_directories(HostPath("srv/bbs/Other"));
  EXPECT_EQ(Run(kOpenEntry + "c:\\srv\\bbs\\Text" + kEnter + kSave), 0);
  EXPECT_EQ(SavedDirectory(), "c:\\srv\\bbs\\Text");
  WriteDefaultConfig();
  // A directory of the name in another case is taken for it, and nothing is made beside it.
  EXPECT_EQ(Run(kOpenEntry + "c:\\srv\\bbs\\OTHER" + kEnter + kSave), 0);
  EXPECT_EQ(Bells(), 0);
  EXPECT_EQ(ListDirectory("srv/bbs"), "Other Text text");
}

TEST_F(DirectoryEntryTest, FieldShowsTheTypedTextWithTheMarkAfterIt) {
  EXPECT_EQ(Run(kOpenEntry + "ab" + kBackspace), 1);
  EXPECT_EQ(Field(), "a▬" + std::string(31, '_'));
  EXPECT_EQ(ColorsAt(9, 42), std::make_pair(7, 0));
  EXPECT_EQ(ColorsAt(9, 43), std::make_pair(31, 0));
  EXPECT_EQ(ColorsAt(9, 44), std::make_pair(8, 0));
  EXPECT_EQ(Bells(), 0);
}

TEST_F(DirectoryEntryTest, KeysTheFieldRefusesSoundTheErrorTone) {
  struct Case {
    const char* name;
    std::string keys;
    std::string field;
    int tones;
  };
  const Case cases[] = {
      {"backspace at the start", kBackspace, "▬" + std::string(32, '_'), 1},
      {"256th character", Times(256, "x"), std::string(32, 'x') + "▬", 1},
      {"control and cursor keys", std::string("\t\x01") + kLeft + kF1 + "é",
       "é▬" + std::string(31, '_'), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(kOpenEntry + c.keys), 1);
    EXPECT_EQ(Field(), c.field);
    EXPECT_EQ(Bells(), c.tones);
    EXPECT_EQ(Keyboard().sleptMs(), c.tones * 33);
  }
}

TEST_F(DirectoryEntryTest, TwoHundredFiftyFiveCharactersAreStoredWhole) {
  const std::string typed = "c:\\" + std::string(252, 'd');
  EXPECT_EQ(Run(kOpenEntry + typed + "e" + kEnter + "n" + kSave), 0);
  EXPECT_EQ(Bells(), 2);  // the 256th key's tone and the create question
  EXPECT_EQ(SavedDirectory(), typed);
}

// Past 32 characters the field shows the last 32 with the mark in its last cell; Backspace
// brings the hidden ones back one by one.
TEST_F(DirectoryEntryTest, LongTextScrollsInTheField) {
  std::string typed;
  for (int i = 0; i < 100; ++i) typed += static_cast<char>('a' + i % 26);
  struct Case {
    int backspaces;
    std::string field;
  };
  const Case cases[] = {
      {0, typed.substr(68) + "▬"},
      {1, typed.substr(67, 32) + "▬"},
      {68, typed.substr(0, 32) + "▬"},
      {69, typed.substr(0, 31) + "▬_"},
      {99, typed.substr(0, 1) + "▬" + std::string(31, '_')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.backspaces);
    EXPECT_EQ(Run(kOpenEntry + typed + Times(c.backspaces, kBackspace)), 1);
    EXPECT_EQ(Field(), c.field);
    EXPECT_EQ(ColorsAt(9, 42), std::make_pair(7, 0));
    const int mark = 42 + std::min(32, 100 - c.backspaces);
    EXPECT_EQ(ColorsAt(9, mark), std::make_pair(31, 0));
    if (mark < 74) {
      EXPECT_EQ(ColorsAt(9, mark + 1), std::make_pair(8, 0));
    }
    EXPECT_EQ(Bells(), 0);
    EXPECT_EQ(Text(9, 41, 1), " ");  // nothing spills over the window's edges
    EXPECT_EQ(Text(9, 75, 1), " ");
  }
  // What is saved is the whole text, not the part in sight.
  EXPECT_EQ(Run(kOpenEntry + typed + Times(3, kBackspace) + "xyz" + kEnter + "n" + kSave), 0);
  EXPECT_EQ(SavedDirectory(), typed.substr(0, 97) + "xyz");
}

TEST_F(DirectoryEntryTest, EnterOnAnEmptyFieldTakesTheWorkingDirectory) {
  EXPECT_EQ(Run(kOpenEntry + kEnter + kSave), 0);
  EXPECT_EQ(Bells(), 0);
  EXPECT_EQ(SavedDirectory(), "");
  // The scratch file and the default shown follow, as for any accepted directory.
  WriteDefaultConfig();
  EXPECT_EQ(Run(kOpenEntry + "x" + kBackspace + kEnter + kEnter), 1);
  EXPECT_EQ(Text(10, 42, 10), "Default:  ");
  EXPECT_EQ(Scratch(), "\r\n");
}

// A directory with blanks at either end is made as typed and saved in quotes, so that the
// generator reads it back as itself, not as "board".
TEST_F(DirectoryEntryTest, BlankEdgedDirectoryIsSavedAsItself) {
  EXPECT_EQ(Run(kOpenEntry + "  board " + kEnter + "y" + kSave), 0);
  EXPECT_EQ(SavedDirectory(), "\"  board \"");
  EXPECT_TRUE(Exists("bbs/  board "));
  HostFileSystem files(env_);
  EXPECT_EQ(LoadNewsConfig(files, "C:\\BBS\\BRAVIK.CFG").copyDirectory(), "  board ");
}

TEST_F(DirectoryEntryTest, MissingDirectoryIsCreatedOnYes) {
  FixedTextSection texts("bravset.directory_missing");
  EXPECT_EQ(Run(kOpenEntry + "c:\\bbs\\Out" + kEnter), 1);
  // The question box on rows 18 to 20, its shadow reaching row 21 and column 60.
  EXPECT_EQ(Text(19, 26, 33), "║ " + texts["question"] + " ║");
  EXPECT_EQ(ColorsAt(19, 28), std::make_pair(15, 4));
  EXPECT_EQ(At(21, 60), (Cell{176, 7, 0}));
  EXPECT_EQ(Bells(), 1);
  EXPECT_FALSE(Exists("bbs/Out"));

  // Other keys are ignored without a sound. The new directory is named as typed.
  EXPECT_EQ(Run(kOpenEntry + "c:\\bbs\\Out" + kEnter + "x" + kEsc + "Y"), 1);
  EXPECT_EQ(Bells(), 1);
  EXPECT_EQ(ListDirectory("bbs"), "$$$TMP.BRV .bravik.lock BRAVIK.CFG Out");
  EXPECT_EQ(Scratch(), "c:\\bbs\\Out\r\n");
  EXPECT_EQ(Text(19, 26, 33), Cp437ToUtf8(std::string(33, '\xB0')));
}

TEST_F(DirectoryEntryTest, RefusedDirectoryIsKeptWhileTheScratchFileKeepsTheLastAccepted) {
  const std::string refused = kOpenEntry + "c:\\nowhere" + kEnter + "n";
  EXPECT_EQ(Run(refused + kSave), 0);
  EXPECT_EQ(SavedDirectory(), "c:\\nowhere");
  EXPECT_FALSE(Exists("nowhere"));

  WriteDefaultConfig();
  // The entry opens again from the same menu item.
  EXPECT_EQ(Run(refused + kEnter), 1);
  EXPECT_EQ(Text(10, 42, 13), "Default: C:\\ ");
  EXPECT_EQ(Scratch(), "C:\\\r\n");
  EXPECT_EQ(Run(refused + kEnter + kEsc + kSave), 0);
  EXPECT_EQ(SavedDirectory(), "C:\\");
}

TEST_F(DirectoryEntryTest, MissingParentAsksAgainOnRowSixteen) {
  const std::string create = kOpenEntry + "c:\\no\\such" + kEnter + "y";
  EXPECT_EQ(Run(create), 1);
  EXPECT_EQ(Text(15, 26, 33), "╔" + Times(31, "═") + "╗");
  EXPECT_EQ(Text(16, 26, 33), "║ Path not found. Create (Y/N)? ║");
  EXPECT_EQ(Text(17, 26, 33), "╚" + Times(31, "═") + "╝");
  EXPECT_EQ(At(18, 60), (Cell{176, 7, 0}));
  EXPECT_EQ(Bells(), 2);

  // "N" puts back the directory in effect before the edit; a creation failing again after "Y"
  // is taken the same way, and the editor goes on.
  for (const char* answer : {"n", "Y"}) {
    SCOPED_TRACE(answer);
    WriteDefaultConfig();
    EXPECT_EQ(Run(create + "q" + answer + kSave), 0);
    EXPECT_EQ(SavedDirectory(), "C:\\");
    EXPECT_FALSE(Exists("no"));
  }
}

TEST_F(DirectoryEntryTest, SecondYesCreatesTheDirectoryOnceItsParentExists) {
  // The parent appears while the second question waits. A relative directory is asked about
  // and created in the working directory, both times.
  struct Case {
    std::string typed;
    std::string parent;
    std::string saved;
  };
  const Case cases[] = {
      {"c:\\late\\dir", "late", "c:\\late\\dir"},
      {"late\\dir", "bbs/late", "late\\dir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    WriteDefaultConfig();
    auto calls = std::make_shared<int>(0);
    HookFiles<BeforeMakeDirectory>([this, c, calls](const std::string&) {
      if (++*calls == 2) std::filesystem::create_directory(HostPath(c.parent));
    });
    EXPECT_EQ(Run(kOpenEntry + c.typed + kEnter + "yy" + kSave), 0);
    EXPECT_TRUE(std::filesystem::is_directory(HostPath(c.parent + "/dir")));
    EXPECT_EQ(SavedDirectory(), c.saved);
  }
}

TEST_F(DirectoryEntryTest, CreationRefusedForAnotherReasonIsFatal) {
  FailOn<BeforeMakeDirectory>("out", ErrorCode::PathFileAccessError);
  EXPECT_EQ(Run(kOpenEntry + "c:\\bbs\\out" + kEnter + "y"), 1);
  EXPECT_EQ(Text(6, 31, 23), "Path/File access error.");
  EXPECT_EQ(Config(), kDefaultConfigBytes);
}

TEST_F(DirectoryEntryTest, LongDefaultIsShownCutButKeptWhole) {
  const std::string longer = "C:\\ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string config = kDefaultConfigBytes;
  config.replace(config.find("C:\\\r\n"), 3, longer);
  WriteFile("bbs/BRAVIK.CFG", config);
  EXPECT_EQ(Run(kOpenEntry), 1);
  EXPECT_EQ(Text(10, 42, 34), "Default: C:\\ABCDEFGHIJKLMNOPQRSTU ");
  EXPECT_EQ(Run(kOpenEntry + kEsc + kSave), 0);
  EXPECT_EQ(SavedDirectory(), longer);
}

TEST_F(DirectoryEntryTest, TypedRootKeepsItsSeparator) {
  // A root cut to "C:" or to nothing would name another directory; each of these exists.
  for (const char* root : {"c:\\", "\\", "/", "c:/"}) {
    SCOPED_TRACE(root);
    WriteDefaultConfig();
    EXPECT_EQ(Run(kOpenEntry + root + kEnter + kSave), 0);
    EXPECT_EQ(Bells(), 0);
    EXPECT_EQ(SavedDirectory(), root);
  }
}

TEST_F(DirectoryEntryTest, RelativeDirectoryIsTheWorkingDirectorysOwn) {
  // Checked in C:\BBS, not in the editor's current directory, and created there.
  std::filesystem::create_directory(HostPath("bbs/files"));
  ASSERT_EQ(Run(kOpenEntry + "files" + kEnter + kSave), 0);
  EXPECT_EQ(Bells(), 0);
  EXPECT_EQ(SavedDirectory(), "files");
  WriteDefaultConfig();
  ASSERT_EQ(Run(kOpenEntry + "Text" + kEnter + "y" + kSave), 0);
  EXPECT_EQ(ListDirectory("bbs"), ".bravik.lock BRAVIK.CFG Text files");
  EXPECT_EQ(SavedDirectory(), "Text");
}

TEST_F(DirectoryEntryTest, LettersBeyondAsciiAreTheHostsUtf8) {
  // "É" and "é" are the same letter to the check; a created directory is named as typed.
  std::filesystem::create_directories(HostPath("Board/CAFÉ"));
  EXPECT_EQ(Run(kOpenEntry + "c:\\board\\café" + kEnter + kSave), 0);
  EXPECT_EQ(Bells(), 0);
  EXPECT_EQ(SavedDirectory(), "c:\\board\\caf\x82");
  WriteDefaultConfig();
  EXPECT_EQ(Run(kOpenEntry + "c:\\board\\Ñandú" + kEnter + "y" + kSave), 0);
  EXPECT_EQ(ListDirectory("Board"), "CAFÉ Ñandú");
  EXPECT_EQ(SavedDirectory(),
            "c:\\board\\\xA5"
            "and\xA3");
}

TEST_F(DirectoryEntryTest, CheckComesBackToTheCurrentDirectoryWhateverItsName) {
  // A backslash in the host name of the editor's current directory: no DOS path leads back
  // there, yet the check must, or the editor would stay in the copy directory.
  std::filesystem::create_directories(HostPath("files"));
  const std::filesystem::path started = std::filesystem::current_path();
  const std::filesystem::path odd = HostPath("a\\b");
  std::filesystem::create_directory(odd);
  std::filesystem::current_path(odd);
  const int status = Run(kOpenEntry + "c:\\files" + kEnter + kSave);
  const std::filesystem::path after = std::filesystem::current_path();
  std::filesystem::current_path(started);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(after, odd);
  EXPECT_EQ(Bells(), 0);  // no create question for a directory that exists
  EXPECT_EQ(SavedDirectory(), "c:\\files");
}

TEST_F(DirectoryEntryTest, VanishedScratchFileIsWrittenAgainFromMemory) {
  HookFiles<BeforeOpenInput>([this](const std::string& path) {
    if (EndsWith(path, "$$$TMP.BRV")) std::filesystem::remove(HostPath("bbs/$$$TMP.BRV"));
  });
  EXPECT_EQ(Run(kOpenEntry), 1);
  EXPECT_EQ(Text(10, 42, 13), "Default: C:\\ ");
  EXPECT_EQ(Scratch(), "C:\\\r\n");
}

}  // namespace
}  // namespace bbs
