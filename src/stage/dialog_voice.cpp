/*
 * Turns a conversation's typing into sound. `follow` stores the current character and tracks how
 * long the pitch stays raised; `speak` then picks a sung vowel, the marker's noise or silence from
 * that stored character, so `follow` has to come first. A wordless speaker does not sing but moves
 * through the `possum_` states, one step of which is taken in `end_paragraph`.
 */
#include "stage/dialog_voice.h"

#include <string>
#include <utility>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "engine/world.h"
#include "stage/baby.h"
#include "stage/dialog_text.h"
#include "stage/feedback.h"

namespace quorbel {

struct baby6_barf : object<baby6_barf> {
  static constexpr point from_child{-14, 0};

  static void describe(kind<baby6_barf>& k) { k.sprite("spr_baby6_barf"_sprite); }
};

namespace {

constexpr int sentence_start_pitch = 6;
constexpr int low_vowels_in_a_row = 4;

// The vowel with which a character is sung, or 0.
char vowel_of(char32_t character) {
  // Both cases share the six sung vowels: 'U' is found at 10, and 10 % 6 = 4 gives 'u', while 'y'
  // at 5 and 'Y' at 11 both give 'e'.
  constexpr std::u32string_view written = U"aeiouyAEIOUY";
  constexpr std::string_view sung = "aeioue";
  const std::size_t found = written.find(character);
  return found == std::u32string_view::npos ? '\0' : sung[found % sung.size()];
}

}  // namespace

void dialog_voice::start_paragraph() {
  paragraph_starts_ = true;
  voice_off_ = false;
}

void dialog_voice::end_paragraph(const speaker& who) {
  // Without this step the possum stays silent after its screech, however many characters follow.
  if (who.wordless() && possum_ == possum::screeched) possum_ = possum::queasy;
}

void dialog_voice::follow(char32_t character) {
  character_ = character;
  const bool ends_sentence = character == '.' || character == '!' || character == '?';
  if (std::exchange(paragraph_starts_, false) || ends_sentence) {
    sentence_pitch_ = sentence_start_pitch;
  }
  // Counts calls, not spaces: a space on which the typing rests for three calls takes the pitch
  // from 6 to 3.
  if (character == ' ' && sentence_pitch_ > 0) --sentence_pitch_;
}

void dialog_voice::speak(world& w, const speaker& who) {
  // The character after a vowel is passed over, so "ee" sounds once. A marker is heard even then.
  if (skip_next_ && character_ != voice_marker) {
    skip_next_ = false;
  } else if (who.wordless()) {
    speak_as_possum(w);
  } else if (character_ == voice_marker) {
    skip_next_ = voice_off_ = true;
    play_sound(w, "snd_fart"_sound);
  } else if (const char vowel = vowel_of(character_)) {
    skip_next_ = true;
    if (!voice_off_) sing(w, who, vowel);
  }
}

void dialog_voice::sing(world& w, const speaker& who, char vowel) {
  bool high = sentence_pitch_ > 0;
  // Only vowels outside a sentence's raised start are counted: four low ones bring the count to 4,
  // and the fifth is high and resets it.
  if (!high) {
    high = low_vowels_ == low_vowels_in_a_row;
    low_vowels_ = high ? 0 : low_vowels_ + 1;
  }
  play_sound(
      w, sound_named("snd_" + std::string(who.voice) + "_voice_" + vowel + (high ? "_high" : "")));
}

void dialog_voice::speak_as_possum(world& w) {
  if (possum_ == possum::quiet) {
    possum_ = possum::screeched;
    play_rumble(w, rumble::screech);
    play_sound(w, "snd_screech"_sound);
  } else if (possum_ == possum::queasy) {
    possum_ = possum::sick;
    play_rumble(w, rumble::screech);
    play_sound(w, "snd_barf"_sound);
    // The state is already `sick` by now, whether or not there is a child to show it.
    if (auto* child = w.first<baby>()) {
      child->sprite = "spr_baby6_left_barf"_sprite;
      w.create<baby6_barf>(child->position() + baby6_barf::from_child, child->depth - 1);
    }
  }
}

void end_possum_sickness(world& w) {
  if (!w.exists<baby6_barf>()) return;
  w.remove_all<baby6_barf>();
  for (baby& child : w.all<baby>()) child.show(baby::pose::stand);
}

QUORBEL_OBJECT(baby6_barf);

}  // namespace quorbel
