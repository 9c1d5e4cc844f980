#include "bake/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "bake/error.h"

namespace quorbel::bake {
namespace {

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

int wait_for(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

process_result run_process(const std::vector<std::string>& command) {
  std::vector<std::string> words = command;
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Close-on-exec, or a child of another thread would hold this pipe open.
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw error("cannot open a pipe to " + command.at(0));
  const auto [from_child, to_parent] = ends;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, to_parent, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, to_parent, STDERR_FILENO);
  pid_t child = 0;
  const int failure =
      posix_spawnp(&child, command.at(0).c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(to_parent);

  std::string output = read_to_end(from_child);
  close(from_child);
  if (failure != 0) {
    throw error(
        fmt::format("cannot run {}: {}", command[0], std::generic_category().message(failure)));
  }
  return {wait_for(child), std::move(output)};
}

std::string run_checked(const std::vector<std::string>& command) {
  process_result result = run_process(command);
  if (result.status != 0) {
    throw error(
        fmt::format("{} failed with status {}:\n{}", command[0], result.status, result.output));
  }
  return std::move(result.output);
}

}  // namespace quorbel::bake
