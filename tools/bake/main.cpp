/*
 * Reads the command line and either bakes a content folder into an output folder or previews one
 * drawing as a PNG. Failures travel as exceptions to main, which prints the message and returns a
 * failing exit code. The job limit from the environment is set before the arguments are read, so
 * that --jobs overrides it.
 */
#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

#include "bake/bakery.h"
#include "bake/error.h"
#include "bake/parallel.h"
#include "bake/png.h"
#include "bake/preview.h"
#include "bake/value.h"

namespace quorbel::bake {
namespace {

constexpr const char* usage = R"(usage:
  bake CONTENT_DIR OUT_DIR [--jobs N]
  bake preview FILE.svg OUT.png ['GLOB'] [--zoom N] [--marks] [--background RRGGBB] [--text WORDS])";

struct command_line {
  std::vector<std::string> words;
  preview_options look;
};

// An unset variable reads the same as an empty one, since a null pointer cannot become a string.
std::string from_environment(const char* name) {
  const char* text = std::getenv(name);
  return text != nullptr ? text : "";
}

// Both bounds are allowed, and a fraction passes.
double number_between(double low, double high, const std::string& text, std::string_view option) {
  const value number(text);
  if (!number.is_number() || number.number() < low || number.number() > high) {
    throw error(fmt::format("{} needs a number from {} to {}", option, low, high));
  }
  return number.number();
}

void set_jobs(const std::string& text, std::string_view option) {
  // The cast drops a fraction, so "2.5" sets a limit of 2.
  set_thread_limit(static_cast<int>(number_between(1, 1024, text, option)));
}

std::uint32_t colour_of(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  std::uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is not a hexadecimal digit, so it reaches the end
  // only if all six are digits; "12345g" fails.
  if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end) {
    throw error("--background needs a colour as RRGGBB");
  }
  return rgb;
}

command_line read_command_line(const std::vector<std::string>& arguments) {
  command_line line;
  for (auto at = arguments.begin(); at != arguments.end(); ++at) {
    // Bound to the element, not to the iterator, so it still names the option after next() has
    // moved on.
    const std::string& word = *at;
    // Moves the loop's own iterator, so the value of an option is not read again as a word. It
    // takes whatever follows, even a text that begins with "--".
    const auto next = [&]() -> const std::string& {
      if (++at == arguments.end()) throw error(usage);
      return *at;
    };
    if (word == "--jobs") {
      set_jobs(next(), word);
    } else if (word == "--zoom") {
      line.look.zoom = number_between(.1, 16, next(), word);
    } else if (word == "--marks") {
      line.look.marks = true;
    } else if (word == "--background") {
      line.look.background = colour_of(next());
    } else if (word == "--text") {
      line.look.sample = next();
    } else if (word.starts_with("--")) {
      throw error(usage);
    } else {
      line.words.push_back(word);
    }
  }
  return line;
}

void bake_all(const fs::path& content, const fs::path& out) {
  fs::path cache = from_environment("QUORBEL_BAKE_CACHE");
  // The default lies beside the output folder: "build/assets" gives "build/bake-cache", made
  // absolute.
  if (cache.empty()) cache = (fs::absolute(out) / ".." / "bake-cache").lexically_normal();
  const int baked = bake_content(content, out, cache);
  if (baked > 0) fmt::print("baked {} source{}\n", baked, baked == 1 ? "" : "s");
}

void run(const std::vector<std::string>& arguments) {
  if (const std::string jobs = from_environment("QUORBEL_BAKE_JOBS"); !jobs.empty()) {
    set_jobs(jobs, "QUORBEL_BAKE_JOBS");
  }
  auto [words, look] = read_command_line(arguments);
  if ((words.size() == 3 || words.size() == 4) && words[0] == "preview") {
    if (words.size() == 4) look.glob = words[3];
    // The picture is rendered and encoded before the file is touched, so a failed preview leaves
    // an earlier one in place.
    write_file(words[2], encode_png(preview(words[1], look)));
  } else if (words.size() == 2 && words[0] != "preview") {
    // Excluding "preview" here makes a preview command without its output show the usage instead
    // of starting a bake.
    bake_all(words[0], words[1]);
  } else {
    throw error(usage);
  }
}

}  // namespace
}  // namespace quorbel::bake

int main(int count, char** arguments) {
  try {
    // The first argument is the program's name.
    quorbel::bake::run({arguments + 1, arguments + count});
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
}
