#include "apng_file.h"

#include <zlib.h>

#include <string_view>
#include <vector>

namespace animation {

namespace {

void putNumber(std::string& out, std::uint32_t n) {
    for (const int shift : {24, 16, 8, 0})
        out += static_cast<char>((n >> shift) & 0xff);
}

// A chunk: its length, its type and data, their CRC.
void putChunk(std::string& out, std::string_view type, std::string_view data) {
    putNumber(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t begin = out.size();
    out += type;
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + begin);
    putNumber(out,
              static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - begin))));
}

// The region's pixels as RGBA rows, those the same as in `before` (where given) transparent,
// each row after its filter byte ("Sub": each byte less the one a pixel to the left), deflated.
bool compressed(const Frame& frame, const Frame* before, const Region& r, std::string& out) {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(r.height) * (static_cast<std::size_t>(r.width) * 4 + 1));
    std::vector<std::uint8_t> row(static_cast<std::size_t>(r.width) * 4);
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
            const std::uint32_t p = frame.pixel(x, y);
            const bool same = before && before->pixel(x, y) == p;
            std::uint8_t* at = row.data() + static_cast<std::size_t>(x - r.x) * 4;
            at[0] = same ? 0 : static_cast<std::uint8_t>(p >> 16);
            at[1] = same ? 0 : static_cast<std::uint8_t>(p >> 8);
            at[2] = same ? 0 : static_cast<std::uint8_t>(p);
            at[3] = same ? 0 : 255;
        }
        raw += '\1';
        for (std::size_t i = 0; i < row.size(); ++i)
            raw +=
                static_cast<char>(i < 4 ? row[i] : static_cast<std::uint8_t>(row[i] - row[i - 4]));
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    out.resize(size);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return false;
    out.resize(size);
    return true;
}

} // namespace

ApngWriter::ApngWriter(int frames, int delayMs) : frames_(frames), delayMs_(delayMs) {}

bool ApngWriter::add(const Frame& frame) {
    if (!error_.empty())
        return false;
    std::string data;
    if (!before_) {
        out_ = "\x89PNG\r\n\x1a\n";
        putNumber(data, static_cast<std::uint32_t>(frame.width));
        putNumber(data, static_cast<std::uint32_t>(frame.height));
        // 8 bits, RGBA (a later frame's unchanged pixels are transparent), deflate, filters, no
        // interlace.
        data += std::string_view("\x08\x06\x00\x00\x00", 5);
        putChunk(out_, "IHDR", data);
        data.clear();
        putNumber(data, static_cast<std::uint32_t>(frames_));
        putNumber(data, 1); // played once
        putChunk(out_, "acTL", data);
    }
    const Frame* before = before_ ? &*before_ : nullptr;
    Region region =
        before ? changedRegion(*before, frame) : Region{0, 0, frame.width, frame.height};
    if (region.width == 0)
        region = {0, 0, 1, 1}; // nothing changed: one transparent pixel carries the delay
    data.clear();
    putNumber(data, sequence_++);
    putNumber(data, static_cast<std::uint32_t>(region.width));
    putNumber(data, static_cast<std::uint32_t>(region.height));
    putNumber(data, static_cast<std::uint32_t>(region.x));
    putNumber(data, static_cast<std::uint32_t>(region.y));
    data += static_cast<char>((delayMs_ >> 8) & 0xff);
    data += static_cast<char>(delayMs_ & 0xff);
    data += std::string_view("\x03\xe8", 2); // a thousandth of a second
    // Dispose none; the first frame replaces the canvas, each later one lies over it.
    data += before ? std::string_view("\x00\x01", 2) : std::string_view("\x00\x00", 2);
    putChunk(out_, "fcTL", data);
    std::string pixels;
    if (!compressed(frame, before, region, pixels)) {
        error_ = "zlib cannot compress a frame";
        return false;
    }
    if (!before) {
        putChunk(out_, "IDAT", pixels);
    } else {
        data.clear();
        putNumber(data, sequence_++);
        data += pixels;
        putChunk(out_, "fdAT", data);
    }
    ++added_;
    before_ = frame;
    return true;
}

std::string ApngWriter::finish(std::string& error) {
    if (error_.empty() && added_ != frames_)
        error_ = std::to_string(added_) + " frames of " + std::to_string(frames_);
    if (!error_.empty()) {
        error = error_;
        return {};
    }
    putChunk(out_, "IEND", {});
    return std::move(out_);
}

} // namespace animation
