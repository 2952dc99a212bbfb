/*
 * Turns pictures in memory into PNG files and reads them back, both through libpng. The two
 * writers differ only in the row filler they hand to Encode, which builds the whole PNG in memory
 * and goes to the disk once, after the encoder has ended, so a failed encoding touches no file.
 * Reading looks at the header first and takes memory for the pixels only when the size is within
 * the limit.
 */
#include "runner/png_writer.h"

#include <png.h>

#include <algorithm>
#include <vector>

#include "platform/sys/files.h"

namespace runner {
namespace {

void Append(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

// Nothing to do, but it must be there: given a null flush function libpng uses its own, which
// takes the io pointer for a FILE*.
void Flush(png_structp) {}

// Encodes rows that `rowAt` fills (three bytes a pixel) and writes the file whole.
template <typename RowFill>
bool Encode(const std::string& path, int32_t width, int32_t height, RowFill rowAt, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "no picture to write to " + path;
    return false;
  }
  // Both buffers exist before setjmp, so the error return below it still destroys them.
  std::vector<uint8_t> encoded;
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "cannot start the PNG encoder";
    return false;
  }
  // With no error handler given, libpng reports an error by jumping back here, so this must come
  // before the calls that write.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "PNG encoding failed for " + path;
    return false;
  }
  png_set_write_fn(png, &encoded, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int32_t y = 0; y < height; ++y) {
    rowAt(y, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return sys::fs::WriteAllAtomic(path, encoded.data(), encoded.size(), &error);
}

}  // namespace

bool WritePalettedPng(const std::string& path, const uint8_t* pixels, int32_t width, int32_t height,
                      const sys::PaletteEntry palette[256], std::string& error) {
  if (!pixels) {
    error = "no picture to write to " + path;
    return false;
  }
  return Encode(
      path, width, height,
      [&](int32_t y, uint8_t* row) {
        // The product is taken in size_t, as a large picture's offset may not fit in 32 bits. At
        // width 320, row 2 starts at 640.
        const uint8_t* src = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int32_t x = 0; x < width; ++x) {
          const sys::PaletteEntry& c = palette[src[x]];
          row[3 * x] = c.red;
          row[3 * x + 1] = c.green;
          row[3 * x + 2] = c.blue;
        }
      },
      error);
}

bool WriteRgbPng(const std::string& path, const uint8_t* rgb, int32_t width, int32_t height, std::string& error) {
  if (!rgb) {
    error = "no picture to write to " + path;
    return false;
  }
  // A negative width gives a huge stride here, but Encode refuses it before the row filler runs.
  const size_t stride = static_cast<size_t>(width) * 3;
  return Encode(
      path, width, height,
      [&](int32_t y, uint8_t* row) { std::copy_n(rgb + static_cast<size_t>(y) * stride, stride, row); }, error);
}

bool ReadRgbPng(const std::string& path, RgbPicture& out, std::string& error, int32_t maxSide) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "cannot read " + path + ": " + image.message;
    return false;
  }
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
      image.height > static_cast<png_uint_32>(maxSide)) {
    // The header read left decoder state that only a finished read would release. The width and
    // height in `image` stay readable for the message.
    png_image_free(&image);
    error = path + " is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
            " pixels, outside 1 to " + std::to_string(maxSide);
    return false;
  }
  // Set before PNG_IMAGE_SIZE, which counts by this format: 640 x 480 takes 921600 bytes.
  image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int32_t>(image.width);
  out.height = static_cast<int32_t>(image.height);
  // With no background given below, libpng lays transparent pixels over what the buffer holds, so
  // the zeros make them black.
  out.rgb.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
    error = "cannot read " + path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace runner
