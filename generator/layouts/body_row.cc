/*
 * Builds one body row by writing its bytes straight into room reserved in the ANSI and plain
 * outputs, with no row string in between.
 */
#include "generator/layouts/body_row.h"

#include "generator/output/short_copy.h"

namespace bbs {

void WriteBodyRow(OutputSet& output, const BodyRowFrame& frame, const PlacedLine& line,
                  const CodeReplacements& replacements) {
  // One bound serves both forms, and the pointers passed to EndRowAt mark where each really ended.
  const size_t bound = RenderedBound(line, replacements);
  char* ansi = output.ReserveAnsi(frame.ansiBefore.size() + bound + frame.ansiAfter.size());
  char* plain = output.ReservePlain(frame.plainBefore.size() + bound + frame.plainAfter.size());
  ansi = PutBytes(ansi, frame.ansiBefore);
  plain = PutBytes(plain, frame.plainBefore);
  const RenderedEnds ends = RenderBodyLine(line, replacements, ansi, plain);
  output.EndRowAt(Targets::AnsiPlainPrinter, PutBytes(ends.ansi, frame.ansiAfter),
                  PutBytes(ends.plain, frame.plainAfter));
}

}  // namespace bbs
