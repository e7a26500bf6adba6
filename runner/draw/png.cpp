#include "runner/draw/png.h"

#include <new>

// Only this file sees stb_image_write, which writes to memory here and keeps its functions to itself.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace draw {

namespace {

    struct TOutput {
        std::string bytes;
        bool failed = false;
    };

    void Append(void* context, void* data, int size)
    {
        auto* output = static_cast<TOutput*>(context);
        try {
            output->bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        } catch (const std::bad_alloc&) {
            output->failed = true; // no exception through stb's C code
        }
    }

} // namespace

std::string PngBytes(const TImage& image)
{
    const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (image.width <= 0 || image.height <= 0 || image.rgb.size() != pixels * 3)
        return {};
    TOutput output;
    if (!stbi_write_png_to_func(Append, &output, image.width, image.height, 3, image.rgb.data(), image.width * 3) ||
        output.failed)
        return {};
    return std::move(output.bytes);
}

} // namespace draw
