/*
 * Paints a draw list through SDL and fits it to the screen. Each frame first settles the scale of
 * the pages, then fetches a source for the commands that need one, and only then paints, because
 * developing a snapshot moves the render target. Sources run parallel to the commands, and paint
 * cuts both at each wave. A snapshot is itself a draw list: it goes through the same fetching and
 * painting, is shrunk in memory and is kept as a texture until its list expires or the scale
 * changes.
 */
#include "platform/desktop/renderer.h"

#include <algorithm>

#include "engine/numbers.h"
#include "platform/desktop/pixels.h"

namespace quorbel {
namespace {

// How far the small pictures may be stretched before the large ones take over. Without a graphics
// card those cost four times as much, so they come in later.
constexpr double stretch_limit_accelerated = 1.05;
constexpr double stretch_limit_software = 1.5;

// A snapshot may show a whole room, so it is painted a sheet at a time.
constexpr int sheet_width = 2048;
constexpr int sheet_height = 256;

bool is_wave(const draw_command& command) { return std::holds_alternative<draw_wave>(command); }

// A negative scale still shows. Only a scale of exactly zero leaves nothing to paint, and then no
// page is fetched.
bool shows(const draw_cutout& command) {
  return command.source.width > 0 && command.source.height > 0 && command.alpha > 0 &&
         command.xscale != 0 && command.yscale != 0;
}

// The device's own filter is smooth down to half size. Averaging does the halvings before that.
int reduction_for(const draw_snapshot& command) {
  int reduction = 1;
  // A frame 640 wide shown 100 wide gives 4: 200 and 400 fit within 640, but 800 does not. The
  // result is a power of two no greater than sheet_height, so it divides both sides of a sheet and
  // no averaged block straddles two sheets.
  while (reduction < sheet_height && command.area.width * reduction * 2 <= command.frame->width) {
    reduction *= 2;
  }
  return reduction;
}

std::optional<bitmap> pixels_of(SDL_Surface* screen, const SDL_Rect& shown) {
  const std::optional<bitmap> pixels = bitmap_of(screen);
  if (!pixels || !pixels->contains(shown)) return std::nullopt;
  return pixels->part(shown);
}

void fill_bars(SDL_Renderer* device, const SDL_Rect& screen, const SDL_Rect& shown) {
  const int right = shown.x + shown.w;
  const int bottom = shown.y + shown.h;
  SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
  for (const SDL_Rect& bar :
       {SDL_Rect{0, 0, screen.w, shown.y}, SDL_Rect{0, bottom, screen.w, screen.h - bottom},
        SDL_Rect{0, 0, shown.x, screen.h}, SDL_Rect{right, 0, screen.w - right, screen.h}}) {
    // A bar is empty where the picture reaches that edge of the screen.
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(device, &bar);
  }
}

}  // namespace

SDL_Rect letterbox(int frame_width, int frame_height, int screen_width, int screen_height) {
  // The tighter side decides. A 320 by 240 frame on a 1920 by 1080 screen has ratios 6 and 4.5, so
  // it becomes 1440 by 1080 and starts at x 240. The factor 1.0 keeps the division from being a
  // whole-number one.
  const double fit = std::min(1.0 * screen_width / frame_width, 1.0 * screen_height / frame_height);
  const int width = round_nearest(frame_width * fit);
  const int height = round_nearest(frame_height * fit);
  return {(screen_width - width) / 2, (screen_height - height) / 2, width, height};
}

renderer::renderer(SDL_Renderer& device, const std::string& content_folder)
    : device_(&device), accelerated_(!is_software(device)), pages_(device, content_folder) {}

void renderer::render(const draw_list& frame, SDL_Surface* surface) {
  if (frame.width <= 0 || frame.height <= 0) return;
  SDL_Rect screen{};
  SDL_GetRendererOutputSize(device_, &screen.w, &screen.h);
  const SDL_Rect shown = letterbox(frame.width, frame.height, screen.w, screen.h);

  // This comes before any fetching, since sources and snapshots are made at the scale chosen here.
  choose_scale(frame, shown);
  pages_.load_one_expected();
  snapshots_.remove_if([](const kept_snapshot& kept) { return kept.frame.expired(); });
  const std::vector<picture_source> sources = fetch_sources(frame);

  const SDL_Rect whole{0, 0, frame.width * pages_.scale(), frame.height * pages_.scale()};
  // At exactly the painted size there is nothing to stretch, so the frame goes straight to the
  // screen, offset by the bars. This is also the only path on which waves may shift the surface's
  // own pixels.
  if (whole.w == shown.w && whole.h == shown.h) {
    paint(frame, sources, {whole, pages_.scale(), pixels_of(surface, shown)}, nullptr,
          {shown.x, shown.y});
  } else {
    SDL_Texture& painting = unstretched_.sized(*device_, whole);
    paint(frame, sources, {whole, pages_.scale()}, &painting);
    // A whole number of times is sharpest unfiltered. Any other stretch would shimmer.
    const bool sharp = !frame.smoothed && shown.w % whole.w == 0 && shown.h % whole.h == 0;
    SDL_SetTextureScaleMode(&painting, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(device_, &painting, nullptr, &shown);
  }
  // The bars come last, over anything that was painted outside the picture.
  fill_bars(device_, screen, shown);
}

void renderer::choose_scale(const draw_list& frame, const SDL_Rect& shown) {
  const double limit = accelerated_ ? stretch_limit_accelerated : stretch_limit_software;
  // For a frame 320 wide, scale 2 begins above 336 pixels with a graphics card and above 480
  // without one.
  const int scale = shown.w > frame.width * limit ? 2 : 1;
  // Kept snapshots were developed at the old scale, and their key does not record it.
  if (scale != pages_.scale()) snapshots_.clear();
  pages_.set_scale(scale);
}

// All of them before any painting, since fetching one may itself use the device.
std::vector<picture_source> renderer::fetch_sources(const draw_list& frame) {
  // One entry for each command, at the same index. Waves and hidden cutouts keep an empty source
  // so that the two stay in step.
  std::vector<picture_source> sources(frame.commands.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (const auto* picture = std::get_if<draw_cutout>(&frame.commands[i])) {
      if (shows(*picture)) sources[i] = pages_.fetch(picture->source, picture->shade);
    } else if (const auto* still = std::get_if<draw_snapshot>(&frame.commands[i])) {
      sources[i] = fetch_snapshot(*still);
    }
  }
  return sources;
}

picture_source renderer::fetch_snapshot(const draw_snapshot& command) {
  if (!command.frame || command.frame->width <= 0 || command.frame->height <= 0) return {};
  if (command.area.width <= 0) return {};

  const int reduction = reduction_for(command);
  // Snapshots match by the identity of their list, not by its contents. An expired entry locks to
  // null and cannot match, as the command's frame is known not to be null here.
  auto kept = std::ranges::find_if(snapshots_, [&](const kept_snapshot& each) {
    return each.reduction == reduction && each.frame.lock() == command.frame;
  });
  if (kept == snapshots_.end()) {
    // A snapshot within this one may add its own entry to snapshots_ meanwhile. A list keeps its
    // iterators valid through that, and this entry is inserted only afterwards.
    const owned_surface pixels = develop(*command.frame, reduction);
    kept = snapshots_.insert(
        snapshots_.end(),
        {command.frame, reduction, texture_of(*device_, *pixels), {0, 0, pixels->w, pixels->h}});
  }
  return {kept->texture.get(), kept->area, nullptr, bitmap_of(*kept->texture)};
}

owned_surface renderer::develop(const draw_list& frame, int reduction) {
  const int width = frame.width * pages_.scale();
  const int height = frame.height * pages_.scale();
  // Rounded up, so that a partial block at the right or bottom edge still gets a pixel: 321 wide
  // at reduction 2 gives 161.
  owned_surface pixels =
      blank_surface((width + reduction - 1) / reduction, (height + reduction - 1) / reduction);

  const std::vector<picture_source> sources = fetch_sources(frame);
  const owned_texture sheet = blank_target(*device_, sheet_width, sheet_height, without_alpha);
  for (int y = 0; y < height; y += sheet_height) {
    for (int x = 0; x < width; x += sheet_width) {
      const SDL_Rect part{x, y, std::min(sheet_width, width - x),
                          std::min(sheet_height, height - y)};
      paint(frame, sources, {part, pages_.scale()}, sheet.get());
      // Painting has put the device back on its screen, so the sheet must be chosen again before
      // it is read.
      SDL_SetRenderTarget(device_, sheet.get());
      const owned_surface painted = read_target(*device_, part.w, part.h);
      reduce_into(*pixels, {x / reduction, y / reduction}, *painted, reduction);
    }
  }
  SDL_SetRenderTarget(device_, nullptr);
  return pixels;
}

// What comes before a wave is painted aside, and reaches the next target in strips, unless
// the target's pixels can be shifted where they are. Afterwards the device is back on its whole
// screen.
void renderer::paint(const draw_list& frame, std::span<const picture_source> sources,
                     const paint_area& area, SDL_Texture* target, SDL_Point at) {
  painter brush(*device_, area);
  std::span<const draw_command> commands = frame.commands;
  const draw_wave* wave = nullptr;
  SDL_Texture* so_far = nullptr;

  // Each pass paints the commands up to the next wave, and the following pass begins by rippling
  // that result. With two waves and no pixels at hand, the first easel is rippled onto the second,
  // and the second onto the target.
  for (std::size_t pass = 0;; ++pass) {
    const std::size_t count = std::ranges::find_if(commands, is_wave) - commands.begin();
    const bool last = count == commands.size();
    const bool aside = !last && !area.pixels;
    // Two easels taken in turn are enough, since a pass reads only the one before it and must not
    // paint on what it reads.
    SDL_Texture* const onto = aside ? &before_wave_[pass % 2].sized(*device_, area.part) : target;
    const SDL_Rect viewport{aside ? 0 : at.x, aside ? 0 : at.y, area.part.w, area.part.h};
    SDL_SetRenderTarget(device_, onto);
    SDL_RenderSetViewport(device_, &viewport);

    if (wave != nullptr && area.pixels) brush.ripple_in_place(*wave);
    if (wave != nullptr && !area.pixels) brush.ripple(*so_far, *wave);
    // Only the first pass lays the background. Later it would cover the rippled picture.
    brush.paint(commands.first(count), sources.first(count),
                wave == nullptr ? std::optional(frame.background) : std::nullopt);
    if (last) break;

    wave = &std::get<draw_wave>(commands[count]);
    so_far = onto;
    // The wave itself is skipped in both spans, which must stay the same length.
    commands = commands.subspan(count + 1);
    sources = sources.subspan(count + 1);
  }
  SDL_SetRenderTarget(device_, nullptr);
  SDL_RenderSetViewport(device_, nullptr);
}

SDL_Texture& renderer::easel::sized(SDL_Renderer& device, const SDL_Rect& area) {
  // The texture is reused from frame to frame while the size holds. Another size destroys it, and
  // with it any reference handed out earlier.
  if (!texture_ || size_.x != area.w || size_.y != area.h) {
    texture_ = blank_target(device, area.w, area.h, without_alpha);
    size_ = {area.w, area.h};
  }
  return *texture_;
}

}  // namespace quorbel
