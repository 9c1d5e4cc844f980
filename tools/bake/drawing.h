#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bake/element.h"

namespace quorbel::bake {

// An element with the names that `each` and `let` had given where it stands.
struct declaration {
  element source;
  scope names;
};

// One file of content/art with all that it includes, sorted by kind but not yet expanded.
class drawing {
 public:
  explicit drawing(const fs::path& file);
  // As if the file held `contents`. What it includes is read from beside it.
  drawing(const fs::path& file, std::string contents);

  const std::vector<declaration>& sprites() const { return sprites_; }
  const std::vector<declaration>& fonts() const { return fonts_; }
  const std::vector<declaration>& definitions() const { return definitions_; }  // each <defs>

  const element& part(const std::string& id, const element& user) const;

  // The unnamed styles, followed by the sheets that the element's `sheet` asks for.
  std::string styles_for(const declaration& user) const;

  std::vector<fs::path> files() const;

 private:
  void read(std::unique_ptr<source_file> file, scope& names, bool included);
  void take(const element& item, scope& names, bool included);
  void include(const element& item, scope& names);
  void put(const element& item, const scope& names);

  std::vector<std::unique_ptr<source_file>> files_;
  std::map<std::string, std::string> sheets_;  // the unnamed ones are under ""
  std::map<std::string, element> parts_;
  std::vector<declaration> definitions_, sprites_, fonts_;
};

}  // namespace quorbel::bake
