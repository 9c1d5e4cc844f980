/*
 * Encodes an image as the bytes of a PNG file with 8 bits for a channel or a palette index.
 * encode_png asks with_palette first and falls back to full RGBA when it gives nothing. Both ways
 * build rows with a filter byte in front, compress them into one IDAT chunk and let file_of put
 * the signature, header and end around it.
 */
#include "bake/png.h"

#include <libdeflate.h>

#include <memory>
#include <string_view>

#include "bake/palette.h"

namespace quorbel::bake {
namespace {

constexpr int compression_level = 5;  // flat colours pack well even so, and builds wait for this
constexpr char filter_none = 0;
constexpr char filter_up = 2;
constexpr char type_indexed = 3;
constexpr char type_rgba = 6;

// PNG stores its numbers in four bytes, highest first: 300 gives 0, 0, 1, 44. Bits above the 32nd
// are dropped.
std::string big_endian(std::size_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
          static_cast<char>(number >> 8), static_cast<char>(number)};
}

// The checksum covers the type and the data but not the length, so those two are joined first.
std::string chunk(std::string_view type, const std::string& data) {
  const std::string body = std::string(type) + data;
  return big_endian(data.size()) + body + big_endian(libdeflate_crc32(0, body.data(), body.size()));
}

// Stores each byte as its difference from the one above, modulo 256, which turns flat areas into
// runs of zeros. The first row is measured against zeros. The size allows one filter byte for each
// row.
std::string filtered_rows(const image& source) {
  std::string rows(source.pixels.size() * 4 + source.height, '\0');
  char* out = rows.data();
  for (int y = 0; y < source.height; ++y) {
    *out++ = filter_up;
    for (int x = 0; x < source.width; ++x) {
      const std::uint32_t pixel = source.at(x, y);
      const std::uint32_t above = y > 0 ? source.at(x, y - 1) : 0;
      const auto change = [&](int shift) {
        // The higher channels are still in both numbers, but the cast keeps the low 8 bits, which
        // they cannot affect. Pixels hold alpha at the top, then red, green and blue, hence the
        // order of the shifts below.
        return static_cast<char>((pixel >> shift) - (above >> shift));
      };
      *out++ = change(16);
      *out++ = change(8);
      *out++ = change(0);
      *out++ = change(24);
    }
  }
  return rows;
}

std::string compressed(const std::string& bytes) {
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(compression_level), libdeflate_free_compressor);
  // The bound is large enough for any result, so the compression cannot run out of room. The
  // resize then cuts the string to the length used.
  std::string packed(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
  packed.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(),
                                         packed.data(), packed.size()));
  return packed;
}

std::string file_of(const image& source, char colour_type, const std::string& body) {
  // Bit depth and colour type, then the zeros for PNG's compression method, filter method and no
  // interlacing.
  const std::string eight_bit = {8, colour_type, 0, 0, 0};
  return "\x89PNG\r\n\x1a\n" +
         chunk("IHDR", big_endian(source.width) + big_endian(source.height) + eight_bit) + body +
         chunk("IEND", "");
}

std::string indexed_chunks(const indexed_image& source, std::size_t width) {
  std::string colours;
  std::string alphas;
  for (const std::uint32_t colour : source.palette) {
    // The first of the four bytes is alpha, which PLTE has no room for. It goes to tRNS, which
    // must stand between PLTE and IDAT.
    colours += big_endian(colour).substr(1);
    alphas += static_cast<char>(alpha_of(colour));
  }
  std::string rows;
  for (std::size_t start = 0; start < source.pixels.size(); start += width) {
    rows += filter_none;
    rows.append(&source.pixels[start], &source.pixels[start] + width);
  }
  return chunk("PLTE", colours) + chunk("tRNS", alphas) + chunk("IDAT", compressed(rows));
}

}  // namespace

std::string encode_png(const image& source) {
  if (const auto indexed = with_palette(source)) {
    return file_of(source, type_indexed, indexed_chunks(*indexed, source.width));
  }
  return file_of(source, type_rgba, chunk("IDAT", compressed(filtered_rows(source))));
}

}  // namespace quorbel::bake
