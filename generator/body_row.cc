/*
 * Builds one framed body line in place in both the ANSI and the plain row block, then passes the
 * finished plain row to the printer.
 */
#include "generator/body_row.h"

#include "generator/short_copy.h"

namespace bbs {

void WriteBodyRow(OutputSet& output, const BodyRowFrame& frame, const PlacedLine& line,
                  const CodeReplacements& replacements) {
  const size_t bound = RenderedBound(line, replacements);
  RowBlock& ansi_row = output.AnsiRow();
  RowBlock& plain_row = output.PlainRow();
  // One reservation covers frame and rendered line together, since everything below writes through
  // raw pointers; the row's real end is known only after rendering.
  char* ansi = ansi_row.Reserve(frame.ansiBefore.size() + bound + frame.ansiAfter.size());
  char* plain = plain_row.Reserve(frame.plainBefore.size() + bound + frame.plainAfter.size());
  ansi = PutBytes(ansi, frame.ansiBefore);
  plain = PutBytes(plain, frame.plainBefore);
  const RenderedEnds ends = RenderBodyLine(line, replacements, ansi, plain);
  ansi_row.EndLineAt(PutBytes(ends.ansi, frame.ansiAfter));
  output.WritePrinter(plain_row.EndLineAt(PutBytes(ends.plain, frame.plainAfter)));
}

}  // namespace bbs
