/*
 * Builds the one-line report of a check from clauses and encodes it for output. Each clause
 * function turns the facts handed to it into text and keeps no state; CheckSummary holds the
 * clauses in the order they were added, and Line joins them behind the program's prefix.
 * SummaryOutput comes last, since it converts the finished UTF-8 line and appends the line end.
 */
#include "generator/run/check_summary.h"

#include "text/cp437.h"

namespace bbs {
namespace {

std::string Counted(size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// "(line 23)", "(lines 4, 9, and 3 more)".
std::string LinesOf(const ItemTally& tally) {
  std::string lines = tally.leftOut() == 1 ? "(line " : "(lines ";
  for (size_t i = 0; i < tally.leftOutLines.size(); ++i) {
    if (i > 0) lines += ", ";
    lines += std::to_string(tally.leftOutLines[i]);
  }
  if (tally.leftOut() > tally.leftOutLines.size()) {
    lines += ", and " + std::to_string(tally.leftOut() - tally.leftOutLines.size()) + " more";
  }
  return lines + ")";
}

}  // namespace

std::string CheckSummary::Line() const {
  std::string line = "bravik --check: ";
  for (size_t i = 0; i < clauses_.size(); ++i) {
    if (i > 0) line += "; ";
    line += clauses_[i];
  }
  return line;
}

std::string ItemsClause(const ItemTally& tally) {
  std::string clause = Counted(tally.items, "item", "items") + ", ";
  if (tally.leftOut() == 0) return clause + (tally.items == 1 ? "shown" : "all shown");
  clause += tally.shown == 0 ? std::string("none shown") : std::to_string(tally.shown) + " shown";
  return clause + ", " + std::to_string(tally.leftOut()) + " left out by " +
         (tally.leftOut() == 1 ? "its" : "their") + " dates " + LinesOf(tally);
}

std::string FileSizesClause(const std::vector<FileSize>& files) {
  std::string clause;
  for (const FileSize& file : files) {
    if (!clause.empty()) clause += ", ";
    clause += file.name + " " + Counted(file.bytes, "byte", "bytes");
  }
  return clause;
}

std::string CopiesClause(std::string_view directory, const std::vector<std::string>& names) {
  std::string clause = "copies to " + std::string(directory) + " as ";
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) clause += ", ";
    clause += names[i];
  }
  return clause;
}

std::string SummaryOutput(std::string_view line) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (const char ch : Utf8ToCp437(line)) {
    // Unsigned, so that bytes from 0x80 up do not compare as negative and pass for control bytes.
    // Byte 0x1B comes out as \x1B: the high half is 1, the low half 11, digit B.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7F) {
      shown.append("\\x").push_back(kHex[byte >> 4]);
      shown.push_back(kHex[byte & 15]);
    } else {
      shown.push_back(ch);
    }
  }
  return shown + "\n";
}

}  // namespace bbs
