#include "runner/draw/deflate.h"

#include <algorithm>
#include <cstdint>

namespace draw {

namespace {

    constexpr std::size_t window = 32768;
    constexpr std::size_t longest = 258;
    constexpr std::size_t shortest = 3;
    constexpr int hashBits = 15;
    // Places inside a match are remembered only for short matches: a long one is a run, whose
    // inside the byte and pixel before find again anyway.
    constexpr std::size_t rememberedInside = 8;

    constexpr std::uint16_t lengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr std::uint8_t lengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                            2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    constexpr std::uint16_t distanceBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                              33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                              1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    constexpr std::uint8_t distanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                              6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

    // Bits into bytes, the first bit in the lowest place, as deflate writes them.
    class TBits {
    public:
        explicit TBits(std::vector<unsigned char>& out) : out_(out) {}

        void Put(std::uint32_t value, int count)
        {
            bits_ |= std::uint64_t(value) << count_;
            count_ += count;
            while (count_ >= 8) {
                out_.push_back(static_cast<unsigned char>(bits_));
                bits_ >>= 8;
                count_ -= 8;
            }
        }
        // A Huffman code, which deflate writes from its highest bit.
        void Code(std::uint32_t code, int count)
        {
            std::uint32_t reversed = 0;
            for (int i = 0; i < count; ++i)
                reversed |= ((code >> i) & 1) << (count - 1 - i);
            Put(reversed, count);
        }
        void Flush()
        {
            if (count_ > 0)
                Put(0, 8 - count_);
        }

    private:
        std::vector<unsigned char>& out_;
        std::uint64_t bits_ = 0;
        int count_ = 0;
    };

    // A literal byte, a length or the end, in the fixed code.
    void Symbol(TBits& bits, int symbol)
    {
        if (symbol < 144)
            bits.Code(0x30 + symbol, 8);
        else if (symbol < 256)
            bits.Code(0x190 + symbol - 144, 9);
        else if (symbol < 280)
            bits.Code(symbol - 256, 7);
        else
            bits.Code(0xC0 + symbol - 280, 8);
    }

    void Match(TBits& bits, std::size_t length, std::size_t distance)
    {
        int l = 28;
        while (lengthBase[l] > length)
            --l;
        Symbol(bits, 257 + l);
        bits.Put(std::uint32_t(length - lengthBase[l]), lengthExtra[l]);
        int d = 29;
        while (distanceBase[d] > distance)
            --d;
        bits.Code(std::uint32_t(d), 5);
        bits.Put(std::uint32_t(distance - distanceBase[d]), distanceExtra[d]);
    }

    std::uint32_t Hash(const unsigned char* at)
    {
        const std::uint32_t three = at[0] | (std::uint32_t(at[1]) << 8) | (std::uint32_t(at[2]) << 16);
        return (three * 2654435761u) >> (32 - hashBits);
    }

    std::uint32_t Adler32(const unsigned char* data, std::size_t size)
    {
        std::uint32_t a = 1;
        std::uint32_t b = 0;
        while (size > 0) {
            const std::size_t block = std::min<std::size_t>(size, 5552); // no overflow before the modulo
            for (std::size_t i = 0; i < block; ++i) {
                a += data[i];
                b += a;
            }
            a %= 65521;
            b %= 65521;
            data += block;
            size -= block;
        }
        return (b << 16) | a;
    }

} // namespace

std::vector<unsigned char> ZlibCompress(const unsigned char* data, std::size_t size)
{
    std::vector<unsigned char> out{0x78, 0x01}; // deflate, 32 KiB window; the fastest level
    out.reserve(size / 8 + 64);
    TBits bits(out);
    bits.Put(1, 1);                                                 // the last block
    bits.Put(1, 2);                                                 // of the fixed codes
    std::vector<std::uint32_t> seen(std::size_t(1) << hashBits, 0); // a place + 1; 0 for none
    std::size_t i = 0;
    while (i + shortest <= size) {
        const std::size_t most = std::min(longest, size - i);
        std::size_t best = 0;
        std::size_t distance = 0;
        const std::uint32_t h = Hash(data + i);
        const std::size_t candidates[] = {1, 3, seen[h] ? i + 1 - seen[h] : 0};
        for (std::size_t back : candidates) {
            if (back == 0 || back > i || back > window)
                continue;
            const unsigned char* from = data + i - back;
            std::size_t length = 0;
            while (length < most && from[length] == data[i + length])
                ++length;
            if (length > best) {
                best = length;
                distance = back;
            }
        }
        seen[h] = std::uint32_t(i + 1);
        if (best < shortest) {
            Symbol(bits, data[i]);
            ++i;
            continue;
        }
        Match(bits, best, distance);
        if (best <= rememberedInside)
            for (std::size_t k = i + 1; k < i + best && k + shortest <= size; ++k)
                seen[Hash(data + k)] = std::uint32_t(k + 1);
        i += best;
    }
    for (; i < size; ++i)
        Symbol(bits, data[i]);
    Symbol(bits, 256);
    bits.Flush();
    const std::uint32_t adler = Adler32(data, size);
    for (int shift : {24, 16, 8, 0})
        out.push_back(static_cast<unsigned char>(adler >> shift));
    return out;
}

} // namespace draw
