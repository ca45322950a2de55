#include "common/news_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <stdexcept>

#include "host/files/host_file_system.h"
#include "host/run_error.h"
#include "testing/error_of.h"
#include "testing/host_test_directory.h"
#include "testing/long_input_file.h"
#include "testing/map_environment.h"
#include "testing/memory_input_file.h"

namespace bbs {
namespace {

// The nine values from the bytes of a file; InputPastEnd when fewer than nine items.
NewsConfig ParseNewsConfig(std::string_view content) {
  MemoryInputFile file{std::string(content)};
  return ReadNewsConfig(file);
}

// The default file, byte for byte: nine values, each ended by CR LF, the seventh empty.
constexpr std::string_view kDefaultFile =
    "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n\r\n0;1;33\r\n44\r\n";

// A file of a board set up with drive letters: the default colours, the copy directory C:\.
constexpr std::string_view kDriveFile =
    "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\\r\n0;1;33\r\n44\r\n";
NewsConfig DriveConfig() {
  NewsConfig config = DefaultNewsConfig();
  config.value(ConfigValue::CopyDirectory) = "C:\\";
  return config;
}

// Read in pieces of 7 bytes, so that line ends and quotes fall on the edges of reads too.
std::vector<std::string> ReadItems(std::string_view text, int count) {
  MemoryInputFile file{std::string(text), 7};
  ListItemReader reader(file);
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) items.push_back(reader.ReadItem());
  return items;
}

TEST(ListItemReaderTest, ReadingRules) {
  struct Case {
    const char* name;
    std::string_view text;
    std::vector<std::string> items;
  };
  const Case kCases[] = {
      {"blanks around a value", "  0;1;34  \r\n", {"0;1;34"}},
      {"tabs before, kept after", "\t 40\t\r\n", {"40\t"}},
      {"comma splits a line", "0;1;34,40\r\n42\r\n", {"0;1;34", "40", "42"}},
      {"empty line", "\r\n\r\nx\r\n", {"", "", "x"}},
      {"empty items between commas", ",,x", {"", "", "x"}},
      {"blanks alone on a line", "   \r\nx", {"", "x"}},
      {"lone CR ends a line", "a\rb\r\nc", {"a", "b", "c"}},
      {"last line without line end", "a\r\nC:\\BBS", {"a", "C:\\BBS"}},
      {"LF ends a line as CR LF does", "0;1;34\n40\n", {"0;1;34", "40"}},
      {"empty line ended by LF", "a\r\n\n  b\r\n", {"a", "", "b"}},
      {"blanks before an LF removed", "C:\\BBS  \nx", {"C:\\BBS", "x"}},
      {"LF then a lone CR", "a\n\rb", {"a", "", "b"}},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"quoted keeps commas and line ends", "\"a, b\r\nc\"\r\nd", {"a, b\r\nc", "d"}},
      {"quoted keeps a lone LF", "\"a\nb\"\nc", {"a\nb", "c"}},
      {"after the quote blanks, LF", "\"/srv/a,b\"  \n0;1;33", {"/srv/a,b", "0;1;33"}},
      {"after the quote blanks, comma", "\"a\"  ,b", {"a", "b"}},
      {"after the quote blanks, line end", "\"  a \"  \r\nb", {"  a ", "b"}},
      {"quoted cut off by the end", "\"abc", {"abc"}},
      {"empty quoted", "\"\"\r\nb", {"", "b"}},
      {"quote inside a value", "a\"b\r\n", {"a\"b"}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ReadItems(c.text, static_cast<int>(c.items.size())), c.items) << c.name;
  }
}

TEST(ListItemReaderTest, ReadingPastTheEnd) {
  struct Case {
    std::string_view text;
    int itemsBefore;  // read without error first
  };
  const Case kCases[] = {{"", 0},    {"   \t", 0}, {"a\r\n", 1},     {"a\r\n  ", 1}, {"a\r\n\n", 2},
                         {"a\n", 1}, {"a,", 1},    {"\"a\"\r\n", 1}, {"\"a\"\n", 1}};
  for (const Case& c : kCases) {
    MemoryInputFile file{std::string(c.text)};
    ListItemReader reader(file);
    for (int i = 0; i < c.itemsBefore; ++i) reader.ReadItem();
    EXPECT_EQ(ErrorOf([&] { reader.ReadItem(); }), ErrorCode::InputPastEnd) << '"' << c.text << '"';
  }
}

// The copy directory is empty, the working directory itself: a drive C:\ exists on no Linux host.
TEST(NewsConfigTest, DefaultFileIsFiftyBytes) {
  EXPECT_EQ(kDefaultFile.size(), 50u);
  EXPECT_EQ(FormatNewsConfig(DefaultNewsConfig()), kDefaultFile);
  EXPECT_EQ(ParseNewsConfig(kDefaultFile), DefaultNewsConfig());
  EXPECT_EQ(DefaultNewsConfig().copyDirectory(), "");
  EXPECT_EQ(DefaultNewsConfig().dateFore(), "0;1;33");
  EXPECT_EQ(DefaultNewsConfig().dateBack(), "44");
  EXPECT_EQ(ParseNewsConfig(kDriveFile), DriveConfig());
}

// Each name stands for its line of the file; the copy directory lies between the text pair and
// the date pair.
TEST(NewsConfigTest, ValuesAreNamedByTheirLine) {
  NewsConfig config = ParseNewsConfig("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  const std::pair<ConfigValue, const std::string&> kNamed[] = {
      {ConfigValue::BorderFore, config.borderFore()},
      {ConfigValue::BorderBack, config.borderBack()},
      {ConfigValue::HeaderFore, config.headerFore()},
      {ConfigValue::HeaderBack, config.headerBack()},
      {ConfigValue::TextFore, config.textFore()},
      {ConfigValue::TextBack, config.textBack()},
      {ConfigValue::CopyDirectory, config.copyDirectory()},
      {ConfigValue::DateFore, config.dateFore()},
      {ConfigValue::DateBack, config.dateBack()},
  };
  int line = 0;
  for (const auto& [name, read] : kNamed) {
    ++line;
    EXPECT_EQ(read, std::to_string(line));
    EXPECT_EQ(config.value(name), std::to_string(line));
    config.value(name) = "x";
    EXPECT_EQ(FormatNewsConfig(config).substr(3 * (line - 1), 3), "x\r\n");
    config.value(name) = std::to_string(line);
  }
}

TEST(NewsConfigTest, ParseFileShapes) {
  NewsConfig ten_lines = ParseNewsConfig(std::string(kDriveFile) + "extra\r\n");
  EXPECT_EQ(ten_lines, DriveConfig());

  NewsConfig shifted = ParseNewsConfig("0;1;34,40\r\n" + std::string(kDriveFile.substr(8)));
  EXPECT_EQ(shifted.borderFore(), "0;1;34");
  EXPECT_EQ(shifted.borderBack(), "40");
  EXPECT_EQ(shifted.headerFore(), "40");
  EXPECT_EQ(shifted.dateFore(), "C:\\");
  EXPECT_EQ(shifted.dateBack(), "0;1;33");

  std::string no_last_end(kDriveFile.substr(0, kDriveFile.size() - 2));
  EXPECT_EQ(ParseNewsConfig(no_last_end), DriveConfig());

  std::string eight_lines(kDriveFile.substr(0, kDriveFile.size() - 4));
  EXPECT_EQ(ErrorOf([&] { ParseNewsConfig(eight_lines); }), ErrorCode::InputPastEnd);

  // As a Linux editor saves it.
  std::string lf_only = "0;1;34\n40\n0;1;32\n42\n0;0;37\n40\nC:\\\n0;1;33\n44\n";
  EXPECT_EQ(ParseNewsConfig(lf_only), DriveConfig());
  std::string mixed = "0;1;34\r\n40\n0;1;32\r\n42\n0;0;37\r\n40\nC:\\\r\n0;1;33\n44";
  EXPECT_EQ(ParseNewsConfig(mixed), DriveConfig());
  EXPECT_EQ(ParseNewsConfig(lf_only + "extra\nlines,\"unclosed"), DriveConfig());
  EXPECT_EQ(ErrorOf([&] { ParseNewsConfig(lf_only.substr(0, lf_only.size() - 3)); }),
            ErrorCode::InputPastEnd);
}

// Every value keeps its first 255 characters, then loses its trailing blanks as before; the
// rest of a long item is read past, so that the next value is still the next item.
TEST(NewsConfigTest, LongValuesAreCut) {
  const std::string x255(255, 'x');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> items;
  };
  const Case kCases[] = {
      {"exactly 255", x255 + "\r\nb", {x255, "b"}},
      {"300 cut", x255 + std::string(45, 'y') + "\r\nb", {x255, "b"}},
      {"cut, then blanks removed",
       std::string(250, 'x') + std::string(10, ' ') + "yz\nb",
       {std::string(250, 'x'), "b"}},
      {"quoted cut", "\"" + x255 + ",more\",b", {x255, "b"}},
      {"long item ended by a comma", x255 + std::string(1000, 'y') + ",b", {x255, "b"}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ReadItems(c.text, static_cast<int>(c.items.size())), c.items) << c.name;
  }

  // A first value of sixty thousand characters costs no more than its 255.
  std::string huge(60 * 1000, 'x');
  NewsConfig config = ParseNewsConfig(huge + std::string(kDriveFile.substr(6)));
  EXPECT_EQ(config.borderFore(), x255);
  EXPECT_EQ(config.dateBack(), "44");
}

// Only the first 64 KiB are read: a value that they do not end is missing, however the file goes
// on, and a file of eight values and gigabytes of zeros is judged at once.
TEST(NewsConfigTest, OnlyTheFirst64KiBAreRead) {
  const std::string eight_values =
      "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\\r\n0;1;33\r\n";
  LongInputFile zeros(eight_values, LongInputFile::kEndless, '\0');
  EXPECT_EQ(ErrorOf([&] { ReadNewsConfig(zeros); }), ErrorCode::InputPastEnd);
  EXPECT_LE(zeros.consumed(), 64u * 1024 + 1);

  constexpr size_t kLimit = ListItemReader::kReadLimit;
  const std::string nine_values = eight_values + "44\r\n";
  const std::string pad(kLimit - nine_values.size(), ' ');
  struct Case {
    const char* name;
    std::string text;
    std::optional<ErrorCode> code;
  };
  const Case kCases[] = {
      // The ninth value ends exactly at the limit, by its line end or by the file's end.
      {"ended at the limit", pad + nine_values, std::nullopt},
      {"file ends at the limit", pad + nine_values.substr(0, nine_values.size() - 2) + "  ",
       std::nullopt},
      // A little further, the ninth value is not ended within the limit.
      {"value past the limit", pad + "   " + nine_values, ErrorCode::InputPastEnd},
      {"quote past the limit", pad.substr(2) + eight_values + "\"44" + std::string(10, ' ') + "\"",
       ErrorCode::InputPastEnd},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ErrorOf([&] { ParseNewsConfig(c.text); }), c.code) << c.name;
  }
  EXPECT_EQ(ParseNewsConfig(pad + nine_values).dateBack(), "44");
}

// Reading stops after the ninth value: what follows may be endless.
TEST(NewsConfigTest, NothingAfterTheNinthValueIsRead) {
  LongInputFile file(std::string(kDriveFile), LongInputFile::kEndless, 'x');
  EXPECT_EQ(ReadNewsConfig(file), DriveConfig());
  EXPECT_LE(file.consumed(), 8192u) << "no more than a read or two";
}

TEST(NewsConfigTest, FormatWritesValuesUnchanged) {
  NewsConfig config = DefaultNewsConfig();
  config.value(ConfigValue::CopyDirectory) = "D:\\BBS\\FILES";
  std::string file = FormatNewsConfig(config);
  EXPECT_EQ(file.substr(0, 8), "0;1;34\r\n");
  EXPECT_NE(file.find("\r\nD:\\BBS\\FILES\r\n0;1;33\r\n"), std::string::npos);
  EXPECT_EQ(ParseNewsConfig(file), config);
}

// Blanks at either end of a value would be read past: such a value goes into quotes, so that a
// copy directory "  board " comes back as itself, not as "board".
TEST(NewsConfigTest, BlankEdgedValuesAreQuoted) {
  const struct {
    const char* value;
    const char* line;
  } kCases[] = {
      {"  board ", "\"  board \""}, {" odd", "\" odd\""},   {"odd ", "\"odd \""},
      {"\tTAB", "\"\tTAB\""},       {"in side", "in side"}, {" ", "\" \""},
  };
  for (const auto& c : kCases) {
    NewsConfig config = DefaultNewsConfig();
    config.value(ConfigValue::CopyDirectory) = c.value;
    const std::string file = FormatNewsConfig(config);
    EXPECT_NE(file.find(std::string("\r\n") + c.line + "\r\n"), std::string::npos) << c.value;
    EXPECT_EQ(ParseNewsConfig(file), config) << c.value;
  }
}

// Commas and line ends inside a value go into quotes, so that the value comes back as itself and
// the values after it stay in their places; every other value is written as it stands.
TEST(NewsConfigTest, ValuesWithCommasRoundTrip) {
  NewsConfig config = DefaultNewsConfig();
  config.value(ConfigValue::CopyDirectory) = "/srv/a,b";
  const std::string file = FormatNewsConfig(config);
  EXPECT_EQ(file,
            "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n\"/srv/a,b\"\r\n0;1;33\r\n44\r\n");
  EXPECT_EQ(ParseNewsConfig(file), config);

  const char* kValues[] = {",", "a,b,c", " , ", "two\r\nlines", "lone\nLF", "lone\rCR", ",leading"};
  for (const char* value : kValues) {
    NewsConfig odd = DefaultNewsConfig();
    odd.value(ConfigValue::BorderFore) = value;
    EXPECT_EQ(ParseNewsConfig(FormatNewsConfig(odd)), odd) << '"' << value << '"';
  }
}

// Save and load on a real disk: the save replaces the file whole.
TEST(NewsConfigTest, SaveAndLoad) {
  HostTestDirectory dir;
  MapEnvironment env({{"BRAVIK_DRIVE_C", dir.path()}});
  HostFileSystem files(env);
  dir.Write("bravik.cfg", "previous content, longer than the new one by far\r\n");

  SaveNewsConfig(files, "C:\\BRAVIK.CFG", DefaultNewsConfig());
  EXPECT_EQ(ReadHostFile(dir / "bravik.cfg"), kDefaultFile);
  EXPECT_EQ(LoadNewsConfig(files, "C:\\BRAVIK.CFG"), DefaultNewsConfig());

  EXPECT_EQ(ErrorOf([&] { LoadNewsConfig(files, "C:\\MISSING.CFG"); }), ErrorCode::FileNotFound);
  dir.Write("SHORT.CFG", "0;1;34\r\n40\r\n");
  EXPECT_EQ(ErrorOf([&] { LoadNewsConfig(files, "C:\\SHORT.CFG"); }), ErrorCode::InputPastEnd);
  // A device in its place is refused, never read for ever.
  ASSERT_EQ(symlink("/dev/zero", (dir / "ZERO.CFG").c_str()), 0);
  EXPECT_EQ(ErrorOf([&] { LoadNewsConfig(files, "C:\\ZERO.CFG"); }),
            ErrorCode::PathFileAccessError);
}

TEST(ColorNumberTest, NumbersToTexts) {
  const std::pair<int, const char*> kFore[] = {
      {0, "0;0;30"},  {1, "0;0;34"},  {4, "0;0;31"},  {9, "0;1;34"},
      {14, "0;1;33"}, {17, "5;0;34"}, {24, "5;1;30"}, {31, "5;1;37"},
  };
  for (const auto& [number, text] : kFore) EXPECT_EQ(ForeNumberToText(number), text) << number;
  const std::pair<int, const char*> kBack[] = {
      {0, "40"}, {1, "44"}, {4, "41"}, {6, "43"}, {7, "47"}};
  for (const auto& [number, text] : kBack) EXPECT_EQ(BackNumberToText(number), text) << number;

  EXPECT_EQ(ErrorOf([] { ForeNumberToText(32); }), ErrorCode::IllegalFunctionCall);
  EXPECT_EQ(ErrorOf([] { BackNumberToText(-1); }), ErrorCode::IllegalFunctionCall);
}

TEST(ColorNumberTest, TextsBackToNumbers) {
  for (int n = 0; n < 32; ++n) EXPECT_EQ(TextToForeNumber(ForeNumberToText(n)), n);
  for (int n = 0; n < 8; ++n) EXPECT_EQ(TextToBackNumber(BackNumberToText(n)), n);

  EXPECT_EQ(TextToForeNumber("0;1;33"), 14);
  EXPECT_EQ(TextToForeNumber("5;1;37"), 31);
  EXPECT_EQ(TextToBackNumber("47"), 7);
  // Only the exact texts have numbers.
  for (const char* text : {"40", "1;34", "0;1;34 ", " 0;1;34", "0;1;38", "0;2;34", "", "0;1;3"}) {
    EXPECT_EQ(TextToForeNumber(text), std::nullopt) << '"' << text << '"';
  }
  for (const char* text : {"0;1;34", "48", "4", "44 ", "30"}) {
    EXPECT_EQ(TextToBackNumber(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace bbs
