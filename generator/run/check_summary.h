// The one line bravik --check ends with on standard output: what the bulletin made from the text
// holds and where a run would put it.
//
// "bravik --check: 5 items, 4 shown, 1 left out by its dates (line 23); NEWS.ANS 4711 bytes,
// NEWS.ASC 3012 bytes; copies to /srv/bbs/text as NEWS.ANS, NEWS.ASC"
//
// The line is clauses joined by "; ", each made by a function of its own from what the run
// knows: a new fact of a run is one more clause.
#ifndef GENERATOR_RUN_CHECK_SUMMARY_H_
#define GENERATOR_RUN_CHECK_SUMMARY_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "generator/reading/item_tally.h"

namespace bbs {

class CheckSummary {
 public:
  void Add(std::string clause) { clauses_.push_back(std::move(clause)); }
  // "bravik --check: " and the clauses, UTF-8, without a line end.
  std::string Line() const;

 private:
  std::vector<std::string> clauses_;
};

// "5 items, 4 shown, 1 left out by its dates (line 23)"; "2 items, all shown".
std::string ItemsClause(const ItemTally& tally);

// A file of the bulletin and how many bytes a run would write into it.
struct FileSize {
  std::string name;
  size_t bytes = 0;
};
// "NEWS.ANS 4711 bytes, NEWS.ASC 3012 bytes".
std::string FileSizesClause(const std::vector<FileSize>& files);

// "copies to /srv/bbs/text as NEWS.ANS, NEWS.ASC": the host directory and the copies' names.
std::string CopiesClause(std::string_view directory, const std::vector<std::string>& names);

// line as standard output takes it: code page 437, each control byte as \xHH, a line end.
std::string SummaryOutput(std::string_view line);

}  // namespace bbs

#endif  // GENERATOR_RUN_CHECK_SUMMARY_H_
