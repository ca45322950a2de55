#include "generator/body_row.h"

#include "generator/short_copy.h"

namespace bbs {

void WriteBodyRow(OutputSet& output, const BodyRowFrame& frame, const PlacedLine& line,
                  const CodeReplacements& replacements) {
  const size_t bound = RenderedBound(line, replacements);
  RowBlock& ansi_row = output.AnsiRow();
  RowBlock& plain_row = output.PlainRow();
  char* ansi = ansi_row.Reserve(frame.ansi_before.size() + bound + frame.ansi_after.size());
  char* plain = plain_row.Reserve(frame.plain_before.size() + bound + frame.plain_after.size());
  ansi = PutBytes(ansi, frame.ansi_before);
  plain = PutBytes(plain, frame.plain_before);
  const RenderedEnds ends = RenderBodyLine(line, replacements, ansi, plain);
  ansi_row.EndLineAt(PutBytes(ends.ansi, frame.ansi_after));
  output.WritePrinter(plain_row.EndLineAt(PutBytes(ends.plain, frame.plain_after)));
}

}  // namespace bbs
