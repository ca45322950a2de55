// What a program is started with besides its screen and its devices: the environment and the
// command line.
//
// RunProgram hands each program its context; a test builds one from chosen variables and words.
#ifndef TEXTSCREEN_PROGRAM_PROGRAM_CONTEXT_H_
#define TEXTSCREEN_PROGRAM_PROGRAM_CONTEXT_H_

#include <string>
#include <vector>

#include "textscreen/program/environment.h"

namespace bbs {

class ProgramContext {
 public:
  // args are the command-line arguments after the program name.
  ProgramContext(const Environment& environment, const std::vector<std::string>& args);

  // The value of an environment variable, empty when unset.
  std::string ReadEnvironment(const std::string& name) const { return environment_.Get(name); }
  // Arguments joined by single blanks, leading blanks dropped, a-z upper-cased, trailing blanks
  // kept.
  const std::string& CommandTail() const { return tail_; }

 private:
  const Environment& environment_;
  std::string tail_;
};

}  // namespace bbs

#endif  // TEXTSCREEN_PROGRAM_PROGRAM_CONTEXT_H_
