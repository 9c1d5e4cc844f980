/*
 * Turns SVG text into trimmed pixels, or into the width of one element, by way of librsvg and
 * cairo. `render` wraps the text so that the canvas is the outermost viewport, draws it enlarged
 * by a whole factor and crops it to its paint. Failures that the library reports go through
 * `report`, which ends the call.
 */
#include "bake/render.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "bake/canvas.h"

namespace quorbel::bake {
namespace {

using svg_handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void report(GError* failure, const element& author) {
  // The message belongs to the error, so it is copied before the error is freed. `fail` comes
  // last, as nothing after it runs.
  const std::string reason = failure != nullptr ? failure->message : "no reason given";
  g_clear_error(&failure);
  author.fail("cannot be rendered: " + reason);
}

svg_handle load(const std::string& svg, const element& author) {
  GError* failure = nullptr;
  svg_handle handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure),
      g_object_unref);
  if (!handle) report(failure, author);
  return handle;
}

// The renderer cuts translucent and masked shapes off at the outermost viewport, so that one is the
// whole canvas. The inner one is the declared size (the padding is even), which percentages refer
// to.
std::string on_canvas(const std::string& svg, rect canvas) {
  // For a 32-pixel picture with 16 of padding, canvas.x is -16 and canvas.width 64, so the inner
  // width is 64 - 32 = 32.
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">)"
                     R"(<svg width="{}" height="{}" overflow="visible">{}</svg></svg>)",
                     canvas.x, canvas.y, canvas.width, canvas.height, canvas.width + 2 * canvas.x,
                     canvas.height + 2 * canvas.y, svg);
}

}  // namespace

cutout render(const std::string& svg, rect canvas, int scale, const element& author) {
  image pixels(canvas.width * scale, canvas.height * scale);
  {
    const cairo_context pen = draw_on(pixels);
    cairo_scale(pen.get(), scale, scale);
    const RsvgRectangle viewport{0, 0, 1.0 * canvas.width, 1.0 * canvas.height};
    const svg_handle picture = load(on_canvas(svg, canvas), author);
    GError* failure = nullptr;
    if (!rsvg_handle_render_document(picture.get(), pen.get(), &viewport, &failure)) {
      report(failure, author);
    }
  }

  const rect paint = painted_area(pixels);
  if (paint.empty()) return {};
  // Rounds outwards to whole drawing pixels, so that the crop keeps all the paint. At scale 4,
  // paint from 5 to 10 gives left 1 and width (10 + 3) / 4 - 1 = 2, which covers 4 to 12.
  const int left = paint.x / scale;
  const int top = paint.y / scale;
  const int width = (paint.right() + scale - 1) / scale - left;
  const int height = (paint.bottom() + scale - 1) / scale - top;
  return {{canvas.x + left, canvas.y + top, width, height},
          cropped(pixels, {left * scale, top * scale, width * scale, height * scale})};
}

double measure_width(const std::string& svg, const element& author) {
  const RsvgRectangle viewport{0, 0, 1000, 1000};
  RsvgRectangle ink{};
  RsvgRectangle outline{};
  GError* failure = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(load(svg, author).get(), "#measured", &viewport, &ink,
                                          &outline, &failure)) {
    report(failure, author);
  }
  // The outline leaves out the width of strokes, which `ink` would count.
  return outline.width;
}

}  // namespace quorbel::bake
