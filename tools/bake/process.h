#pragma once

#include <string>
#include <vector>

namespace quorbel::bake {

struct process_result {
  int status = 0;      // the exit status, or 128 + the signal that ended it
  std::string output;  // what it wrote to standard output and standard error, as it came
};

// Runs a program from the PATH, without a shell, and waits for it. Throws if it cannot be started.
process_result run_process(const std::vector<std::string>& command);

// The same for a program that has to succeed: gives its output, or throws with it.
std::string run_checked(const std::vector<std::string>& command);

}  // namespace quorbel::bake
