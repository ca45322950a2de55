#include "generator/reading/byte_marks.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/reading/tests/each_scanner.h"

namespace bbs {
namespace {

// Texts of every length around the chunks of sixteen and the words of 64, with the byte looked
// for at the edges and in runs: each mark must be the byte's, each code start the one that a
// walk from the start of the text finds; a short text's marks in place are the same.
TEST(ByteMarksTest, MarksEveryByteAndEveryCodeStartOfTextsOfAnyLength) {
  ForEachScanner([] {
    ByteMarks marks;
    for (size_t length = 0; length <= 200; ++length) {
      std::string text(length, 'x');
      for (size_t i = 0; i < length; ++i) {
        if (i % 7 == 0 || i % 64 == 63 || i + 1 == length || (i > 100 && i < 106) ||
            (i >= 60 && i < 69))
          text[i] = '^';
      }
      marks.Mark(text, '^');
      ShortMarks short_marks;
      if (length <= kShortMarked) short_marks = MarkShort(text, '^');
      ASSERT_EQ(marks.wordCount(), (length + 63) / 64);
      for (size_t i = 0; i < length; ++i)
        ASSERT_EQ(marks.at(i), text[i] == '^') << length << " " << i;
      if (length % 64 != 0) {
        ASSERT_EQ(marks.word(length / 64) >> (length % 64), 0u) << length;  // nothing past the end
      }
      if (length <= kShortMarked) {
        for (size_t w = 0; w < 2; ++w)
          ASSERT_EQ(short_marks.words[w], w < marks.wordCount() ? marks.word(w) : 0u) << length;
        marks.KeepCodeStarts();
        KeepShortCodeStarts(short_marks);
        ASSERT_EQ(short_marks.Count(), marks.Count()) << length;
        for (size_t w = 0; w < marks.wordCount(); ++w)
          ASSERT_EQ(short_marks.words[w], marks.word(w)) << length;
        marks.Mark(text, '^');
      }
      marks.KeepCodeStarts();
      const size_t codes = marks.Count();
      size_t walked = 0;
      for (size_t i = 0; i < length; ++i) {
        const bool starts = text[i] == '^';
        ASSERT_EQ(marks.at(i), starts) << length << " " << i;
        if (starts) {
          ++walked;
          ++i;  // the code's character, whatever it is
        }
      }
      ASSERT_EQ(codes, walked) << length;
    }
  });
}

}  // namespace
}  // namespace bbs
