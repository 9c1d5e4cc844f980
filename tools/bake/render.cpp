#include "bake/render.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "bake/canvas.h"

namespace quorbel::bake {
namespace {

using svg_handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void report(GError* failure, const element& author) {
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

}  // namespace

cutout render(const std::string& svg, rect canvas, int scale, const element& author) {
  image pixels(canvas.width * scale, canvas.height * scale);
  {
    const cairo_context pen = draw_on(pixels);
    cairo_scale(pen.get(), scale, scale);
    cairo_translate(pen.get(), -canvas.x, -canvas.y);
    // The padding is even, so this is the declared size, which percentages refer to.
    const RsvgRectangle viewport{0, 0, canvas.width + 2.0 * canvas.x,
                                 canvas.height + 2.0 * canvas.y};
    GError* failure = nullptr;
    if (!rsvg_handle_render_document(load(svg, author).get(), pen.get(), &viewport, &failure)) {
      report(failure, author);
    }
  }

  const rect paint = painted_area(pixels);
  if (paint.empty()) return {};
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
  return outline.width;
}

}  // namespace quorbel::bake
