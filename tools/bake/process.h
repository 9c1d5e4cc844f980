#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorbel::bake {

struct process_result {
  int status = 0;      // the exit status, or 128 + the signal that ended it
  std::string output;  // what it wrote to standard output and standard error, as it came
};

// Runs a program from the PATH, without a shell, and waits for it. Throws if it cannot be started.
// Whatever the program keeps in its user's home (settings, caches, a sound server's address) it
// keeps in `home`, a folder of the bake's own, and it never reaches a sound server.
process_result run_process(const std::vector<std::string>& command,
                           const std::filesystem::path& home);

// The same for a program that has to succeed: gives its output, or throws with it.
std::string run_checked(const std::vector<std::string>& command, const std::filesystem::path& home);

}  // namespace quorbel::bake
