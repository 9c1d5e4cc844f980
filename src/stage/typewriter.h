#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

// One paragraph, typed out two lines at a time.
class typewriter {
 public:
  typewriter() = default;
  typewriter(std::string_view paragraph, int line_limit);

  void type() { ++typed_; }

  // Moves the lower line up to make room for the next. It takes a few calls of run_scroll().
  void start_scroll();
  void run_scroll();

  bool blank() const { return typed_ == 0; }
  bool scrolling() const { return scroll_left_ > 0; }
  bool page_full() const;
  bool end_of_paragraph() const { return top_line_ + 2 >= static_cast<int>(lines_.size()); }

  // The character that the speaker's voice has reached.
  char32_t voiced_character() const;

  // The two lines as they are drawn. During a scroll they are still those of the last page.
  std::string upper_text() const;
  std::string lower_text() const;

 private:
  std::string_view line(int from_top) const;

  std::vector<std::string> lines_;
  int top_line_ = 0;
  int typed_ = 0;  // characters, on the two lines shown
  int scroll_left_ = 0;
};

}  // namespace quorbel
