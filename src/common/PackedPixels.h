#pragma once
// The form design pictures take in design.rcc: their pixels as the program draws them
// (premultiplied 32-bit ARGB words, little-endian), compressed with zstd, behind a 16-byte
// header. Unpacking is one decompression straight into the picture's memory, where a PNG of a
// window's background costs a full inflate and unfiltering pass. A window's ground that
// repeats one tile holds only the tile and the pieces that lie on it (kTiled). Shared by the
// asset generator, which packs them, and the program, which unpacks them; free of Qt and zstd.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace quillon::packed {

inline constexpr char kMagic[4] = {'Q', 'P', 'X', '1'};
inline constexpr std::size_t kHeaderBytes = 16;
inline constexpr const char* kSuffix = ".pixels";
// Every pixel has alpha 255: the picture is drawn without blending.
inline constexpr std::uint8_t kOpaque = 1;
// A window's ground: one tile the picture repeats from its top-left corner, and the pieces of
// the picture where it is not the tile's (a title ribbon, a strip), clear where the tile shows
// through. A ground is opaque (kOpaque too). Its Tiling follows the header, and the compressed
// pixels are the tile's, then each piece's (premultiplied, with clear pixels) in turn.
inline constexpr std::uint8_t kTiled = 2;
inline constexpr std::uint32_t kMostPieces = 16;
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

// A rectangle of a picture's pixels.
struct Area {
    std::uint32_t left = 0;
    std::uint32_t top = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    std::size_t pixelBytes() const { return std::size_t(width) * height * 4; }
};

// The tile's width and height, the number of pieces, then each piece's left, top, width and
// height: words, after the header of a tiled picture.
struct Tiling {
    Area tile;
    std::vector<Area> pieces;

    std::size_t bytes() const { return 12 + 16 * pieces.size(); }
    std::size_t pixelBytes() const
    {
        std::size_t bytes = tile.pixelBytes();
        for (const Area& piece : pieces)
            bytes += piece.pixelBytes();
        return bytes;
    }
};

inline void WriteTiling(const Tiling& tiling, unsigned char* out)
{
    putWord(out, tiling.tile.width);
    putWord(out + 4, tiling.tile.height);
    putWord(out + 8, std::uint32_t(tiling.pieces.size()));
    out += 12;
    for (const Area& piece : tiling.pieces) {
        putWord(out, piece.left);
        putWord(out + 4, piece.top);
        putWord(out + 8, piece.width);
        putWord(out + 12, piece.height);
        out += 16;
    }
}

// The tiling of the tiled picture of `header`, whose `size` bytes are at `data`; nothing when
// they hold none, or a tile or piece that is empty or lies past the picture.
inline std::optional<Tiling> ReadTiling(const Header& header, const unsigned char* data, std::size_t size)
{
    if (size < kHeaderBytes + 12)
        return std::nullopt;
    data += kHeaderBytes;
    size -= kHeaderBytes;
    const auto inside = [&header](const Area& area) {
        return area.width > 0 && area.height > 0 && area.left < header.width && area.top < header.height &&
               area.width <= header.width - area.left && area.height <= header.height - area.top;
    };
    Tiling tiling;
    tiling.tile = Area{0, 0, wordAt(data), wordAt(data + 4)};
    const std::uint32_t count = wordAt(data + 8);
    if (!inside(tiling.tile) || count > kMostPieces || size < 12 + 16 * std::size_t(count))
        return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
        const unsigned char* at = data + 12 + 16 * i;
        const Area piece{wordAt(at), wordAt(at + 4), wordAt(at + 8), wordAt(at + 12)};
        if (!inside(piece))
            return std::nullopt;
        tiling.pieces.push_back(piece);
    }
    return tiling;
}

} // namespace quillon::packed
