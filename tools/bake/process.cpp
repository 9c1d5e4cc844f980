/*
 * Runs a program with its output going into a pipe, and gives back its status and text.
 * run_process prepares the arguments and environment, starts the child, reads the pipe to its end
 * and only then waits. Waiting first could hang, since a child that fills the pipe stops until
 * somebody reads. run_checked adds an error for a status other than 0.
 */
#include "bake/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include "bake/error.h"

namespace quorbel::bake {
namespace {

// Reads until every writer has closed the pipe. A read that a signal interrupts is tried again,
// and any other failure ends the text with what has come so far.
std::string read_to_end(int descriptor) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t count = read(descriptor, buffer.data(), buffer.size());
    if (count > 0) {
      text.append(buffer.data(), count);
    } else if (count == 0 || errno != EINTR) {
      return text;
    }
  }
}

// The bake's own environment, but for the home and the sound.
std::vector<std::string> environment_with(const std::filesystem::path& home) {
  const std::vector<std::pair<std::string, std::string>> own = {
      {"HOME", home},
      {"XDG_CONFIG_HOME", home / ".config"},
      {"XDG_CACHE_HOME", home / ".cache"},
      {"XDG_DATA_HOME", home / ".local/share"},
      {"XDG_STATE_HOME", home / ".local/state"},
      {"SDL_AUDIODRIVER", "dummy"},  // FluidSynth opens the sound device even to write a file
  };
  std::vector<std::string> variables;
  for (char** each = environ; *each != nullptr; ++each) {
    const std::string_view variable = *each;
    const std::string_view name = variable.substr(0, variable.find('='));
    // Inherited variables with one of these names are left out, so the values added below are the
    // only ones the child can find.
    if (std::ranges::none_of(own, [&](const auto& mine) { return mine.first == name; })) {
      variables.emplace_back(variable);
    }
  }
  for (const auto& [name, value] : own)
    variables.push_back(std::string(name).append("=").append(value));
  return variables;
}

// The pointers lead into the words' own buffers, so the words must stay alive and unchanged while
// they are in use. The null at the end tells the system where the list stops.
std::vector<char*> pointers_to(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

int wait_for(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by signal 9 gives 137, the number a shell would report.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

process_result run_process(const std::vector<std::string>& command,
                           const std::filesystem::path& home) {
  std::vector<std::string> words = command;
  const std::vector<char*> arguments = pointers_to(words);
  std::vector<std::string> variables = environment_with(home);
  const std::vector<char*> environment = pointers_to(variables);

  // Close-on-exec, or a child of another thread would hold this pipe open.
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw error("cannot open a pipe to " + command.at(0));
  const auto [from_child, to_parent] = ends;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A program that tries to read input finds its end at once and cannot wait for the terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Both streams share one pipe, which keeps their order. The copies made here stay open in the
  // new program, while the close-on-exec originals do not.
  posix_spawn_file_actions_adddup2(&actions, to_parent, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, to_parent, STDERR_FILENO);
  pid_t child = 0;
  // Gives the error number as its result and not in errno. It is kept until the pipe is dealt
  // with.
  const int failure = posix_spawnp(&child, command.at(0).c_str(), &actions, nullptr,
                                   arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  // While this end is open here, the reading below would not finish. If the start failed, no
  // writer is left and the reading ends at once.
  close(to_parent);

  std::string output = read_to_end(from_child);
  close(from_child);
  // Comes after both ends are closed, so that throwing leaves no descriptor open.
  if (failure != 0) {
    throw error(
        fmt::format("cannot run {}: {}", command[0], std::generic_category().message(failure)));
  }
  return {wait_for(child), std::move(output)};
}

std::string run_checked(const std::vector<std::string>& command,
                        const std::filesystem::path& home) {
  process_result result = run_process(command, home);
  // This takes in a program ended by a signal, as its status is 128 or more.
  if (result.status != 0) {
    throw error(
        fmt::format("{} failed with status {}:\n{}", command[0], result.status, result.output));
  }
  return std::move(result.output);
}

}  // namespace quorbel::bake
