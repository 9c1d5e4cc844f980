#pragma once

#include <cstdint>

#include "stage/speaker.h"

namespace quorbel {

class world;

// Sings the vowels of a conversation as they are typed: high at the start of a sentence, and on
// every fifth after that.
class dialog_voice {
 public:
  void start_paragraph();
  void end_paragraph(const speaker& who);

  // Every frame, with the character that the typing has reached.
  void follow(char32_t character);

  // At every typed character.
  void speak(world& w, const speaker& who);

  // The possum child screeches at its first turn, and is sick at its second.
  bool possum_is_sick() const { return possum_ == possum::sick; }

 private:
  enum class possum : std::uint8_t { quiet, screeched, queasy, sick };

  void sing(world& w, const speaker& who, char vowel);
  void speak_as_possum(world& w);

  char32_t character_ = 0;
  int sentence_pitch_ = 0;  // vowels are high until spaces have worn it down
  int low_vowels_ = 0;
  bool paragraph_starts_ = false;
  bool skip_next_ = false;
  bool voice_off_ = false;
  possum possum_ = possum::quiet;
};

// Cleans up after the possum child.
void end_possum_sickness(world& w);

}  // namespace quorbel
