/*
 * Types a paragraph through a window of two lines, with typed_ counting across both. Once
 * page_full() holds, start_scroll() and repeated run_scroll() calls move the window down a line.
 */
#include "stage/typewriter.h"

#include "stage/dialog_text.h"

namespace quorbel {
namespace {

constexpr int scroll_frames = 3;

}  // namespace

typewriter::typewriter(std::string_view paragraph, int line_limit)
    : lines_(break_lines(paragraph, line_limit)) {}

void typewriter::start_scroll() { scroll_left_ = scroll_frames; }

void typewriter::run_scroll() {
  // From 3, two calls only count down and the third moves the window.
  if (--scroll_left_ > 0) return;
  ++top_line_;
  // The new upper line was typed already as the lower one, so typing goes on after it.
  typed_ = character_count(line(0));
}

bool typewriter::page_full() const {
  return typed_ >= character_count(line(0)) + character_count(line(1));
}

char32_t typewriter::voiced_character() const {
  const int upper = character_count(line(0));
  // After an upper line of 10 characters, typed_ 11 reads index 0 of the lower line.
  return typed_ <= upper ? character_at(line(0), typed_)
                         : character_at(line(1), typed_ - upper - 1);
}

std::string typewriter::upper_text() const { return shown_part(line(0), typed_ + 1); }

std::string typewriter::lower_text() const {
  const int typed_below = typed_ - character_count(line(0));
  return typed_below > 0 ? shown_part(line(1), typed_below + 1) : "";
}

std::string_view typewriter::line(int from_top) const {
  const std::size_t index = top_line_ + from_top;
  // Past the last line this is empty, so a paragraph of one line still fills its page.
  return index < lines_.size() ? std::string_view(lines_[index]) : "";
}

}  // namespace quorbel
