// NewsConfig: the nine values of BRAVIK.CFG, the one thing the editor hands to the generator.
//
// The values are texts, kept exactly as read: 1 and 2 border colour, 3 and 4 header colour, 5 and
// 6 text colour, 7 the copy directory, 8 and 9 date colour. Colour values are SGR parameter lists
// ("0;1;34" and "40"); the editor converts them to and from colour numbers, the generator inserts
// them verbatim into escape sequences.
#ifndef COMMON_NEWS_CONFIG_H_
#define COMMON_NEWS_CONFIG_H_

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "textscreen/file_system.h"

namespace bbs {

struct NewsConfig {
  std::array<std::string, 9> values;

  // Value n, counted from 1 as the file counts its lines.
  std::string& value(int n) { return values[n - 1]; }
  const std::string& value(int n) const { return values[n - 1]; }

  const std::string& borderFore() const { return values[0]; }
  const std::string& borderBack() const { return values[1]; }
  const std::string& headerFore() const { return values[2]; }
  const std::string& headerBack() const { return values[3]; }
  const std::string& textFore() const { return values[4]; }
  const std::string& textBack() const { return values[5]; }
  const std::string& copyDirectory() const { return values[6]; }
  const std::string& dateFore() const { return values[7]; }
  const std::string& dateBack() const { return values[8]; }

  bool operator==(const NewsConfig&) const = default;
};

// "0;1;34", "40", "0;1;32", "42", "0;0;37", "40", "C:\", "0;1;33", "44".
NewsConfig DefaultNewsConfig();

// Reads list items one after another by the file's reading rules: blanks before an item skipped,
// a quoted item runs to the next quote, otherwise to the next comma or CR (with its LF), trailing
// blanks removed, a lone LF skipped. Reading past the end raises RunError(kInputPastEnd).
class ListItemReader {
 public:
  explicit ListItemReader(std::string_view text) : text_(text) {}
  std::string ReadItem();

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// The nine values from the bytes of a file; kInputPastEnd when fewer than nine items.
NewsConfig ParseNewsConfig(std::string_view content);
// The file's bytes: the nine values, each followed by CR LF.
std::string FormatNewsConfig(const NewsConfig& config);

// Opens, reads and closes the file (kFileNotFound when missing, kInputPastEnd when short).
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
