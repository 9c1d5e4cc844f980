/*
 * Collects the asset names that literals note during static initialisation.
 */
#include "engine/assets.h"

namespace quorbel {
namespace {

// A function-local static exists from its first use, whatever order translation units initialise
// in.
std::vector<named_asset>& noted_assets() {
  static std::vector<named_asset> assets;
  return assets;
}

}  // namespace

const std::vector<named_asset>& assets_named_in_code() { return noted_assets(); }

bool detail::note_asset(asset_kind kind, std::string_view name) {
  noted_assets().push_back({kind, name});
  return true;
}

}  // namespace quorbel
