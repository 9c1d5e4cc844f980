/*
 * Turns a speaker's id into sprites, a voice and an idle speed. The sprite names are built from
 * the id, while the voice and the blinking are decided by the number after "boss" or "baby", or by
 * the whole id.
 */
#include "stage/speaker.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string>

#include "engine/catalogue.h"
#include "stage/baby.h"

namespace quorbel {
namespace {

constexpr int unblinking_child = 21;
constexpr int first_deep_boss = 5;
constexpr int last_slow_boss = 5;
constexpr int dolphin_boss = 15;
constexpr int grumblebun_boss = 1;
constexpr int crinkle_boss = 3;
constexpr int maureen_boss = 8;
constexpr int bouncelot_boss = 2;
constexpr int fizzwick_boss = 4;
constexpr int rocky_road_boss = 5;
constexpr int frank_boss = 6;
constexpr int squeezer_boss = 7;
constexpr int yolk_boss = 12;
constexpr int gobblestone_boss = 9;
constexpr int doughbury_boss = 13;

// The number of an id such as "boss12", or 0 when it has another stem.
int number_after(std::string_view stem, std::string_view id) {
  int number = 0;
  // from_chars leaves the number at 0 if no digits follow the stem, and stops at the first
  // character that is not a digit, so "boss12x" would give 12.
  if (id.starts_with(stem)) std::from_chars(id.data() + stem.size(), id.data() + id.size(), number);
  return number;
}

bool among(std::string_view id, std::initializer_list<std::string_view> ids) {
  return std::ranges::count(ids, id) != 0;
}

std::string_view voice_of(std::string_view id) {
  const int boss = number_after("boss", id);
  // The only case with an empty voice, which is what wordless() tests.
  if (number_after("baby", id) == possum_child) return "";
  if (among(id, {"baby1", "baby2", "baby3", "baby4", "baby5", "baby14"})) return "baby";
  if (id == "granpib") return "granpib";
  if (id == "tomatilda") return "tomatilda";
  if (boss == dolphin_boss) return "dolphin";
  if (boss == grumblebun_boss || id == "grumblebun") return "grumblebun";
  if (boss == maureen_boss) return "maureen";
  if (boss == bouncelot_boss) return "bouncelot";
  if (boss == fizzwick_boss) return "fizzwick";
  if (boss == crinkle_boss) return "crinkle";
  if (boss == rocky_road_boss) return "rockyroad";
  if (boss == frank_boss) return "frank";
  if (boss == squeezer_boss) return "foreman";
  if (boss == yolk_boss) return "yolk";
  if (boss == gobblestone_boss) return "gobblestone";
  if (boss == doughbury_boss) return "doughbury";
  // Takes the bosses that have no line of their own, such as 10 or 11. An id with another stem has
  // the number 0 and goes on to the default.
  if (boss >= first_deep_boss) return "boss";
  return "pibbet";
}

bool blinks(std::string_view id) {
  // Zero counts as false, so an id that is not a numbered child falls through to the list of
  // names.
  if (const int child = number_after("baby", id)) {
    return child != possum_child && child != unblinking_child;
  }
  return among(id, {"pibbet", "granpibbet", "zorvan", "flimbo", "carrot", "cursed", "daikonjr",
                    "peanut", "pineapple", "granpib"});
}

}  // namespace

speaker speaker_named(std::string_view id) {
  const std::string portrait = "spr_portrait_" + std::string(id);
  const int boss = number_after("boss", id);
  speaker who{.idle = sprite_named(portrait), .voice = voice_of(id)};
  // Needs the voice to be set already. A wordless speaker talks with the idle sprite, so no
  // "_speak" sprite is looked up; "boss3" gets "spr_portrait_boss3_speak".
  who.talking = who.wordless() ? who.idle : sprite_named(portrait + "_speak");
  // Left unset for the others, which is how the portrait knows not to blink.
  if (blinks(id)) who.blinking = sprite_named(portrait + "_blink");
  // The lower bound keeps out everyone who is not a boss, whose number is 0.
  if (boss >= 1 && boss <= last_slow_boss) who.idle_speed = 0.5;
  return who;
}

}  // namespace quorbel
