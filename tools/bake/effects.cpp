#include "bake/effects.h"

#include <fmt/format.h>

#include <string>

#include "bake/mixdown.h"
#include "bake/parallel.h"
#include "bake/process.h"

namespace quorbel::bake {
namespace {

// Raise it when a change to the synthesis should replace what is in the cache.
constexpr const char* synthesis_version = "effects 4";
constexpr const char* ogg_quality = "5";

recipe_book read_book(const std::vector<fs::path>& files) {
  recipe_book book;
  for (const fs::path& file : files) read_recipes(read_file(file), file.string(), book);
  check_recipes(book);
  return book;
}

// Gives the sound's line of the index.
std::string bake_sound(const recipe& sound, const recipe_book& book, const fs::path& folder) {
  const recording mix = mix_down(sound, book);
  const fs::path scratch = folder / "tmp";
  const fs::path wav = scratch / (sound.name + ".wav");
  const fs::path ogg = folder / "sounds" / (sound.name + ".ogg");
  write_wav(mix, wav);
  run_checked({"sox", "-R", wav.string(), "-C", ogg_quality, ogg.string()}, scratch);
  const char* kind = sound.kind == recipe_kind::ambience ? "ambience" : "effect";
  return fmt::format("sound {} {} {}\n", sound.name, kind, game_frames_of(mix));
}

void bake_sounds(const std::vector<fs::path>& files, const fs::path& folder) {
  const recipe_book book = read_book(files);
  std::vector<const recipe*> sounds;
  for (const auto& [name, each] : book) {
    if (each.kind != recipe_kind::part) sounds.push_back(&each);
  }
  fs::create_directories(folder / "sounds");
  std::vector<std::string> index(sounds.size());
  parallel_for(sounds.size(),
               [&](std::size_t i) { index[i] = bake_sound(*sounds[i], book, folder); });
  write_file(folder / "sounds.index", fmt::format("{}", fmt::join(index, "")));
}

}  // namespace

// A recipe may use one from any other file, so they are all one job.
std::vector<job> effect_jobs(const fs::path& content) {
  const std::vector<fs::path> files = list_files(content / "sounds", ".txt");
  if (files.empty()) return {};
  return {{.name = "effects",
           .recipe = synthesis_version,
           .inputs = files,
           .bake = [files](const fs::path& folder) { bake_sounds(files, folder); }}};
}

}  // namespace quorbel::bake
