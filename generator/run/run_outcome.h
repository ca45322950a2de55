// RunOutcome: what a step of a bravik run leaves: the next step, or the end of the program with
// an exit status.
//
// No step ends the program itself: the help screen, a message in the status field and the error
// handler draw what they show and hand the outcome back, and the driver returns it to the
// program's entry, which gives the terminal back.
#ifndef GENERATOR_RUN_RUN_OUTCOME_H_
#define GENERATOR_RUN_RUN_OUTCOME_H_

namespace bbs {

struct [[nodiscard]] RunOutcome {
  // The run goes on with its next step.
  static constexpr RunOutcome GoOn() { return {false, 0}; }
  // The program ends with exitStatus: 0 after the help screen or a delivered bulletin, 1 after
  // every stop with an error message.
  static constexpr RunOutcome EndProgram(int status) { return {true, status}; }

  bool endsProgram = false;
  int exitStatus = 0;

  bool operator==(const RunOutcome&) const = default;
};

}  // namespace bbs

#endif  // GENERATOR_RUN_RUN_OUTCOME_H_
