#include "generator/run/run_request.h"

#include <vector>

#include "common/working_directory.h"
#include "generator/run/command_line.h"

namespace bbs {
namespace {

// Only a run that makes a bulletin looks at the board; the environment is read all the same,
// and a stray value there stops nothing else.
BoardRequest ReadBoard(const GeneratorOptions& options, const ProgramContext& context) {
  if (options.board && !options.board->empty()) {
    return {FindBoardProfile(*options.board), "--board=" + *options.board, true};
  }
  const std::string value = context.ReadEnvironment("BRAVIK_BOARD");
  if (value.empty()) return {};
  return {FindBoardProfile(value), "BRAVIK_BOARD=" + value, false};
}

}  // namespace

RunRequest ReadRunRequest(const ProgramContext& context) {
  RunRequest request;
  request.workDir = WorkingDirectoryFrom(context.ReadEnvironment("BRAVIK"));
  request.tail = context.CommandTail();
  request.tailAsTyped = context.CommandTailAsTyped();
  request.helpScreen = IsHelpRequest(request.tail);
  const std::vector<std::string> words = SplitCommandWords(request.tail);
  request.mode = SelectOutputMode(words);
  request.printerEcho = WantsPrinterEcho(words);
  request.options = ReadGeneratorOptions(context.LongOptions());
  request.board = ReadBoard(request.options, context);
  request.today = ReadRunDay(context);
  request.charset = NewsCharsetFrom(context.ReadEnvironment("BRAVIK_CHARSET"));
  return request;
}

}  // namespace bbs
