// The bake copies rooms and days as they are written, since only the game knows their types and
// settings. This reads them as the game will, so that a mistake stops the build and not a player.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <set>
#include <string>

#include "engine/catalogue.h"
#include "engine/content_error.h"
#include "frame/days.h"
#include "stages/room_catalogue.h"

namespace quorbel {
namespace {

// It reads the sources, so that a fault names the file to mend.
std::set<std::string> faults_in(const std::string& sources, const std::string& baked) {
  load_catalogue(baked);
  check_catalogue(baked);
  load_days(sources);

  std::set<std::string> faults;
  const room_catalogue rooms(sources);
  for (const std::string& name : rooms.names()) {
    try {
      rooms.plan(name);
    } catch (const content_error& fault) {
      faults.insert(fault.what());
    }
  }
  return faults;
}

}  // namespace
}  // namespace quorbel

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: proofread CONTENT_DIR BAKED_DIR\n";
    return EXIT_FAILURE;
  }
  try {
    const std::set<std::string> faults = quorbel::faults_in(argv[1], argv[2]);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return EXIT_FAILURE;
  }
}
