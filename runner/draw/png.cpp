#include "runner/draw/png.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "runner/draw/deflate.h"

namespace {

// stb_image_write's own compressor searches long chains of earlier places: 0.1 to 0.2 s for a
// 2400-pixel timeline. It takes ours instead, which returns the stream in memory of malloc's, as
// stb frees it.
unsigned char* Compress(unsigned char* data, int size, int* length, int)
{
    try {
        const std::vector<unsigned char> stream = draw::ZlibCompress(data, static_cast<std::size_t>(size));
        auto* copy = static_cast<unsigned char*>(std::malloc(stream.size()));
        if (!copy)
            return nullptr;
        std::memcpy(copy, stream.data(), stream.size());
        *length = static_cast<int>(stream.size());
        return copy;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

// Only this file sees stb_image_write, which writes to memory here and keeps its functions to itself.
#define STBIW_ZLIB_COMPRESS Compress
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
    // Every row filtered against the one above: flat colours and rows repeated under each other
    // become zeros. stb would try all five filters on every row, at four times the cost, for a
    // file a few percent smaller.
    static const bool upFilter = [] {
        stbi_write_force_png_filter = 2;
        return true;
    }();
    (void)upFilter;
    TOutput output;
    if (!stbi_write_png_to_func(Append, &output, image.width, image.height, 3, image.rgb.data(), image.width * 3) ||
        output.failed)
        return {};
    return std::move(output.bytes);
}

} // namespace draw
