#include "common/news_config.h"

#include "textscreen/error_codes.h"

namespace bbs {
namespace {

constexpr int kForeCount = 32;
constexpr int kBackCount = 8;

// The ANSI colour digit of each text-mode colour 0 to 7: the two orders swap red and blue.
constexpr char kAnsiDigit[8] = {'0', '4', '2', '6', '1', '5', '3', '7'};

}  // namespace

NewsConfig DefaultNewsConfig() {
  return NewsConfig{{"0;1;34", "40", "0;1;32", "42", "0;0;37", "40", "C:\\", "0;1;33", "44"}};
}

std::string ListItemReader::ReadItem() {
  // A lone line feed counts for nothing, before an item as inside one.
  while (pos_ < text_.size() &&
         (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
    ++pos_;
  }
  if (pos_ >= text_.size()) throw RunError(kInputPastEnd);

  auto consume_line_end = [this] {
    ++pos_;  // the carriage return
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  };

  std::string value;
  if (text_[pos_] == '"') {
    size_t close = text_.find('"', pos_ + 1);
    if (close == std::string_view::npos) {
      // Cut off by the end of the file: taken as it stands.
      value = text_.substr(pos_ + 1);
      pos_ = text_.size();
      return value;
    }
    value = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    if (pos_ < text_.size()) {
      if (text_[pos_] == ',') {
        ++pos_;
      } else if (text_[pos_] == '\r') {
        consume_line_end();
      }
    }
    return value;
  }

  while (pos_ < text_.size()) {
    char ch = text_[pos_];
    if (ch == ',') {
      ++pos_;
      break;
    }
    if (ch == '\r') {
      consume_line_end();
      break;
    }
    if (ch != '\n') value += ch;
    ++pos_;
  }
  size_t end = value.find_last_not_of(' ');
  value.erase(end == std::string::npos ? 0 : end + 1);
  return value;
}

NewsConfig ParseNewsConfig(std::string_view content) {
  ListItemReader reader(content);
  NewsConfig config;
  for (std::string& value : config.values) value = reader.ReadItem();
  return config;
}

std::string FormatNewsConfig(const NewsConfig& config) {
  std::string content;
  for (const std::string& value : config.values) {
    content += value;
    content += "\r\n";
  }
  return content;
}

NewsConfig LoadNewsConfig(FileSystem& files, const std::string& path) {
  return ParseNewsConfig(ReadWholeFile(files, path));
}

void SaveNewsConfig(FileSystem& files, const std::string& path, const NewsConfig& config) {
  files.ReplaceFile(path, FormatNewsConfig(config));
}

std::string ForeNumberToText(int number) {
  if (number < 0 || number >= kForeCount) throw RunError(kIllegalFunctionCall);
  std::string text = number >= 16 ? "5;" : "0;";
  text += number % 16 >= 8 ? "1;3" : "0;3";
  text += kAnsiDigit[number % 8];
  return text;
}

std::string BackNumberToText(int number) {
  if (number < 0 || number >= kBackCount) throw RunError(kIllegalFunctionCall);
  return std::string("4") + kAnsiDigit[number];
}

std::optional<int> TextToForeNumber(std::string_view text) {
  for (int number = 0; number < kForeCount; ++number) {
    if (text == ForeNumberToText(number)) return number;
  }
  return std::nullopt;
}

std::optional<int> TextToBackNumber(std::string_view text) {
  for (int number = 0; number < kBackCount; ++number) {
    if (text == BackNumberToText(number)) return number;
  }
  return std::nullopt;
}

}  // namespace bbs
