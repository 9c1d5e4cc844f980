/*
 * Turns each wanted <font> of a drawing into glyph pictures with their advances. The characters
 * are listed first; then one typesetter, which holds the font's settings, draws them in parallel,
 * so its drawing methods are const and share only what its constructor has set. A glyph comes from
 * a matching <glyph> element if there is one, and otherwise from the typeface by way of the
 * <letter> template.
 */
#include "bake/font.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <glib.h>

#include <array>
#include <cmath>

#include "bake/expander.h"
#include "bake/names.h"
#include "bake/parallel.h"

namespace quorbel::bake {
namespace {

// Six bytes are the most that g_unichar_to_utf8 writes. It adds no terminator, so the string is
// built from the length that it returns.
std::string utf8_of(char32_t code) {
  std::array<char, 6> bytes{};
  return {bytes.data(), static_cast<std::size_t>(g_unichar_to_utf8(code, bytes.data()))};
}

// Lists the code points of 'glyphs' and then of 'extra', in order. The word "ascii" stands for the
// 95 characters from space to tilde, so an 'extra' of "é" makes 96, while an 'extra' of "A" fails
// as a duplicate.
std::u32string read_characters(const element& source) {
  std::string text = source.node.attribute("glyphs").value();
  if (text == "ascii") {
    text.clear();
    for (char c = ' '; c <= '~'; ++c) text += c;
  }
  text += source.node.attribute("extra").value();
  if (text.empty()) source.fail("<font> needs 'glyphs'");
  // The loop below steps with GLib functions that expect valid UTF-8, so this check has to come
  // first.
  if (!g_utf8_validate(text.c_str(), -1, nullptr)) source.fail("the glyphs are not UTF-8");

  std::u32string codes;
  for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_find_next_char(at, nullptr)) {
    const char32_t code = g_utf8_get_char(at);
    if (codes.find(code) != std::u32string::npos) {
      source.fail(fmt::format("the glyph '{}' is listed twice", utf8_of(code)));
    }
    codes += code;
  }
  return codes;
}

// The renderer would quietly fall back on some other typeface.
bool is_installed(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // FcFontList returns just the fonts that have this family, whereas a fontconfig match would
  // offer the nearest substitute.
  FcFontSet* matches = FcFontList(nullptr, pattern, nullptr);
  const bool found = matches != nullptr && matches->nfont > 0;
  if (matches != nullptr) FcFontSetDestroy(matches);
  FcPatternDestroy(pattern);
  return found;
}

// Works at any depth. A <text> that has content keeps it, but empty <text> elements inside it are
// still filled.
void fill_empty_texts(pugi::xml_node parent, const std::string& character) {
  for (pugi::xml_node child : parent) {
    if (std::string_view(child.name()) == "text" && child.first_child().empty()) {
      child.text().set(character.c_str());
    } else {
      fill_empty_texts(child, character);
    }
  }
}

// Draws the glyphs of one <font>.
class typesetter {
 public:
  // Members are initialised in the order of their declaration, so size_ must stay ahead of height_
  // and baseline_, and advance_ ahead of space_, whose defaults build on them. A size of 15 gives
  // a height of 20 and a baseline of 15. The declaration is held by reference and must outlive the
  // typesetter.
  typesetter(const drawing& art, const declaration& declared, int scale)
      : art_(art),
        source_(declared.source),
        names_(declared.names),
        scale_(scale),
        styles_(art.styles_for(declared)),
        family_(source_.required("family", names_)),
        weight_(source_.whole_number("weight", 400, names_)),
        size_(source_.numbers("size", 1, names_)[0]),
        height_(source_.whole_number("height", static_cast<int>(std::ceil(size_ * 1.3)), names_)),
        baseline_(source_.number("baseline", size_, names_)),
        advance_(source_.whole_number("advance", 0, names_)),
        space_(source_.whole_number("space", advance_, names_)),
        tight_(source_.text("tight", names_) == "true") {
    if (size_ < 1 || size_ > largest_size || height_ < 1 || height_ > 2 * largest_size) {
      source_.fail("'size' or 'height' is out of range");
    }
    if (!is_installed(family_)) source_.fail(fmt::format("no typeface '{}' is installed", family_));
    // Filled once here and only read afterwards, which lets several threads draw from it.
    expand_children(art, source_, names_, contents_);
  }

  int line_height() const { return height_; }

  glyph draw(char32_t code) const {
    std::string character = utf8_of(code);
    const pugi::xml_node drawn = find_last("glyph", character);
    if (const pugi::xml_attribute stand_in = drawn.attribute("as"); !stand_in.empty()) {
      character = stand_in.value();
    } else if (!drawn.empty()) {
      const int width = drawn.attribute("width").as_int();
      const glyph result{code, width, paint(inner_xml(drawn), width)};
      // Without a width, the painted width becomes the advance.
      return width > 0 ? result : tightened(result);
    }
    // A space has no picture. Its width is 'space', else 'advance', else what the typeface
    // measures.
    if (code == ' ') return {code, space_ > 0 ? space_ : nearest(own_width(character)), {}};
    if (tight_ && advance_ == 0) return tightened({code, 0, paint(letter(character, 0), 0)});

    const double width = own_width(character);
    const int advance = advance_ > 0 ? advance_ : nearest(width);
    // Half the slack goes before the character: an advance of 12 and a measured width of 9 put it
    // at 1.5.
    return {code, advance, paint(letter(character, (advance - width) / 2), advance)};
  }

 private:
  static constexpr int largest_size = 256;

  static int nearest(double number) { return static_cast<int>(std::lround(number)); }

  // Moves the paint to the pen and advances by exactly its width, dropping the typeface's side
  // bearings.
  static glyph tightened(glyph loose) {
    loose.advance = loose.picture.area.width;
    loose.picture.area.x = 0;
    return loose;
  }

  pugi::xml_node find_last(std::string_view tag, std::string_view character) const {
    pugi::xml_node last;
    contents_.find_node([&](pugi::xml_node node) {
      if (node.name() == tag && node.attribute("char").value() == character) last = node;
      // Never accepting a node makes find_node walk the whole tree, so the last match wins.
      // Without a match the result is a null node, whose attributes and children read as empty.
      return false;
    });
    return last;
  }

  std::string in_typeface(double size, const std::string& svg) const {
    return fmt::format(R"(<g font-family="'{}'" font-weight="{}" font-size="{}">{}</g>)", family_,
                       weight_, size, svg);
  }

  std::string letter(const std::string& character, double x) const {
    // The template is copied before its texts are filled, because contents_ is shared by all
    // glyphs. An empty character finds the <letter> without a 'char'; if it has no shapes, a plain
    // white <text> takes its place.
    pugi::xml_document shapes;
    for (const pugi::xml_node shape : find_last("letter", "")) shapes.append_copy(shape);
    if (shapes.first_child().empty()) shapes.append_child("text").append_attribute("fill") = "#fff";
    fill_empty_texts(shapes, character);
    return fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", x, baseline_,
                       inner_xml(shapes));
  }

  cutout paint(const std::string& svg, int width) const {
    const int pad = height_;
    // The margin of one line height on each side catches paint that leaves the line. A height of
    // 20 and a width of 12 give a canvas of 80 by 60 that starts at (-20, -20).
    const rect canvas{-pad, -pad, std::max(width, 2 * height_) + 2 * pad, height_ + 2 * pad};
    return render(svg_document(art_, names_, styles_, in_typeface(size_, svg)), canvas, scale_,
                  source_);
  }

  // How far the typeface moves the pen: what the character adds between two bars. It is measured
  // large, where rounding to pixels does not show.
  double own_width(const std::string& character) const {
    constexpr double large = 400;
    const auto width_of = [&](const std::string& text) {
      pugi::xml_document line;
      pugi::xml_node node = line.append_child("text");
      node.append_attribute("id") = "measured";
      node.text().set(text.c_str());
      return measure_width(svg_document(art_, names_, "", in_typeface(large, inner_xml(line))),
                           source_);
    };
    // The subtraction cancels the bars and the H on either side, so side bearings count, and so
    // does a space, which paints nothing. A difference of 200 at size 400 is 10 at size 20.
    return (width_of("|H" + character + "H|") - width_of("|HH|")) * size_ / large;
  }

  const drawing& art_;
  const element& source_;
  const scope& names_;
  int scale_;
  std::string styles_, family_;
  int weight_;
  double size_;
  int height_;
  double baseline_;
  int advance_, space_;
  bool tight_;
  pugi::xml_document contents_;
};

}  // namespace

std::vector<font> render_fonts(const drawing& art, int scale, const name_filter& wanted) {
  std::vector<font> fonts;
  for (const declaration& declared : art.fonts()) {
    const auto& [source, names] = declared;
    source.allow_only({"name", "family", "weight", "size", "height", "baseline", "spacing", "tight",
                       "glyphs", "extra", "advance", "space", "sheet", "page"});
    const std::string name = plain_name(declared, "name");
    if (!wanted(name)) continue;

    const typesetter setter(art, declared, scale);
    const std::u32string codes = read_characters(source);
    // Sized beforehand, so that each call writes a slot of its own without a lock and the glyphs
    // keep the order of the codes.
    std::vector<glyph> glyphs(codes.size());
    parallel_for(codes.size(),
                 [&](std::size_t index) { glyphs[index] = setter.draw(codes[index]); });
    fonts.push_back({name, plain_name(declared, "page"), source, setter.line_height(),
                     source.whole_number("spacing", 0, names), std::move(glyphs)});
  }
  return fonts;
}

}  // namespace quorbel::bake
