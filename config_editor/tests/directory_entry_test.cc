// The copy directory entry: typing, the existence check, the create questions and the scratch
// file that keeps the last accepted directory.
#include <gtest/gtest.h>

#include "config_editor/tests/editor_fixture.h"
#include "textscreen/screen/dos_text.h"

namespace bbs::testing {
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
  EXPECT_EQ(Run(kOpenEntry), 1);
  EXPECT_EQ(Text(7, 40, 37), "╔" + Times(35, "═") + "╗");
  EXPECT_EQ(Text(8, 41, 20), " Directory to copy: ");
  EXPECT_EQ(ColorsAt(8, 42), std::make_pair(15, 1));
  EXPECT_EQ(Field(), "▬" + std::string(32, '_'));
  EXPECT_EQ(ColorsAt(9, 42), std::make_pair(31, 0));
  EXPECT_EQ(ColorsAt(9, 43), std::make_pair(8, 0));
  EXPECT_EQ(ColorsAt(9, 74), std::make_pair(8, 0));
  EXPECT_EQ(Text(10, 42, 13), "Default: C:\\ ");
  EXPECT_EQ(ColorsAt(10, 42), std::make_pair(11, 1));
  EXPECT_EQ(Text(11, 40, 37), "╚" + Times(35, "═") + "╝");
}

TEST_F(DirectoryEntryTest, TypedLettersAreUpperCasedAndOneTrailingSeparatorDropped) {
  std::filesystem::create_directories(HostPath("bbs/files"));
  EXPECT_EQ(Run(kOpenEntry + "c:\\bbs\\files\\" + kEnter), 1);
  // An existing directory is taken without a question and becomes the scratch file's content.
  EXPECT_EQ(Bells(), 0);
  EXPECT_EQ(Scratch(), "C:\\BBS\\FILES\r\n");
  EXPECT_EQ(Run(kOpenEntry + "c:/bbs/files/" + kEnter + kSave), 0);
  EXPECT_EQ(SavedDirectory(), "C:/BBS/FILES");
}

TEST_F(DirectoryEntryTest, FieldShowsTheTypedTextWithTheMarkAfterIt) {
  EXPECT_EQ(Run(kOpenEntry + "ab" + kBackspace), 1);
  EXPECT_EQ(Field(), "A▬" + std::string(31, '_'));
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
      {"33rd character", Times(33, "x"), std::string(32, 'X') + "▬", 1},
      {"control and cursor keys", std::string("\t\x01") + kLeft + kF1 + "é",
       "é▬" + std::string(31, '_'), 4},
      {"enter on an empty field", std::string(kEnter) + "q", "Q▬" + std::string(31, '_'), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(kOpenEntry + c.keys), 1);
    EXPECT_EQ(Field(), c.field);
    EXPECT_EQ(Bells(), c.tones);
    EXPECT_EQ(Keyboard().sleptMs(), c.tones * 33);
  }
}

TEST_F(DirectoryEntryTest, ThirtyTwoCharactersAreStoredWhole) {
  const std::string typed = "c:\\" + std::string(29, 'd');
  EXPECT_EQ(Run(kOpenEntry + typed + "e" + kEnter + "n" + kSave), 0);
  EXPECT_EQ(SavedDirectory(), "C:\\" + std::string(29, 'D'));
}

TEST_F(DirectoryEntryTest, MissingDirectoryIsCreatedOnYes) {
  EXPECT_EQ(Run(kOpenEntry + "c:\\bbs\\out" + kEnter), 1);
  // The question box on rows 18 to 20, its shadow reaching row 21 and column 60.
  EXPECT_EQ(Text(19, 26, 33), "║ Path not found. Create (Y/N)? ║");
  EXPECT_EQ(ColorsAt(19, 28), std::make_pair(15, 4));
  EXPECT_EQ(At(21, 60), (Cell{176, 7, 0}));
  EXPECT_EQ(Bells(), 1);
  EXPECT_FALSE(Exists("bbs/out"));

  // Other keys are ignored without a sound. The new directory is named in lower case.
  EXPECT_EQ(Run(kOpenEntry + "c:\\bbs\\out" + kEnter + "x" + kEsc + "Y"), 1);
  EXPECT_EQ(Bells(), 1);
  EXPECT_EQ(ListDirectory("bbs"), "$$$TMP.BRV .bravik.lock BRAVIK.CFG out");
  EXPECT_EQ(Scratch(), "C:\\BBS\\OUT\r\n");
  EXPECT_EQ(Text(19, 26, 33), Cp437ToUtf8(std::string(33, '\xB0')));
}

TEST_F(DirectoryEntryTest, RefusedDirectoryIsKeptWhileTheScratchFileKeepsTheLastAccepted) {
  const std::string refused = kOpenEntry + "c:\\nowhere" + kEnter + "n";
  EXPECT_EQ(Run(refused + kSave), 0);
  EXPECT_EQ(SavedDirectory(), "C:\\NOWHERE");
  EXPECT_FALSE(Exists("NOWHERE"));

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
      {"c:\\late\\dir", "late", "C:\\LATE\\DIR"},
      {"late\\dir", "bbs/late", "LATE\\DIR"},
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
  FailOn<BeforeMakeDirectory>("OUT", PathFileAccessError);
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
    EXPECT_EQ(SavedDirectory(), DosUpperCase(root));
  }
}

TEST_F(DirectoryEntryTest, RelativeDirectoryIsTheWorkingDirectorysOwn) {
  // Checked in C:\BBS, not in the editor's current directory, and created there.
  std::filesystem::create_directory(HostPath("bbs/files"));
  ASSERT_EQ(Run(kOpenEntry + "files" + kEnter + kSave), 0);
  EXPECT_EQ(Bells(), 0);
  EXPECT_EQ(SavedDirectory(), "FILES");
  WriteDefaultConfig();
  ASSERT_EQ(Run(kOpenEntry + "Text" + kEnter + "y" + kSave), 0);
  EXPECT_EQ(ListDirectory("bbs"), ".bravik.lock BRAVIK.CFG files text");
  EXPECT_EQ(SavedDirectory(), "TEXT");
}

TEST_F(DirectoryEntryTest, LettersBeyondAsciiAreTheHostsUtf8) {
  // "É" and "é" are the same letter to the check; a created directory is in lower case.
  std::filesystem::create_directories(HostPath("Board/CAFÉ"));
  EXPECT_EQ(Run(kOpenEntry + "c:\\board\\café" + kEnter + kSave), 0);
  EXPECT_EQ(Bells(), 0);
  EXPECT_EQ(SavedDirectory(), "C:\\BOARD\\CAF\x82");
  WriteDefaultConfig();
  EXPECT_EQ(Run(kOpenEntry + "c:\\board\\Ñandú" + kEnter + "y" + kSave), 0);
  EXPECT_EQ(ListDirectory("Board"), "CAFÉ ñandú");
  EXPECT_EQ(SavedDirectory(), "C:\\BOARD\\\xA5" "AND\xA3");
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
  EXPECT_EQ(SavedDirectory(), "C:\\FILES");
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
}  // namespace bbs::testing
