// BRAVIK.CFG from any bytes: read by the file's reading rules, written back and read again.
//
// What must hold for every input: reading gives nine values or the one error of a short file
// (InputPastEnd), the same through the file system as from the bytes, no value longer than 255
// characters; and whatever was read survives a save and a load unchanged whenever the file's
// layout can carry it. A value holding a comma or a line end (CR or LF) is saved in quotes, which
// carry anything but a quote; any other value is saved as it stands, which loses a blank or a tab
// at its start (skipped before an item) and a blank at its end (removed after one).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/news_config.h"
#include "host/run_error.h"
#include "testing/memory_file_system.h"
#include "testing/memory_input_file.h"

namespace bbs {
namespace {

// The nine values from the bytes of a file, as a file is read.
NewsConfig ParseNewsConfig(std::string_view content) {
  MemoryInputFile file{std::string(content)};
  return ReadNewsConfig(file);
}

constexpr char kPath[] = "C:\\BBS\\BRAVIK.CFG";

[[noreturn]] void Fail(const char* what, long detail = 0) {
  std::fprintf(stderr, "news_config_fuzzer: %s (%ld)\n", what, detail);
  std::abort();
}

bool SurvivesTheFile(const std::string& value) {
  const bool quote = value.find('"') != std::string::npos;
  if (value.find_first_of(",\r\n") != std::string::npos) return !quote;
  if (!value.empty() && (value.front() == ' ' || value.front() == '\t')) return false;
  if (!value.empty() && (value.front() == '"' || value.back() == ' ')) return false;
  return true;
}

// The nine values, or the error code of the read.
struct ReadResult {
  NewsConfig config;
  std::optional<ErrorCode> error;

  // The error's number for a report; 0 when the read succeeded.
  long errorNumber() const { return error ? ErrorNumber(*error) : 0; }
};

template <typename Read>
ReadResult Attempt(Read read) {
  ReadResult result;
  try {
    result.config = read();
  } catch (const RunError& error) {
    result.error = error.code();
  }
  return result;
}

}  // namespace
}  // namespace bbs

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bbs;
  const std::string content(reinterpret_cast<const char*>(data), size);

  const ReadResult parsed = Attempt([&] { return ParseNewsConfig(content); });
  if (parsed.error && parsed.error != ErrorCode::InputPastEnd) {
    Fail("reading raised", parsed.errorNumber());
  }

  MemoryFileSystem files;
  files.files[kPath] = content;
  const ReadResult loaded = Attempt([&] { return LoadNewsConfig(files, kPath); });
  if (loaded.error != parsed.error) {
    Fail("loading and parsing disagree", loaded.errorNumber());
  }
  if (parsed.error) return 0;
  if (!(loaded.config == parsed.config)) Fail("loading and parsing read different values");
  for (const std::string& value : parsed.config.values) {
    if (value.size() > ListItemReader::kValueLimit) Fail("a value is longer than the limit");
  }

  for (const std::string& value : parsed.config.values) {
    if (!SurvivesTheFile(value)) return 0;
  }
  const std::string written = FormatNewsConfig(parsed.config);
  const ReadResult reread = Attempt([&] { return ParseNewsConfig(written); });
  if (reread.error) Fail("the written file does not read back", reread.errorNumber());
  if (!(reread.config == parsed.config)) Fail("the written file reads back different values");

  SaveNewsConfig(files, kPath, parsed.config);
  if (files.files[kPath] != written) Fail("saving wrote other bytes than the format");
  const ReadResult reloaded = Attempt([&] { return LoadNewsConfig(files, kPath); });
  if (reloaded.error || !(reloaded.config == parsed.config)) {
    Fail("the saved file loads back different values", reloaded.errorNumber());
  }
  return 0;
}
