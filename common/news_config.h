// NewsConfig: the nine values of BRAVIK.CFG, the one thing the editor hands to the generator.
//
// The values are texts, kept exactly as read: 1 and 2 border colour, 3 and 4 header colour, 5 and
// 6 text colour, 7 the copy directory, 8 and 9 date colour. Colour values are SGR parameter lists
// ("0;1;34" and "40"); the editor converts them to and from colour numbers, the generator inserts
// them verbatim into escape sequences.
#ifndef COMMON_NEWS_CONFIG_H_
#define COMMON_NEWS_CONFIG_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/files/file_system.h"

namespace bbs {

// The nine values by their place in the file, counted from 1 as the file counts its lines.
enum class ConfigValue {
  BorderFore = 1,
  BorderBack,
  HeaderFore,
  HeaderBack,
  TextFore,
  TextBack,
  CopyDirectory,
  DateFore,
  DateBack,
};
inline constexpr size_t kConfigValueCount = static_cast<size_t>(ConfigValue::DateBack);

// Colour numbers in text-mode order: foreground 0 to 31 (16 to 31 blinking), background 0 to 7.
inline constexpr int kForeCount = 32;
inline constexpr int kBackCount = 8;

struct NewsConfig {
  std::array<std::string, kConfigValueCount> values;

  std::string& value(ConfigValue n) { return values[static_cast<size_t>(n) - 1]; }
  const std::string& value(ConfigValue n) const { return values[static_cast<size_t>(n) - 1]; }

  const std::string& borderFore() const { return value(ConfigValue::BorderFore); }
  const std::string& borderBack() const { return value(ConfigValue::BorderBack); }
  const std::string& headerFore() const { return value(ConfigValue::HeaderFore); }
  const std::string& headerBack() const { return value(ConfigValue::HeaderBack); }
  const std::string& textFore() const { return value(ConfigValue::TextFore); }
  const std::string& textBack() const { return value(ConfigValue::TextBack); }
  const std::string& copyDirectory() const { return value(ConfigValue::CopyDirectory); }
  const std::string& dateFore() const { return value(ConfigValue::DateFore); }
  const std::string& dateBack() const { return value(ConfigValue::DateBack); }

  bool operator==(const NewsConfig&) const = default;
};

// "0;1;34", "40", "0;1;32", "42", "0;0;37", "40", "" (the working directory), "0;1;33", "44":
// what bravset /CREATE writes.
NewsConfig DefaultNewsConfig();

// Reads list items one after another by the file's reading rules: blanks before an item skipped,
// a quoted item runs to the next quote, otherwise to the next comma or line end (CR LF, a lone LF
// or a lone CR), trailing blanks removed. An item keeps its first kValueLimit characters, the
// rest is read past, so that a file of any size costs no memory. Only the first kReadLimit bytes
// of the file are read, so that a huge file costs no time either: an item not ended within them
// is missing. Reading past the end raises RunError(InputPastEnd).
class ListItemReader {
 public:
  static constexpr size_t kValueLimit = 255;
  static constexpr size_t kReadLimit = 64 * 1024;

  explicit ListItemReader(InputFile& file) : file_(file) {}
  std::string ReadItem();

 private:
  // The next byte, or -1 at the end of the file; Take moves past it.
  int Peek();
  void Take() { ++pos_; }
  // Takes a line end's LF after its CR.
  void TakeLineEnd(int first);

  // At the end of what is read: raises InputPastEnd when that is the read limit, not the file's
  // end.
  void EndOfItem();

  InputFile& file_;
  char buffer_[4096];
  size_t pos_ = 0;
  size_t size_ = 0;
  size_t readSoFar_ = 0;
  bool atEnd_ = false;
  bool cutOff_ = false;  // the file goes on past the read limit
};

// The nine values read from an open file; nothing after the ninth is read.
NewsConfig ReadNewsConfig(InputFile& file);
// The file's bytes: the nine values, each followed by CR LF. A value holding a comma or a line
// end, or with blanks at either end, is written in quotes, so that it reads back as itself
// (unless it holds a quote as well, which no form of the file can carry).
std::string FormatNewsConfig(const NewsConfig& config);

// Opens, reads and closes the file (FileNotFound when missing, InputPastEnd when short,
// PathFileAccessError when it is no regular file).
NewsConfig LoadNewsConfig(FileSystem& files, const std::string& path);
// Writes the file whole; a failed save leaves the previous file as it was.
void SaveNewsConfig(FileSystem& files, const std::string& path, const NewsConfig& config);

// Colour numbers in text-mode order to their texts and back: foreground 0 to 31 ("0;1;34" is 9),
// background 0 to 7 ("44" is 1). The reverse matches the whole text exactly.
std::string ForeNumberToText(int number);
std::string BackNumberToText(int number);
std::optional<int> TextToForeNumber(std::string_view text);
std::optional<int> TextToBackNumber(std::string_view text);

}  // namespace bbs

#endif  // COMMON_NEWS_CONFIG_H_
