#include "common/news_config.h"

#include <algorithm>

#include "host/run_error.h"

namespace bbs {
namespace {

// The ANSI colour digit of each text-mode colour 0 to 7: the two orders swap red and blue.
constexpr char kAnsiDigit[8] = {'0', '4', '2', '6', '1', '5', '3', '7'};

}  // namespace

NewsConfig DefaultNewsConfig() {
  // No copy directory: the bulletin stays in the working directory, which every host has, until
  // the operator names the board's own.
  return NewsConfig{{"0;1;34", "40", "0;1;32", "42", "0;0;37", "40", "", "0;1;33", "44"}};
}

int ListItemReader::Peek() {
  if (pos_ == size_ && !atEnd_) {
    pos_ = 0;
    if (readSoFar_ < kReadLimit) {
      size_ = file_.Read(buffer_, std::min(sizeof buffer_, kReadLimit - readSoFar_));
      readSoFar_ += size_;
      atEnd_ = size_ == 0;
    } else {
      // One byte more tells a file that ends at the limit from one that goes on.
      char next;
      size_ = 0;
      cutOff_ = file_.Read(&next, 1) != 0;
      atEnd_ = true;
    }
  }
  return pos_ < size_ ? static_cast<unsigned char>(buffer_[pos_]) : -1;
}

void ListItemReader::EndOfItem() {
  if (cutOff_) throw RunError(ErrorCode::InputPastEnd);
}

void ListItemReader::TakeLineEnd(int first) {
  Take();
  if (first == '\r' && Peek() == '\n') Take();
}

std::string ListItemReader::ReadItem() {
  while (Peek() == ' ' || Peek() == '\t') Take();
  if (Peek() < 0) throw RunError(ErrorCode::InputPastEnd);

  std::string value;
  auto keep = [&value](int ch) {
    if (value.size() < kValueLimit) value += static_cast<char>(ch);
  };

  if (Peek() == '"') {
    Take();
    for (int ch = Peek(); ch != '"'; ch = Peek()) {
      if (ch < 0) {
        EndOfItem();
        return value;  // cut off by the end of the file: taken as it stands
      }
      keep(ch);
      Take();
    }
    Take();
    while (Peek() == ' ') Take();
    const int next = Peek();
    if (next == ',') {
      Take();
    } else if (next == '\r' || next == '\n') {
      TakeLineEnd(next);
    }
    return value;
  }

  bool ended = false;  // by a comma or a line end
  for (int ch = Peek(); ch >= 0 && !ended; ch = Peek()) {
    if (ch == ',') {
      Take();
      ended = true;
    } else if (ch == '\r' || ch == '\n') {
      TakeLineEnd(ch);
      ended = true;
    } else {
      keep(ch);
      Take();
    }
  }
  if (!ended) EndOfItem();
  size_t end = value.find_last_not_of(' ');
  value.erase(end == std::string::npos ? 0 : end + 1);
  return value;
}

NewsConfig ReadNewsConfig(InputFile& file) {
  ListItemReader reader(file);
  NewsConfig config;
  for (std::string& value : config.values) value = reader.ReadItem();
  return config;
}

std::string FormatNewsConfig(const NewsConfig& config) {
  std::string content;
  for (const std::string& value : config.values) {
    // Unquoted, a comma or a line end would cut the value in two and shift every later one, and
    // the blanks at either end would be read past.
    const bool blank_edged =
        !value.empty() && (value.front() == ' ' || value.front() == '\t' || value.back() == ' ');
    const bool quoted = (blank_edged || value.find_first_of(",\r\n") != std::string::npos) &&
                        value.find('"') == std::string::npos;
    if (quoted) content += '"';
    content += value;
    if (quoted) content += '"';
    content += "\r\n";
  }
  return content;
}

NewsConfig LoadNewsConfig(FileSystem& files, const std::string& path) {
  auto file = files.OpenInput(path, InputKind::SettingsFile);
  try {
    return ReadNewsConfig(*file);
  } catch (const RunError& error) {
    if (error.code() != ErrorCode::InputPastEnd) throw;
    // The operator is told which file is short.
    throw RunError(ErrorCode::InputPastEnd, error.file(),
                   HostCause{files.HostName(path), 0, "fewer than the nine values it needs"});
  }
}

void SaveNewsConfig(FileSystem& files, const std::string& path, const NewsConfig& config) {
  files.ReplaceFile(path, FormatNewsConfig(config));
}

std::string ForeNumberToText(int number) {
  if (number < 0 || number >= kForeCount) throw RunError(ErrorCode::IllegalFunctionCall);
  std::string text = number >= 16 ? "5;" : "0;";
  text += number % 16 >= 8 ? "1;3" : "0;3";
  text += kAnsiDigit[number % 8];
  return text;
}

std::string BackNumberToText(int number) {
  if (number < 0 || number >= kBackCount) throw RunError(ErrorCode::IllegalFunctionCall);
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
