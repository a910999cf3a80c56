#pragma once
// The form design pictures take in design.rcc: their pixels as the program draws them
// (premultiplied 32-bit ARGB words, little-endian), compressed with zstd, behind a 16-byte
// header. Unpacking is one decompression straight into the picture's memory, where a PNG of a
// window's background costs a full inflate and unfiltering pass. A window's ground that is one
// tile repeated holds only the tile (kTiled). Shared by the asset generator, which packs them,
// and the program, which unpacks them; free of Qt and zstd.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace quillon::packed {

inline constexpr char kMagic[4] = {'Q', 'P', 'X', '1'};
inline constexpr std::size_t kHeaderBytes = 16;
inline constexpr const char* kSuffix = ".pixels";
// Every pixel has alpha 255: the picture is drawn without blending.
inline constexpr std::uint8_t kOpaque = 1;
// A window's ground that is one tile repeated from its top-left corner: its header is followed
// by the tile, a packed opaque picture of its own. A ground is opaque (kOpaque too).
inline constexpr std::uint8_t kTiled = 2;
// No design picture is anywhere near this; a larger header is a damaged file.
inline constexpr std::uint32_t kLargestSide = 16384;

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint8_t flags = 0;

    std::size_t pixelBytes() const { return std::size_t(width) * height * 4; }
    bool opaque() const { return flags & kOpaque; }
    bool tiled() const { return flags & kTiled; }
};

inline void putWord(unsigned char* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

inline std::uint32_t wordAt(const unsigned char* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

// magic, width, height, flags, three zero bytes
inline void WriteHeader(const Header& header, unsigned char* out)
{
    std::memcpy(out, kMagic, 4);
    putWord(out + 4, header.width);
    putWord(out + 8, header.height);
    out[12] = header.flags;
    out[13] = out[14] = out[15] = 0;
}

// The header of `size` bytes at `data`, or nothing when they are no packed picture.
inline std::optional<Header> ReadHeader(const unsigned char* data, std::size_t size)
{
    if (size < kHeaderBytes || std::memcmp(data, kMagic, 4) != 0)
        return std::nullopt;
    const Header header{wordAt(data + 4), wordAt(data + 8), data[12]};
    if (header.width == 0 || header.height == 0 || header.width > kLargestSide || header.height > kLargestSide)
        return std::nullopt;
    return header;
}

// The header of the tile that follows the header of the tiled picture of `header`, in the
// `size` bytes at `data`; nothing when they hold no tile a ground repeats (an opaque one, no
// larger than the picture).
inline std::optional<Header> ReadTile(const Header& header, const unsigned char* data, std::size_t size)
{
    const std::optional<Header> tile = size < kHeaderBytes ? std::nullopt : ReadHeader(data + kHeaderBytes, size - kHeaderBytes);
    if (!tile || !header.opaque() || tile->flags != kOpaque || tile->width > header.width || tile->height > header.height)
        return std::nullopt;
    return tile;
}

} // namespace quillon::packed
