// Every folder under golden/ is one whole run of bravik: its news text, configuration and
// command line go in, and the two bulletin files and the printer must come out byte for byte as
// worked out by hand; the copy directory must then hold both files unchanged.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/news_config.h"
#include "generator/reading/tests/each_scanner.h"
#include "generator/run/generator_driver.h"
#include "generator/run/tests/golden_notation.h"
#include "host/files/host_file_system.h"
#include "host/printer/host_printer.h"
#include "host/run_error.h"
#include "screen/text_screen.h"
#include "testing/host_test_directory.h"
#include "testing/map_environment.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

const std::string kGoldenDir = std::string(BBS_SOURCE_DIR) + "/generator/run/tests/golden";

std::vector<std::string> GoldenCases() {
  std::vector<std::string> cases;
  for (const auto& entry : std::filesystem::directory_iterator(kGoldenDir)) {
    if (entry.is_directory()) cases.push_back(entry.path().filename().string());
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The configuration bytes of a case, its copy directory replaced by the scratch one.
std::string ConfigWithCopyDirectory(const std::string& fixture_folder,
                                    const std::string& copy_directory) {
  const std::string fixture = fixture_folder + "/BRAVIK.CFG";
  std::string bytes = HostFileExists(fixture) ? DecodeFixture(ReadHostFile(fixture))
                                              : FormatNewsConfig(DefaultNewsConfig());
  std::vector<std::string> lines;
  for (std::string_view line : SplitKeepingLineEnds(bytes)) lines.emplace_back(line);
  if (lines.size() < 7) throw std::runtime_error("BRAVIK.CFG fixture of fewer than 7 lines");
  lines[6] = copy_directory + "\r\n";
  std::string joined;
  for (const std::string& line : lines) joined += line;
  return joined;
}

void ExpectSameBytes(const std::string& expected, const std::string& written,
                     const std::string& name) {
  const std::string difference = FirstDifference(expected, written);
  if (!difference.empty()) ADD_FAILURE() << name << ": " << difference;
}

class Golden : public testing::TestWithParam<std::string> {};

// One run of bravik on news_text; every output must match the case's expected files.
void ExpectBulletin(const std::string& folder, const std::string& news_text) {
  HostTestDirectory scratch;
  const std::string work = scratch.MakeDirectory("work");
  const std::string board = scratch.MakeDirectory("board");
  const std::string printer = scratch.Write("printer", "");
  scratch.Write("work/NEWS.TXT", news_text);
  scratch.Write("work/BRAVIK.CFG", ConfigWithCopyDirectory(folder, board));

  MapEnvironment env({{"BRAVIK", work}, {"BRAVIK_PRINTER", printer}});
  const std::string env_fixture = folder + "/env";
  if (HostFileExists(env_fixture)) {
    for (const std::string& setting : Words(ReadHostFile(env_fixture))) {
      const size_t equals = setting.find('=');
      env.Set(setting.substr(0, equals), setting.substr(equals + 1));
    }
  }
  ScriptedConsole console;
  TextScreen screen(console);
  HostFileSystem files(env);
  HostPrinter host_printer(env);
  const int status = RunGenerator(screen, files, host_printer,
                                  ProgramContext(env, Words(ReadHostFile(folder + "/args"))));
  EXPECT_EQ(status, 0) << "status field: " << ShowInNotation(screen.grid().RowText(14));

  // The copies carry the names the board reads, and nothing else stands beside them.
  const std::string copies_fixture = folder + "/copies";
  const std::vector<std::string> copies = HostFileExists(copies_fixture)
                                              ? Words(ReadHostFile(copies_fixture))
                                              : std::vector<std::string>{"NEWS.ANS", "NEWS.ASC"};
  // One name: NEWS.ANS alone is copied.
  ASSERT_TRUE(copies.size() == 1 || copies.size() == 2);
  EXPECT_EQ(ListHostDirectory(board), copies.size() == 1 ? copies[0] : copies[0] + " " + copies[1]);
  const char* names[] = {"NEWS.ANS", "NEWS.ASC"};
  for (size_t i = 0; i < 2; ++i) {
    const std::string expected = DecodeFixture(ReadHostFile(folder + "/" + names[i]));
    const std::string written = ReadHostFile(work + "/" + names[i]);
    ExpectSameBytes(expected, written, names[i]);
    if (i < copies.size()) {
      EXPECT_EQ(ReadHostFile(board + "/" + copies[i]), written)
          << copies[i] << " in the copy directory";
    }
  }
  const std::string printer_fixture = folder + "/PRINTER";
  const std::string expected_printer =
      HostFileExists(printer_fixture) ? DecodeFixture(ReadHostFile(printer_fixture)) : "";
  ExpectSameBytes(expected_printer, ReadHostFile(printer), "PRINTER");
}

// With either kind of scanner, from the news in CP437 and from the same news in UTF-8.
TEST_P(Golden, WritesTheBulletinByteForByte) {
  const std::string folder = kGoldenDir + "/" + GetParam();
  ForEachScanner([&] {
    ExpectBulletin(folder, DecodeFixture(ReadHostFile(folder + "/NEWS.TXT")));
    // The same news written in UTF-8 must give the same bytes.
    const std::string utf8 = folder + "/NEWS.UTF8";
    if (HostFileExists(utf8)) {
      SCOPED_TRACE("NEWS.TXT from NEWS.UTF8");
      ExpectBulletin(folder, ReadHostFile(utf8));
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Bulletins, Golden, testing::ValuesIn(GoldenCases()),
                         [](const testing::TestParamInfo<std::string>& test) {
                           return test.param;
                         });

}  // namespace
}  // namespace bbs
