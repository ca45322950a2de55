// Microbenchmarks of the generator's inner steps: the body line renderer, centring, the news
// text reader over a text held in memory, and whole layouts writing into files that only count
// their bytes. Run with --benchmark_filter to pick one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "bench/news_text_maker.h"
#include "common/news_config.h"
#include "generator/layouts/form_pieces.h"
#include "generator/layouts/layouts.h"
#include "generator/output/body_line_renderer.h"
#include "generator/output/output_set.h"
#include "generator/output/placed_line.h"
#include "generator/reading/news_text_reader.h"
#include "generator/reading/news_utf8.h"
#include "generator/reading/reading_loop.h"
#include "testing/memory_input_file.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// Keeps only the count of bytes written, so the layouts are timed without the disk.
class CountingOutputFile : public OutputFile {
 public:
  explicit CountingOutputFile(size_t& count) : count_(count) {}
  void Write(std::string_view bytes) override { count_ += bytes.size(); }
  void Close() override {}

 private:
  size_t& count_;
};

// A body line centred in the 69 columns of the field, its blanks spelled out.
std::string CenteredLine(std::string_view text) {
  const PlacedLine placed = CenterPlaced(text, 69);
  return std::string(placed.left, ' ') + std::string(placed.text) + std::string(placed.right, ' ');
}

// 8 MB of a news text that bench/run.sh times bravik on: by default the plain CP437 text.
const std::string& SampleNewsText(bench::NewsTextKind kind = bench::NewsTextKind::Plain) {
  static const std::string texts[] = {
      [] {
        std::string made;
        bench::MakeNewsText(8 << 20, 1995, [&made](std::string_view piece) { made += piece; });
        return made;
      }(),
      [] {
        std::string made;
        bench::MakeNewsText(
            8 << 20, 1995, [&made](std::string_view piece) { made += piece; },
            bench::NewsTextKind::National);
        return made;
      }(),
      [] {
        std::string made;
        bench::MakeNewsText(
            8 << 20, 1995, [&made](std::string_view piece) { made += piece; },
            bench::NewsTextKind::Wrapped);
        return made;
      }(),
  };
  return texts[static_cast<int>(kind)];
}

void BM_RenderBodyLine(benchmark::State& state) {
  const std::string line =
      CenteredLine(state.range(0) ? "^LUploads are checked ^Konce^G a week^G until then, please."
                                  : "Lines are open every night from 22:00 to 07:00, all nodes.");
  const CodeReplacements replacements("40");
  const PlacedLine placed{0, line, 0};
  std::string ansi(RenderedBound(placed, replacements), ' ');
  std::string plain(ansi.size(), ' ');
  for (auto _ : state) {
    const RenderedEnds ends = RenderBodyLine(placed, replacements, ansi.data(), plain.data());
    benchmark::DoNotOptimize(ends.ansi);
    benchmark::DoNotOptimize(ends.plain);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_RenderBodyLine)->ArgName("carets")->Arg(0)->Arg(1);

void BM_CenterPlaced(benchmark::State& state) {
  const std::string_view text = "Lines are open every night from 22:00 to 07:00.";
  for (auto _ : state) {
    PlacedLine placed = CenterPlaced(text, 69);
    benchmark::DoNotOptimize(placed);
  }
}
BENCHMARK(BM_CenterPlaced);

void BM_NewsTextReader(benchmark::State& state) {
  const std::string& text = SampleNewsText();
  for (auto _ : state) {
    NewsTextReader reader(MemoryInputFile::Over(text));
    size_t lines = 0;
    reader.ReadTitleLine();
    while (!reader.AtEnd()) {
      const bbs::BodyLine& line = reader.ReadBodyLine();
      benchmark::DoNotOptimize(line.text.data());
      ++lines;
    }
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NewsTextReader)->Unit(benchmark::kMillisecond);

// The national text of bench/run.sh in UTF-8, 8 MB.
const std::string& Utf8NationalText() {
  static const std::string text = [] {
    std::string made;
    bench::MakeNewsText(
        8 << 20, 1995,
        [&made](std::string_view piece) {
          for (char c : piece) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
              made += c;
            } else {
              AppendUtf8(Cp437Glyph(byte), made);
            }
          }
        },
        bench::NewsTextKind::National);
    return made;
  }();
  return text;
}

// That text decoded into CP437 in blocks of 64 KiB.
void BM_DecodeUtf8(benchmark::State& state) {
  const std::string& text = Utf8NationalText();
  struct Unheard : Utf8Findings {
    void NoPlace(const char*, char32_t) override {}
    void Stray(const char*, bool) override {}
  } unheard;
  constexpr size_t kBlock = 64 * 1024;
  std::string out(kBlock * kDecodedGrowth, ' ');
  for (auto _ : state) {
    size_t written = 0;
    for (size_t pos = 0; pos < text.size();) {
      const size_t size = std::min(kBlock, text.size() - pos);
      size_t taken = 0;
      written += DecodeUtf8(text.data() + pos, size, out.data(), out.size(),
                            pos + size == text.size(), &taken, unheard);
      pos += taken;
    }
    benchmark::DoNotOptimize(written);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeUtf8)->Unit(benchmark::kMillisecond);

// The count of valid sequences and stray bytes that judges a text which is not UTF-8 as a
// whole: the national text in CP437, 8 MB, in blocks of 64 KiB.
void BM_Utf8Tally(benchmark::State& state) {
  const std::string& text = SampleNewsText(bench::NewsTextKind::National);
  constexpr size_t kBlock = 64 * 1024;
  for (auto _ : state) {
    Utf8Tally tally;
    for (size_t pos = 0; pos < text.size(); pos += kBlock) {
      tally.Take(text.data() + pos, std::min(kBlock, text.size() - pos));
    }
    tally.Finish();
    benchmark::DoNotOptimize(tally.invalid());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8Tally)->Unit(benchmark::kMillisecond);

// The first pass over a text in UTF-8 that judges it valid: the UTF-8 text and the plain one,
// 8 MB each, in blocks of 64 KiB.
void BM_Utf8Validator(benchmark::State& state) {
  const std::string& text = state.range(0) ? Utf8NationalText() : SampleNewsText();
  constexpr size_t kBlock = 64 * 1024;
  for (auto _ : state) {
    Utf8Validator validator;
    for (size_t pos = 0; pos < text.size(); pos += kBlock) {
      validator.Take(text.data() + pos, std::min(kBlock, text.size() - pos));
    }
    benchmark::DoNotOptimize(validator.Finish());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8Validator)->ArgName("utf8")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FormBodyRow(benchmark::State& state) {
  const NewsConfig config = DefaultNewsConfig();
  size_t count = 0;
  OutputSet output(std::make_unique<CountingOutputFile>(count),
                   std::make_unique<CountingOutputFile>(count), nullptr, config);
  const FormBodyRows rows(output, config);
  ShownLine line;
  line.text = "^LUploads are checked once a week^G until then, please.";
  for (auto _ : state) rows.WriteFormBodyRow(output, line);
  benchmark::DoNotOptimize(count);
}
BENCHMARK(BM_FormBodyRow);

// A whole layout, /1 to /5, over 8 MB of news text (text: 0 plain, 1 national, 2 every item
// wrapped; all CP437); bytes counted are the input's.
void BM_Layout(benchmark::State& state) {
  const std::string& text = SampleNewsText(static_cast<bench::NewsTextKind>(state.range(1)));
  const NewsConfig config = DefaultNewsConfig();
  const LayoutFunction layout = LayoutFor(static_cast<OutputMode>(state.range(0) - 1));
  size_t count = 0;
  for (auto _ : state) {
    NewsTextReader reader(MemoryInputFile::Over(text));
    const TitleLine first = reader.ReadTitleLine();
    OutputSet output(std::make_unique<CountingOutputFile>(count),
                     std::make_unique<CountingOutputFile>(count), nullptr, config);
    layout(config, reader, first, output);
    output.Close();
  }
  benchmark::DoNotOptimize(count);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Layout)
    ->ArgNames({"mode", "text"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 5, 1), {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bbs

BENCHMARK_MAIN();
