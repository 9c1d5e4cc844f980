/*
 * Works out the expressions in attributes and text, parsing and computing in one pass without a
 * syntax tree. Each level of precedence calls the next tighter one, from choice down to term, and
 * they all eat from the front of the same remaining text. A flag tells whether the current branch
 * counts; in one that does not, operators still consume their text but work on placeholder zeros.
 * Interpolation and the evaluator call each other, since a quoted word may hold expressions of its
 * own.
 */
#include "bake/expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "bake/functions.h"

namespace quorbel::bake {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr double longest_range = 100'000;

bool is_name_letter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

value truth(bool holds) { return value(holds ? 1.0 : 0.0); }

// Evaluates while it parses, one member function for each level of precedence.
class evaluator {
 public:
  evaluator(std::string_view text, const scope& names) : rest_(text), names_(names) {}

  std::string_view rest() const { return rest_; }

  value whole() {
    // Anything left over is a fault, so "2 3" fails at the 3 and is not read as 2.
    value result = choice();
    skip_blanks();
    if (!rest_.empty()) fail("an operator");
    return result;
  }

  value up_to(std::string_view closer) {
    value result = choice();
    expect(closer);
    return result;
  }

 private:
  using level = value (evaluator::*)();

  // Both branches are parsed, since that is the only way to find where they end, but just one is
  // live. With n = 0, "n ? 10 / n : 0" gives 0 and the division works on placeholders. Branches
  // call choice again, so a ? b : c ? d : e groups to the right.
  value choice() {
    value condition = either();
    if (!accept("?")) return condition;
    const value yes = only_if(condition.holds(), &evaluator::choice);
    expect(":");
    const value no = only_if(!condition.holds(), &evaluator::choice);
    return condition.holds() ? yes : no;
  }

  value either() {
    value left = both();
    while (accept_word("or")) {
      // The right side counts only while the left does not hold, so it may use a name that exists
      // only in that case. The result is 1 or 0, not the operand itself.
      const value right = only_if(!left.holds(), &evaluator::both);
      left = truth(left.holds() || right.holds());
    }
    return left;
  }

  value both() {
    value left = negation();
    while (accept_word("and")) {
      const value right = only_if(left.holds(), &evaluator::negation);
      left = truth(left.holds() && right.holds());
    }
    return left;
  }

  value negation() { return accept_word("not") ? truth(!negation().holds()) : comparison(); }

  // Takes one comparison at most: in "a < b < c" the second "<" is left over and becomes a fault.
  value comparison() {
    value left = sum();
    if (accept("==")) return truth(left == sum());
    if (accept("!=")) return truth(left != sum());
    // The two-character operators are tried first; "<" would otherwise match the start of "<=" and
    // leave the "=" behind.
    if (accept("<=")) return truth(number(left) <= number(sum()));
    if (accept(">=")) return truth(number(left) >= number(sum()));
    if (accept("<")) return truth(number(left) < number(sum()));
    if (accept(">")) return truth(number(left) > number(sum()));
    return left;
  }

  value sum() {
    value left = product();
    for (;;) {
      if (accept("+")) {
        // Two numbers add up, and any other pair is joined as text. In a dead branch the sum of
        // placeholders is taken, so no operand is asked for its value.
        const value right = product();
        left = live_ && !(left.is_number() && right.is_number())
                   ? value(left.text() + right.text())
                   : value(number(left) + number(right));
      } else if (accept("-")) {
        left = value(number(left) - number(product()));
      } else {
        return left;
      }
    }
  }

  value product() {
    value left = term();
    for (;;) {
      if (accept("*")) {
        left = value(number(left) * number(term()));
      } else if (accept("/")) {
        left = value(number(left) / number(term()));
      } else if (accept("%")) {
        left = value(modulo(number(left), number(term())));
      } else {
        return left;
      }
    }
  }

  value term() {
    // The sign binds tighter than any operator between terms, so -a * b is (-a) * b.
    if (accept("-")) return value(-number(term()));
    if (accept("+")) return value(number(term()));
    if (accept("(")) return up_to(")");
    // Braces inside an expression group just as parentheses do.
    if (accept("{")) return up_to("}");
    if (accept("'")) return word();
    if (rest_.find_first_of(".0123456789") == 0) return numeral();
    const std::string_view name(rest_.begin(), std::ranges::find_if_not(rest_, is_name_letter));
    if (name.empty()) fail("a value");
    rest_.remove_prefix(name.size());
    return accept("(") ? call(name) : look_up(name);
  }

  value word() {
    // The word runs to the next quote, with no way to escape one. What it holds is interpolated,
    // so '{n}px' works inside an expression.
    const std::size_t length = rest_.find('\'');
    if (length == std::string_view::npos) fail("a closing quote");
    const std::string_view letters = rest_.substr(0, length);
    rest_.remove_prefix(length + 1);
    return live_ ? interpolate(letters, names_) : value(0.0);
  }

  value numeral() {
    double parsed = 0;
    const auto [stop, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), parsed);
    if (failure != std::errc()) fail("a number");
    rest_.remove_prefix(stop - rest_.data());
    return value(parsed);
  }

  value call(std::string_view name) {
    std::vector<value> arguments;
    // At least one argument is parsed, so a call with empty parentheses fails for want of a value.
    do {
      arguments.push_back(choice());
    } while (accept(","));
    expect(")");
    return live_ ? call_function(name, arguments) : value(0.0);
  }

  value look_up(std::string_view name) const {
    if (!live_) return value(0.0);
    // The search runs from the back, so the name added last hides earlier ones. Callers rely on
    // this when they append parameters to a scope.
    for (auto entry = names_.rbegin(); entry != names_.rend(); ++entry) {
      if (entry->first == name) return entry->second;
    }
    throw expression_error(fmt::format("unknown name '{}'", name));
  }

  // A branch that is not taken is parsed, but its names and numbers are not looked at.
  value only_if(bool taken, level parse) {
    // Joining with the old flag keeps a branch dead inside a dead one, even if its own condition
    // seems to hold. The old flag is put back afterwards.
    const bool was_live = std::exchange(live_, live_ && taken);
    value result = (this->*parse)();
    live_ = was_live;
    return result;
  }

  double number(const value& operand) const { return live_ ? operand.number() : 0; }

  void skip_blanks() {
    // When only blanks are left the search gives npos, which min cuts down to the length that
    // remains.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
  }

  bool accept(std::string_view token) {
    skip_blanks();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  bool accept_word(std::string_view keyword) {
    skip_blanks();
    // A keyword must end where the word ends, so "order" is not read as "or" followed by "der".
    const bool runs_on = rest_.size() > keyword.size() && is_name_letter(rest_[keyword.size()]);
    return !runs_on && accept(keyword);
  }

  void expect(std::string_view token) {
    if (!accept(token)) fail(fmt::format("'{}'", token));
  }

  [[noreturn]] void fail(std::string_view wanted) const {
    const std::string place = rest_.empty() ? "the end" : fmt::format("\"{:.24}\"", rest_);
    throw expression_error(fmt::format("expected {} at {}", wanted, place));
  }

  std::string_view rest_;
  const scope& names_;
  bool live_ = true;
};

// Appends the numbers of "first..last", or else the item as it stands.
void append_item(std::vector<value>& items, const std::string& item) {
  const std::size_t dots = item.find("..");
  if (dots == std::string::npos) {
    items.emplace_back(item);
    return;
  }
  const double first = value(item.substr(0, dots)).number();
  // Both ends count: "2..5" has floor(5 - 2) + 1 = 4 items, and "1..2.5" has 2, namely 1 and 2.
  // "1..0" has a count of 0 and adds nothing, so a range up to a zero total is an empty list;
  // "3..1" has -1 and fails.
  const double count = std::floor(value(item.substr(dots + 2)).number() - first) + 1;
  if (count < 0) throw expression_error(fmt::format("the range {} runs backwards", item));
  if (count > longest_range) throw expression_error(fmt::format("the range {} is too long", item));
  for (int step = 0; step < count; ++step) items.emplace_back(first + step);
}

}  // namespace

value evaluate(std::string_view expression, const scope& names) {
  return evaluator(expression, names).whole();
}

value interpolate(std::string_view text, const scope& names) {
  std::string result;
  std::string_view rest = text;
  for (;;) {
    const std::size_t brace = rest.find_first_of("{}");
    result += rest.substr(0, brace);
    if (brace == std::string_view::npos) return value(std::move(result));
    rest.remove_prefix(brace);
    // Doubled braces stand for one literal brace. An expression that itself starts with a brace
    // therefore needs a blank before it, as in "{ {a} + b}".
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      result += rest[0];
      rest.remove_prefix(2);
      continue;
    }
    if (rest[0] == '}') throw expression_error("a '}' that closes nothing (write '}}')");
    // The parser finds the closing brace, not a text search, so braces nested in the expression do
    // not end it early.
    evaluator inner(rest.substr(1), names);
    value found = inner.up_to("}");
    // When one expression is the whole text, its value is returned as it is, without passing
    // through text. "{w}" keeps the value of w, while "{w}px" is built as text.
    if (rest.size() == text.size() && inner.rest().empty()) return found;
    result += found.text();
    rest = inner.rest();
  }
}

std::vector<value> split_list(std::string_view list) {
  std::vector<value> items;
  std::size_t start = list.find_first_not_of(blanks);
  while (start != std::string_view::npos) {
    std::size_t end = 0;
    if (list[start] == '\'') {
      end = list.find('\'', start + 1);
      if (end == std::string_view::npos) throw expression_error("a quote is not closed");
      // A quoted item may hold blanks or be empty, and dots in it make no range: '1..3' stays one
      // item.
      items.emplace_back(std::string(list.substr(start + 1, end - start - 1)));
      ++end;
    } else {
      end = list.find_first_of(blanks, start);
      // For the last item `end` may be npos; substr then stops at the end of the list, and the
      // next search gives npos and ends the loop.
      append_item(items, std::string(list.substr(start, end - start)));
    }
    start = list.find_first_not_of(blanks, end);
  }
  return items;
}

}  // namespace quorbel::bake
