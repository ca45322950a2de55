#include "generator/reading/news_text_charset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "generator/reading/news_text_reader.h"
#include "generator/reading/news_utf8.h"
#include "generator/reading/tests/each_scanner.h"
#include "host/process/program_context.h"
#include "host/run_error.h"
#include "testing/captured_diagnostics.h"
#include "testing/error_of.h"
#include "testing/map_environment.h"
#include "testing/memory_input_file.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// A text that can be read once only, as from a pipe.
class PipeInputFile : public InputFile {
 public:
  PipeInputFile(std::string text, size_t piece) : file_(std::move(text), piece) {}
  size_t Read(char* buffer, size_t size) override { return file_.Read(buffer, size); }

 private:
  MemoryInputFile file_;
};

// Everything the reader would get of a file.
std::string Drain(InputFile& file) {
  std::string text;
  char block[64 * 1024];
  for (size_t n; (n = file.Read(block, sizeof block)) != 0;) text.append(block, n);
  return text;
}

// The CP437 text of bytes taken as UTF-8, read in pieces of each size.
std::vector<std::string> DecodedInPieces(const std::string& bytes, NewsCharset charset) {
  std::vector<std::string> results;
  for (size_t piece : {size_t{1}, size_t{2}, size_t{5}, MemoryInputFile::kWhole}) {
    auto text = OpenNewsText(std::make_unique<MemoryInputFile>(bytes, piece), charset);
    results.push_back(Drain(*text));
  }
  return results;
}

std::string Utf8Of(char32_t code_point) {
  std::string out;
  AppendUtf8(code_point, out);
  return out;
}

struct DecodeCase {
  const char* what;
  std::string utf8;
  std::string cp437;
};

// Decoded under a forced UTF-8, so that every case is read as UTF-8 whatever it holds.
void ExpectDecodes(const DecodeCase& c) {
  ForEachScanner([&] {
    for (const std::string& got : DecodedInPieces(c.utf8, NewsCharset::Utf8)) {
      EXPECT_EQ(got, c.cp437) << c.what;
    }
  });
}

TEST(NewsUtf8, EveryPrintableCp437ByteComesBackFromItsCharacter) {
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    // DEL is ASCII and stays itself; its house glyph is no character a text can mean by it.
    const char32_t character =
        byte < 0x80 ? static_cast<char32_t>(byte) : Cp437Glyph(static_cast<uint8_t>(byte));
    ExpectDecodes({"byte", Utf8Of(character), std::string(1, static_cast<char>(byte))});
  }
}

TEST(NewsUtf8, CharactersOfTheCp437TableBecomeTheirBytes) {
  const DecodeCase cases[] = {
      {"letters", "café Größe Ñ",
       "caf\x82 Gr\x94\xE1"
       "e \xA5"},
      {"fractions and signs", "½ ¼ ° ± ² · ¿ ¡ £ ¥ ₧ ƒ",
       "\xAB \xAC \xF8 \xF1 \xFD \xFA \xA8 \xAD \x9C \x9D \x9E \x9F"},
      {"box drawing", "╔═╗║╚╝┌─┐│└┘├┤┬┴┼╞╡",
       "\xC9\xCD\xBB\xBA\xC8\xBC\xDA\xC4\xBF\xB3\xC0\xD9\xC3\xB4\xC2\xC1\xC5\xC6\xB5"},
      {"shades and blocks", "░▒▓█▄▌▐▀■", "\xB0\xB1\xB2\xDB\xDC\xDD\xDE\xDF\xFE"},
      {"Greek of the table", "αΓπΣσµτΦΘΩδφε",
       "\xE0\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xED\xEE"},
      {"mathematics", "∞∩≡≥≤⌠⌡÷≈∙√ⁿ", "\xEC\xEF\xF0\xF2\xF3\xF4\xF5\xF6\xF7\xF9\xFB\xFC"},
      {"no-break space", "a\u00A0b",
       "a\xFF"
       "b"},
      {"ASCII controls stay", std::string("\x01\x09\x1B[0m\x7F", 8),
       std::string("\x01\x09\x1B[0m\x7F", 8)},
  };
  for (const DecodeCase& c : cases) ExpectDecodes(c);
}

TEST(NewsUtf8, LookAlikesAndCharactersWithoutAPlaceBecomeQuestionMarks) {
  const DecodeCase cases[] = {
      {"beta is not sharp s", "\u03B2", "?"},
      {"Greek mu is not the micro sign", "\u03BC", "?"},
      {"ohm sign is not omega", "\u2126", "?"},
      {"n-ary sum is not sigma", "\u2211", "?"},
      {"small epsilon is not the element sign", "\u2208", "?"},
      {"glyphs of control bytes", "☺♪⌂•§¶♥→", "????????"},
      {"euro and others", "€ 中 ŉ", "? ? ?"},
      {"four-byte character", "a😀b", "a?b"},
  };
  for (const DecodeCase& c : cases) ExpectDecodes(c);
}

TEST(NewsUtf8, TypographicPunctuationBecomesAscii) {
  ExpectDecodes(
      {"quotes, dashes, ellipsis", "‘one’ “two” 3–4 a—b wait…", "'one' \"two\" 3-4 a-b wait..."});
}

// A byte outside valid UTF-8 stands for its Windows-1252 character, which becomes CP437 as any
// character does.
TEST(NewsUtf8, EachByteOutsideValidUtf8IsReadAsWindows1252) {
  const DecodeCase cases[] = {
      {"a paragraph pasted from a Windows program",
       "\x93Vielen Dank f\xFCr die tolle Mailbox \x96 sch\xF6ne Gr\xFC\xDF"
       "e!\x94",
       "\"Vielen Dank f\x81r die tolle Mailbox - sch\x94ne Gr\x81\xE1"
       "e!\""},
      {"quotes, dashes, ellipsis, bullet", "\x91\x92\x93\x94\x96\x97\x85\x95", "''\"\"--...?"},
      {"the five bytes without a character", "\x81\x8D\x8F\x90\x9D", "?????"},
      {"signs CP437 lacks", "\x80\x89\x99\xA4\xA7", "?????"},
      // Apart, where a letter would lead a valid sequence of the bytes after it.
      {"Latin-1 letters and signs", "\xE9 \xC4 \xF1 \xA3\xB0\xB1\xB2\xA0 \xFF\x83",
       "\x82 \x8E \xA4 \x9C\xF8\xF1\xFD\xFF \x98\x9F"},
      {"Latin-1 letters CP437 lacks", "\xC0\xC1\xCD\xF5", "????"},
      {"cut-off sequence at the end", "a\xE2\x82", "a\x83?"},
      {"cut-off sequence before ASCII",
       "\xE2\x82"
       "A",
       "\x83?A"},
      {"cut-off four-byte sequence", "\xF0\x9F\x98x", "???x"},
      {"overlong forms", "\xC0\xAF\xE0\x80\xAF", "??\x85??"},
      {"surrogate", "\xED\xA0\x80", "\xA1\xFF?"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\x93???"},
      {"CP437 box drawing", "\xC9\xCD \xBB", "\x90? \xAF"},
      {"valid around invalid", "\xC3\xA9\xFF\xC3\xA9", "\x82\x98\x82"},
      {"a run of ellipses, three times as long", std::string(40, '\x85'),
       [] {
         std::string dots;
         for (int i = 0; i < 40; ++i) dots += "...";
         return dots;
       }()},
  };
  for (const DecodeCase& c : cases) ExpectDecodes(c);
}

// ASCII goes sixteen bytes (or with the portable scanners eight) at a time between the
// characters beyond it: runs of every length between characters and broken sequences.
TEST(NewsUtf8, RunsOfAsciiOfEveryLengthBetweenCharacters) {
  const DecodeCase pieces[] = {
      {"e acute", "\xC3\xA9", "\x82"},     {"double bar", "\xE2\x95\x90", "\xCD"},
      {"ellipsis", "\xE2\x80\xA6", "..."}, {"emoji", "\xF0\x9F\x98\x80", "?"},
      {"no UTF-8", "\xFF", "\x98"},        {"cut off", "\xE2", "\x83"},
      {"Windows ellipsis", "\x85", "..."},
  };
  for (size_t run = 0; run <= 40; ++run) {
    DecodeCase c{"runs", "", ""};
    for (const DecodeCase& piece : pieces) {
      c.utf8 += std::string(run, 'a') + piece.utf8;
      c.cp437 += std::string(run, 'a') + piece.cp437;
    }
    c.utf8 += std::string(run, 'z');
    c.cp437 += std::string(run, 'z');
    SCOPED_TRACE("runs of " + std::to_string(run));
    ExpectDecodes(c);
  }
}

TEST(NewsUtf8, AByteOrderMarkIsDroppedAndMakesTheTextUtf8) {
  const DecodeCase cases[] = {
      {"mark and text",
       "\xEF\xBB\xBF"
       "caf\xC3\xA9",
       "caf\x82"},
      {"mark alone", "\xEF\xBB\xBF", ""},
      {"mark before CP437 bytes", "\xEF\xBB\xBF\xCD\xCD", "??"},
      {"mark before ASCII", "\xEF\xBB\xBFplain", "plain"},
      {"mark before a cut-off sequence", "\xEF\xBB\xBF\xE2\x82", "\x83?"},
      {"a second mark is a character without a place", "\xEF\xBB\xBF\xEF\xBB\xBFx", "?x"},
  };
  for (const DecodeCase& c : cases) {
    for (const std::string& got : DecodedInPieces(c.utf8, NewsCharset::Auto)) {
      EXPECT_EQ(got, c.cp437) << c.what;
    }
  }
}

struct DetectCase {
  const char* what;
  std::string bytes;
  bool utf8;
};

// The first pass over a large file: every sequence at every place of the sixteen-byte chunks, with
// ASCII after it that fills a run the pass goes over at once, across the edges of the blocks it
// is handed in (one of them right after the sequence), with vectors and without.
TEST(Utf8Validator, JudgesEverySequenceWhereverItLies) {
  const struct {
    std::string bytes;
    bool valid;
  } sequences[] = {
      {"\xC3\xA9", true},
      {"\xE2\x82\xAC", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xE0\xA0\x80", true},
      {"\xED\x9F\xBF", true},
      {"\xEF\xBF\xBF", true},
      {"\xF4\x8F\xBF\xBF", true},
      {"\xC2\x80\xDF\xBF", true},
      {"\x80", false},
      {"\xBF\xBF", false},
      {"\xC0\x80", false},
      {"\xC1\xBF", false},
      {"\xE0\x9F\xBF", false},
      {"\xED\xA0\x80", false},
      {"\xF0\x8F\xBF\xBF", false},
      {"\xF4\x90\x80\x80", false},
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
      {"\xC3", false},
      {"\xE2\x82", false},
      {"\xF0\x9F\x98", false},
      {"\xC3\xC3\xA9", false},
      {"\xE2\x82\xAC\xAC", false},
      {"\xC3\xA9\xA9", false},
  };
  for (bool vectors : {true, false}) {
    for (const auto& sequence : sequences) {
      for (size_t at = 0; at < 34; ++at) {
        for (size_t after : {size_t{0}, size_t{1}, size_t{40}, size_t{600}}) {
          const std::string text = std::string(at, 'a') + sequence.bytes + std::string(after, 'z');
          const size_t sequence_end = at + sequence.bytes.size();
          // 0: two blocks, the second starting right after the sequence.
          for (size_t block : {size_t{1}, size_t{5}, size_t{16}, size_t{17}, size_t{0}}) {
            Utf8Validator validator(vectors);
            if (block == 0) {
              validator.Take(text.data(), sequence_end);
              validator.Take(text.data() + sequence_end, after);
            }
            for (size_t i = 0; block != 0 && i < text.size(); i += block) {
              validator.Take(text.data() + i, std::min(block, text.size() - i));
            }
            ASSERT_EQ(validator.Finish(), sequence.valid)
                << "vectors " << vectors << ", " << at << " bytes before, " << after
                << " after, blocks of " << block;
          }
        }
      }
    }
    Utf8Validator ascii(vectors);
    ascii.Take("plain text, no character beyond ASCII", 38);
    EXPECT_FALSE(ascii.Finish()) << "valid but without a multi-byte character";
  }
}

// Texts pieced together from ASCII, valid sequences and bytes that break them: the vector test
// and the one of a sequence at a time must agree with the plain reading of the whole text.
TEST(Utf8Validator, BothWaysAgreeOnMixedTexts) {
  const std::string pieces[] = {"a",    "abcdefgh", "\xC3\xA9", "\xE2\x95\x90", "\xF0\x9F\x98\x80",
                                "\x80", "\xC3",     "\xE2",     "\xED\xA0",     "\xF4\x90",
                                "\xFF", "\xE0\x80", "\xBF",     "\xF0",         "\x1A"};
  uint32_t state = 1995;
  auto next = [&state](uint32_t n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const uint32_t count = next(40);
    for (uint32_t i = 0; i < count; ++i) {
      // Mostly valid pieces, so that many texts stay valid to their end.
      text += pieces[next(10) < 8 ? next(5) : next(15)];
    }
    bool multibyte = false;
    size_t cut_off = 0;
    const bool expected =
        CheckUtf8(text.data(), text.size(), &multibyte, &cut_off) && cut_off == 0 && multibyte;
    const size_t block = 1 + next(20);
    for (bool vectors : {true, false}) {
      Utf8Validator validator(vectors);
      for (size_t i = 0; i < text.size(); i += block) {
        validator.Take(text.data() + i, std::min(block, text.size() - i));
      }
      ASSERT_EQ(validator.Finish(), expected) << "round " << round << ", vectors " << vectors;
    }
  }
}

TEST(NewsTextCharset, TheWholeTextDecides) {
  const DetectCase cases[] = {
      {"valid with a multi-byte character", "caf\xC3\xA9\r\n", true},
      {"only a late multi-byte character", std::string(100000, 'a') + "\xC3\xA9", true},
      {"pure ASCII", "plain text\r\n", false},
      {"empty", "", false},
      {"CP437 bytes", "\xC9\xCD\xBB caf\x82", false},
      {"valid then invalid", "caf\xC3\xA9 \xCD", false},
      {"cut off at the end of the file", "caf\xC3", false},
      {"overlong form", "\xC0\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"0x1A then invalid bytes", "caf\xC3\xA9\x1A\xFF\xFE", false},
      {"ASCII, 0x1A, then UTF-8", "abc\x1A\xC3\xA9", true},
      {"invalid past the first 64 KiB", "\xC3\xA9" + std::string(70000, 'a') + "\xCD", false},
      {"a mark cut short", "\xEF\xBB", false},
  };
  for (const DetectCase& c : cases) {
    for (const std::string& got : DecodedInPieces(c.bytes, NewsCharset::Auto)) {
      if (c.utf8) {
        EXPECT_TRUE(got != c.bytes) << c.what << ": read byte for byte";
        EXPECT_TRUE(got == DecodedInPieces(c.bytes, NewsCharset::Utf8)[0]) << c.what;
      } else {
        EXPECT_TRUE(got == c.bytes) << c.what << ": not byte for byte";
      }
    }
  }
}

std::string Times(int n, const std::string& piece) {
  std::string text;
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}

TEST(Utf8Tally, CountsSequencesAndStrayBytesAcrossBlocks) {
  struct TallyCase {
    const char* what;
    std::string text;
    uint64_t multibyte;
    uint64_t invalid;
  };
  const TallyCase cases[] = {
      {"none", "plain\r\nascii", 0, 0},
      {"valid only", "caf\xC3\xA9 \xE2\x80\x9C\xF0\x9F\x98\x80", 3, 0},
      {"a Latin-1 letter", "a\r\nb\nc\rcaf\xE9 \xC3\xA9", 1, 1},
      {"a cut-off sequence in the middle", "\xE2\x82x\n\xC3\xA9", 1, 2},
      {"cut off at the very end", "\xC3\xA9\n\nab\xE2\x82", 1, 2},
      {"past a 0x1A", "\xC3\xA9\x1A\n\xFF\xFE", 1, 2},
      {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80", 0, 5},
      {"ASCII words between", "abcdefghijkl\xFFmnopqrstuvwxyz0123\xC3\xA9", 1, 1},
      // Forty lines of CP437 letters and box drawing, five stray bytes each (0xCD leads a
      // sequence that the next 0xCD does not go on), and one UTF-8 letter among them.
      {"a CP437 text of many lines",
       Times(20, "M\x81ller \xCD\xCD\xCD Z\x81rich\r\n") + "caf\xC3\xA9\r\n" +
           Times(20, "M\x81ller \xCD\xCD\xCD Z\x81rich\r\n"),
       1, 200},
      {"CP437 letters and shades, none of which can lead a sequence",
       Times(30, "caf\x82 na\x8Bve Se\xA4or \xB0\xB1\xB2 M\x81ller\r\n"), 0, 210},
      {"a lead as the sixteenth byte after a stray one, its continuation after it",
       Times(5,
             "\x81"
             "abcdefghijklmn\xC3\xA9"),
       5, 5},
      {"leads alone beside a whole sequence",
       Times(8,
             "\xCD\xCD\xC3\xA9\xE1"
             "e\xB0 and more\r\n"),
       8, 32},
      {"a UTF-8 letter after every fifteen bytes", Times(10, "abcdefghijklmno\xC3\xA9"), 10, 0},
  };
  ForEachScanner([&] {
    for (const TallyCase& c : cases) {
      for (size_t block : {size_t{1}, size_t{2}, size_t{3}, size_t{17}, size_t{1000}}) {
        Utf8Tally tally;
        for (size_t i = 0; i < c.text.size(); i += block) {
          tally.Take(c.text.data() + i, std::min(block, c.text.size() - i));
        }
        tally.Finish();
        EXPECT_EQ(tally.multibyte(), c.multibyte) << c.what << ", blocks of " << block;
        EXPECT_EQ(tally.invalid(), c.invalid) << c.what << ", blocks of " << block;
      }
    }
  });
}

// What OpenNewsText tells of a text, read whole in pieces of each size.
std::vector<std::string> WarningsOf(const std::string& bytes, NewsCharset charset, size_t piece,
                                    std::string* read = nullptr) {
  MapEnvironment environment;
  CapturedDiagnostics said;
  const ProgramContext context(environment, {}, &said);
  NewsWarnings warnings(context);
  auto file = OpenNewsText(std::make_unique<MemoryInputFile>(bytes, piece), charset, &warnings);
  const std::string text = Drain(*file);
  if (read != nullptr) *read = text;
  return said.lines;
}

// More valid multi-byte sequences than stray bytes: UTF-8, each stray byte read as Windows-1252,
// one warning with the line of the first and how many. Otherwise CP437 byte for byte, without a
// word.
// Texts pieced together from ASCII runs, CP437 letters, box drawing that pairs up as UTF-8,
// valid sequences and bytes that break them, in blocks of every size: the count, sixteen bytes
// at a time or one sequence at a time, is that of a walk from the start, character after
// character.
TEST(Utf8Tally, CountsAsAWalkThroughTheTextDoes) {
  const std::string pieces[] = {"abcdefghijklmnopq",
                                "a",
                                "\xC3\xA9",
                                "\xE2\x95\x90",
                                "\xF0\x9F\x98\x80",
                                "\x81",
                                "\xCD",
                                "\xBB",
                                "\xC9\xCD\xCD\xBB",
                                "\xE1",
                                "\xED\xA0",
                                "\xF4\x90",
                                "\xFF",
                                "\xB0",
                                "\xE0\x80",
                                "\x1A"};
  uint32_t state = 1995;
  auto next = [&state](uint32_t n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  ForEachScanner([&] {
    for (int round = 0; round < 3000; ++round) {
      std::string text;
      const uint32_t count = next(60);
      for (uint32_t i = 0; i < count; ++i) text += pieces[next(std::size(pieces))];
      uint64_t multibyte = 0;
      uint64_t invalid = 0;
      for (const char* p = text.data(); p != text.data() + text.size();) {
        const size_t length = Utf8CharacterLength(p, text.data() + text.size());
        if (length > 1) {
          ++multibyte;
        } else if (static_cast<unsigned char>(*p) >= 0x80) {
          ++invalid;
        }
        p += length;
      }
      const size_t block = 1 + next(100);
      Utf8Tally tally;
      for (size_t i = 0; i < text.size(); i += block) {
        tally.Take(text.data() + i, std::min(block, text.size() - i));
      }
      tally.Finish();
      ASSERT_EQ(tally.multibyte(), multibyte) << "round " << round;
      ASSERT_EQ(tally.invalid(), invalid) << "round " << round;
    }
  });
}

TEST(NewsTextCharset, AMostlyUtf8TextIsUtf8WithOneWarning) {
  struct MixedCase {
    const char* what;
    std::string bytes;
    std::string read;  // empty: byte for byte
    std::vector<std::string> warnings;
  };
  const std::string far(70000, 'a');  // past the first block of a file that is read twice
  const MixedCase cases[] = {
      {"a Latin-1 letter pasted into UTF-8",
       "T\r\n\xE2\x80\x9CQuoted\xE2\x80\x9D\r\ncaf\xE9\r\n",
       "T\r\n\"Quoted\"\r\ncaf\x82\r\n",
       {"NEWS.TXT:3: 1 byte is not UTF-8 (the first on this line) and is read as Windows-1252"}},
      {"two stray bytes, three sequences",
       "\xC3\xA9\xC3\xA9\n\xFF\n\xFE\xC3\xA9",
       "\x82\x82\n\x98\n?\x82",
       {"NEWS.TXT:3:1: U+00FE \"\xC3\xBE\" has no place in code page 437 and shows as \"?\"",
        "NEWS.TXT:2: 2 bytes are not UTF-8 (the first on this line) and are read as "
        "Windows-1252"}},
      {"bytes that stand for no character",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n\x81\x9D\x93",
       "\x82\x82\x82\x82\n??\"",
       {"NEWS.TXT:2: 3 bytes are not UTF-8 (the first on this line) and are read as "
        "Windows-1252; 2 of them stand for no character there and show as \"?\""}},
      {"one that stands for none",
       "\xC3\xA9\xC3\xA9\x8D",
       "\x82\x82?",
       {"NEWS.TXT:1: 1 byte is not UTF-8 (the first on this line) and is read as Windows-1252; 1 "
        "of them stands for no character there and shows as \"?\""}},
      {"as many stray bytes as sequences", "\xC3\xA9\n\xFF", "", {}},
      {"CP437 box drawing", "\xC9\xCD\xBB\xBA \xC8\xCD\xBC caf\x82", "", {}},
      {"counted past a 0x1A", "\xC3\xA9\xC3\xA9\xFF\x1A\xFE\xFD", "", {}},
      // The text ends at the 0x1A: what follows is neither read nor told.
      {"read up to a 0x1A",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xFF\x1A\xFE\xE2\x82\xAC",
       "\x82\x82\x82\x98\x1A",
       {"NEWS.TXT:1: 1 byte is not UTF-8 (the first on this line) and is read as Windows-1252"}},
      {"a stray byte far into the file",
       "\xC3\xA9\xC3\xA9" + far + "\n\xFF",
       "\x82\x82" + far + "\n\x98",
       {"NEWS.TXT:2: 1 byte is not UTF-8 (the first on this line) and is read as Windows-1252"}},
      {"stray bytes far into the file outnumber", "\xC3\xA9" + far + "\xFF\xFF", "", {}},
  };
  for (const MixedCase& c : cases) {
    for (size_t piece : {size_t{1}, size_t{5}, MemoryInputFile::kWhole}) {
      std::string read;
      EXPECT_EQ(WarningsOf(c.bytes, NewsCharset::Auto, piece, &read), c.warnings) << c.what;
      EXPECT_TRUE(read == (c.read.empty() ? c.bytes : c.read)) << c.what;
    }
  }
  // A setting forces either: CP437 byte for byte, UTF-8 with the stray byte read as Windows-1252.
  std::string read;
  EXPECT_TRUE(WarningsOf("\xC3\xA9\xFF\xFF", NewsCharset::Cp437, 1, &read).empty());
  EXPECT_EQ(read, "\xC3\xA9\xFF\xFF");
  EXPECT_EQ(WarningsOf("\xC3\xA9\xFF\xFF", NewsCharset::Utf8, 1, &read),
            std::vector<std::string>{"NEWS.TXT:1: 2 bytes are not UTF-8 (the first on this line) "
                                     "and are read as Windows-1252"});
  EXPECT_EQ(read, "\x82\x98\x98");
}

TEST(NewsTextCharset, APipeIsJudgedByItsFirst64KiB) {
  const std::string run(kCharsetSample, 'a');
  // The invalid byte after the first 64 KiB is seen only while reading, as the Windows-1252
  // letter it stands for, which CP437 lacks.
  std::string text = "\xC3\xA9" + run + "\xCD\r\n";
  auto file = OpenNewsText(std::make_unique<PipeInputFile>(text, 4096), NewsCharset::Auto);
  EXPECT_TRUE(Drain(*file) == "\x82" + run + "?\r\n");

  // A sequence cut by the end of the sample goes on after it.
  text = "\xC3\xA9" + run.substr(3) + "\xC3\xA9";
  file = OpenNewsText(std::make_unique<PipeInputFile>(text, 1000), NewsCharset::Auto);
  EXPECT_TRUE(Drain(*file) == "\x82" + run.substr(3) + "\x82");

  // A sample whose only sequence is cut off by its end holds no multi-byte character.
  text = run.substr(1) + "\xC3\xA9";
  file = OpenNewsText(std::make_unique<PipeInputFile>(text, 1000), NewsCharset::Auto);
  EXPECT_TRUE(Drain(*file) == text);

  // Invalid within the sample, as often as valid: CP437, byte for byte.
  text = "\xC3\xA9\xCD" + run;
  file = OpenNewsText(std::make_unique<PipeInputFile>(text, 1000), NewsCharset::Auto);
  EXPECT_TRUE(Drain(*file) == text);

  // Mostly UTF-8 within the sample: UTF-8, whatever comes after it; a sequence cut off by the
  // end of the sample counts neither way.
  NewsWarnings warnings;
  text = "\xC3\xA9\xC3\xA9\xCD" + run.substr(6) + "\xC3\xA9\xFF\xFF\xFF";
  file = OpenNewsText(std::make_unique<PipeInputFile>(text, 1000), NewsCharset::Auto, &warnings);
  EXPECT_TRUE(Drain(*file) == "\x82\x82?" + run.substr(6) + "\x82\x98\x98\x98");
  // The letter without a place, and the bytes read as Windows-1252.
  EXPECT_EQ(warnings.count(), 2u);
}

TEST(NewsTextCharset, ASettingForcesTheChoice) {
  const std::string utf8 = "caf\xC3\xA9";
  EXPECT_EQ(DecodedInPieces(utf8, NewsCharset::Cp437)[0], utf8);
  EXPECT_EQ(DecodedInPieces("\xEF\xBB\xBFx", NewsCharset::Cp437)[0], "\xEF\xBB\xBFx");
  EXPECT_EQ(DecodedInPieces("ab\xCD", NewsCharset::Utf8)[0], "ab?");

  struct SettingCase {
    const char* value;
    NewsCharset charset;
  };
  const SettingCase settings[] = {
      {"CP437", NewsCharset::Cp437}, {"cp437", NewsCharset::Cp437}, {"Cp437", NewsCharset::Cp437},
      {"UTF-8", NewsCharset::Utf8},  {"utf-8", NewsCharset::Utf8},  {"Utf-8", NewsCharset::Utf8},
      {"", NewsCharset::Auto},       {"AUTO", NewsCharset::Auto},   {"auto", NewsCharset::Auto},
      {"UTF8", NewsCharset::Auto},   {" CP437", NewsCharset::Auto}, {"latin1", NewsCharset::Auto},
  };
  for (const SettingCase& s : settings) {
    EXPECT_EQ(NewsCharsetFrom(s.value), s.charset) << '"' << s.value << '"';
  }
}

TEST(NewsTextCharset, ADeviceErrorWhileJudgingIsRaised) {
  class FailingInputFile : public InputFile {
   public:
    size_t Read(char*, size_t) override { throw RunError(ErrorCode::DeviceIoError); }
  };
  EXPECT_EQ(ErrorOf([] { OpenNewsText(std::make_unique<FailingInputFile>(), NewsCharset::Auto); }),
            ErrorCode::DeviceIoError);
}

// The reader's limits count the CP437 characters that decoding gives.
TEST(NewsTextCharset, LimitsCountDecodedCharacters) {
  std::string long_body;
  for (int i = 0; i < 75; ++i) long_body += "é";
  std::string ellipsis_body = std::string(68, 'a') + "…b";
  std::string long_title;
  for (int i = 0; i < 100; ++i) long_title += "═";
  const std::string text = long_title + "|" + long_title + "\n" + long_body + "\n" + ellipsis_body +
                           "\n" + "é\tx\n" + "\\***\\\n";
  NewsTextReader reader(OpenNewsText(std::make_unique<MemoryInputFile>(text), NewsCharset::Auto));
  const TitleLine& title = reader.ReadTitleLine();
  EXPECT_EQ(title.title, std::string(kTitleKeep, '\xCD'));
  EXPECT_EQ(title.date, std::string(kDateKeep, '\xCD'));
  EXPECT_EQ(reader.ReadBodyLine().text, std::string(kBodyLineWidth, '\x82'));
  EXPECT_EQ(reader.ReadBodyLine().text, std::string(68, 'a') + "..");
  EXPECT_EQ(reader.ReadBodyLine().text, "\x82       x");  // é takes one column
  EXPECT_TRUE(reader.ReadBodyLine().separator);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(NewsTextCharset, AByteOrderMarkAloneIsAnEmptyText) {
  NewsTextReader reader(
      OpenNewsText(std::make_unique<MemoryInputFile>("\xEF\xBB\xBF"), NewsCharset::Auto));
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace bbs
