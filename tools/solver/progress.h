#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/world.h"

namespace quorbel::solver {

std::uint64_t digest(std::initializer_list<std::int64_t> values, std::uint64_t so_far = 0);

// What the hero has changed in a stage. Two worlds with the same signature offer him the same ways
// on, though perhaps not at the same moment.
struct progress {
  std::uint64_t signature = 0;
  int obstacles = 0;  // keys to fetch and blocks to open: fewer is further on
};

class progress_reader {
 public:
  explicit progress_reader(const world& start);

  progress read(const world& w) const;

 private:
  struct counterweight {
    handle<instance> platform;
    double rest_y;
  };

  std::vector<handle<instance>> cued_movers_;
  std::vector<counterweight> counterweights_;
  std::uint32_t first_made_serial_ = 0;  // of what the room did not place
};

}  // namespace quorbel::solver
