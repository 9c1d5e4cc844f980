#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/room_file.h"

namespace quorbel {

// The game's rooms: every file NAME.room under the content's rooms/ and stages/.
class room_catalogue final : public room_source {
 public:
  explicit room_catalogue(std::string folder);

  // By its name, or by the path of a file. A file is read once, so a room that was entered by its
  // path can restart by its name.
  std::shared_ptr<const room_plan> plan(std::string_view name) const override;

  // A room from text; the file's stem becomes its name.
  std::shared_ptr<const room_plan> read(std::string_view text, const std::string& file) const;

  std::vector<std::string> names() const;

 private:
  std::string folder_;
  room_dialect dialect_;
  std::map<std::string, std::string, std::less<>> files_;
  mutable std::map<std::string, std::shared_ptr<const room_plan>, std::less<>> plans_;
};

}  // namespace quorbel
