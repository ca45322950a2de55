// The fixed texts of the three programs as testing/fixed_texts.txt writes them down (its header
// gives the notation), for the tests that hold a program's screens and messages to them.
//
// A test takes one section of the file (FixedTextSection) and looks its texts up by name; when
// it is done, every text of the section must have been looked up, so that a text added to the
// file is checked somewhere, and a key the file does not hold fails the test.
#ifndef TESTING_FIXED_TEXTS_H_
#define TESTING_FIXED_TEXTS_H_

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/cp437.h"

namespace bbs {

// One text of the notation, between its quotes, to the CP437 bytes it stands for.
inline std::string DecodeFixedText(std::string_view quoted) {
  std::string cp437;
  std::string utf8;  // the characters since the last escaped byte
  for (size_t i = 0; i < quoted.size(); ++i) {
    const char ch = quoted[i];
    constexpr std::string_view kBlanks = " blanks}";
    const size_t end = ch == '{' ? quoted.find(kBlanks, i) : std::string_view::npos;
    if (end != std::string_view::npos && end > i + 1 &&
        quoted.substr(i + 1, end - i - 1).find_first_not_of("0123456789") == std::string::npos) {
      utf8.append(std::stoul(std::string(quoted.substr(i + 1, end - i - 1))), ' ');
      i = end + kBlanks.size() - 1;
    } else if (ch != '\\') {
      utf8 += ch;
    } else if (i + 1 < quoted.size() && (quoted[i + 1] == '\\' || quoted[i + 1] == '"')) {
      utf8 += quoted[++i];
    } else if (i + 3 < quoted.size() && quoted[i + 1] == 'x') {
      // A byte of its own, not a character of the UTF-8 around it.
      cp437 += Utf8ToCp437(utf8);
      utf8.clear();
      cp437 += static_cast<char>(std::stoi(std::string(quoted.substr(i + 2, 2)), nullptr, 16));
      i += 3;
    } else {
      throw std::runtime_error("unknown escape in the fixed text " + std::string(quoted));
    }
  }
  return cp437 + Utf8ToCp437(utf8);
}

// Every key of the file with its text in CP437, in the order of the file.
class FixedTexts {
 public:
  static const FixedTexts& Get() {
    static const FixedTexts texts(std::string(BBS_SOURCE_DIR) + "/testing/fixed_texts.txt");
    return texts;
  }

  explicit FixedTexts(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (line.empty() || line[0] == '#') continue;
      const size_t open = line.find('"');
      const size_t close = line.rfind('"');
      if (open == std::string::npos || close == open) {
        throw std::runtime_error(path + ":" + std::to_string(number) + ": no quoted text");
      }
      std::string key = line.substr(0, line.find_first_of(" \t"));
      if (texts_.count(key) != 0) {
        throw std::runtime_error(path + ":" + std::to_string(number) + ": " + key + " twice");
      }
      order_.push_back(key);
      texts_[key] = DecodeFixedText(std::string_view(line).substr(open + 1, close - open - 1));
    }
  }

  const std::string& Text(const std::string& key) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) throw std::runtime_error("no fixed text " + key);
    return found->second;
  }

  // The keys that start with prefix and a dot, in the order of the file.
  std::vector<std::string> KeysIn(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const std::string& key : order_) {
      if (key.size() > prefix.size() && key.starts_with(prefix) && key[prefix.size()] == '.') {
        keys.push_back(key);
      }
    }
    return keys;
  }

 private:
  std::map<std::string, std::string> texts_;
  std::vector<std::string> order_;
};

// One text by its whole key, outside the section a test checks (no check that all are looked at).
inline const std::string& FixedText(const std::string& key) { return FixedTexts::Get().Text(key); }

// The texts of one section ("bravik.error"), looked up by the rest of their keys ("61"). When it
// goes, each text of the section not looked up is a test failure.
class FixedTextSection {
 public:
  explicit FixedTextSection(std::string section) : section_(std::move(section)) {}
  FixedTextSection(const FixedTextSection&) = delete;
  FixedTextSection& operator=(const FixedTextSection&) = delete;
  ~FixedTextSection() {
    for (const std::string& key : FixedTexts::Get().KeysIn(section_)) {
      if (used_.count(key) == 0) ADD_FAILURE() << "no test looked at the fixed text " << key;
    }
  }

  const std::string& operator[](std::string_view name) {
    const std::string key = section_ + "." + std::string(name);
    used_.insert(key);
    return FixedTexts::Get().Text(key);
  }

  // The text as UTF-8, as the screen's text reads back.
  std::string Utf8(std::string_view name) { return Cp437ToUtf8((*this)[name]); }

  // The names of the section's texts under prefix ("option" in "bravik.help"; empty for all),
  // in the order of the file.
  std::vector<std::string> NamesIn(std::string_view prefix) const {
    std::vector<std::string> names;
    const std::string full = prefix.empty() ? section_ : section_ + "." + std::string(prefix);
    for (const std::string& key : FixedTexts::Get().KeysIn(full)) {
      names.push_back(key.substr(section_.size() + 1));
    }
    return names;
  }

 private:
  std::string section_;
  std::set<std::string> used_;
};

}  // namespace bbs

#endif  // TESTING_FIXED_TEXTS_H_
