#include "frame/boot.h"

#include <algorithm>

#include "frame/accounts.h"
#include "frame/globals.h"
#include "frame/ini.h"
#include "platform/phone.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

using os = operating_system;

constexpr std::string_view ini_file = "Quorbel.ini";
constexpr std::string_view fallback_ini_file = "options.ini";
constexpr double narrowest_aspect = 0.49;

platform_family family_of_system(os system) {
  switch (system) {
    case os::windows: return platform_family::windows;
    case os::xbox_one: return platform_family::xbox_one;
    case os::ps4:
    case os::ps5: return platform_family::playstation;
    case os::nintendo_switch: return platform_family::nintendo_switch;
    default: return platform_family::other;
  }
}

void identify(const device_facts& device, game_globals& g) {
  g.console_mode = family_of_system(device.system);
  g.mobile = g.interpolate = device.system == os::ios || device.system == os::android;
  g.tablet = g.mobile && device.tablet;
  g.ps5 = device.system == os::ps5;
  g.keyboard_mode = device.system == os::windows;
  g.playing_index = device.system == os::ios ? 1 : 0;
}

// The game writes nothing into it, so a failure does not matter.
void make_ini_file(storage& files) {
  if (files.find(ini_file).absent()) static_cast<void>(files.write(ini_file, ""));
}

void start_phone(platform& device, phone_services& phone, game_globals& g) {
  const device_facts& facts = device.device;
  if (facts.system == os::android) phone.pace_frames_by_sleeping();
  make_ini_file(device.files());
  const double aspect =
      static_cast<double>(facts.display_width) / std::max(facts.display_height, 1);
  g.screen_width = round_nearest(g.screen_height * std::max(aspect, narrowest_aspect));
  phone.resize_surface(g.screen_width, g.screen_height);
}

title_credentials credentials_in(std::string_view document) {
  const ini_section ini("PS4", document);
  return {std::string(ini.get("nptitleid")), std::string(ini.get("nptitlesecret")),
          std::string(ini.get("nptitlepassphrase"))};
}

void start_playstation(platform& device, playstation_services& console, bool ps5) {
  file_result ini = device.files().read(ini_file);
  if (!ini.done()) ini = device.files().read(fallback_ini_file);
  if (!ini.done()) device.log().write("Unable to find system ini file, bailing!");
  if (!ini.done() && !ps5) return;

  device.log().write("initialising the network libraries");
  console.load_network_modules();
  if (!ps5) console.start_network_libraries(credentials_in(ini.bytes));
  for (int pad = 0; pad < max_pads; ++pad) {
    if (console.pad_connected(pad)) console.start_trophies(pad);
  }
}

void start_switch(world& w, switch_services& console) {
  constexpr int all_five_styles = 31;
  constexpr int held_sideways = 1;
  constexpr int both_attached = 0;

  make_ini_file(devices(w).files());
  console.set_controller_styles(all_five_styles);
  console.set_joy_con_hold_type(held_sideways);
  console.set_handheld_activation_mode(both_attached);
  console.apply_controller_support_defaults();
  console.set_single_player_only(true);
  initialise_leaderboards(w);
}

}  // namespace

void boot(world& w) {
  platform& device = devices(w);
  game_globals& g = globals(w);
  identify(device.device, g);
  if (auto* phone = device.phone()) start_phone(device, *phone, g);
  if (auto* console = device.playstation()) start_playstation(device, *console, g.ps5);
  if (auto* console = device.nintendo_switch()) start_switch(w, *console);
  w.view = g.screen();
}

}  // namespace quorbel
