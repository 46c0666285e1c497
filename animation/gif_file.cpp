/*
 * Builds a GIF in memory through giflib, whose output callback appends to the writer's string.
 * Each frame is cut to the rectangle that changed, its changed colours are counted and reduced to
 * a table, and its rows go out as indexes into that table; the frame is then kept for the next
 * comparison. The first failure is remembered and stops further frames, and finish, called last,
 * hands over the bytes or that reason.
 */
#include "gif_file.h"

#include <gif_lib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>

namespace animation {

namespace {

// giflib takes a count smaller than the one it passed as a failed write, so the full length is
// returned.
int appendTo(GifFileType* gif, const GifByteType* bytes, int count) {
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
    return count;
}

int squaredDistance(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (const int shift : {16, 8, 0}) {
        const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
        sum += d * d;
    }
    return sum;
}

// A region's colours as a table of at most `room` entries, the most common first, and each
// colour's index in it (the nearest entry for a colour left out).
struct Palette {
    std::vector<std::uint32_t> colours;
    std::unordered_map<std::uint32_t, int> index;
};

Palette paletteOf(const std::unordered_map<std::uint32_t, int>& counts, std::size_t room) {
    std::vector<std::pair<std::uint32_t, int>> byCount(counts.begin(), counts.end());
    // The most common first; among equals the lower colour, so that the file is the same each
    // time.
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    Palette palette;
    for (std::size_t i = 0; i < byCount.size(); ++i) {
        const std::uint32_t colour = byCount[i].first;
        if (i < room) {
            palette.index[colour] = static_cast<int>(palette.colours.size());
            palette.colours.push_back(colour);
            continue;
        }
        // The table is complete by now, as the first `room` colours in the sorted order filled it.
        // With 300 colours and room for 255, the last 45 come here; of equally near entries the
        // earlier one wins, since only a smaller distance replaces it.
        int best = 0, bestDistance = std::numeric_limits<int>::max();
        for (std::size_t j = 0; j < palette.colours.size(); ++j)
            if (const int d = squaredDistance(colour, palette.colours[j]); d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(j);
            }
        palette.index[colour] = best;
    }
    return palette;
}

} // namespace

GifWriter::GifWriter(int delayMs) : delayMs_(delayMs) {}

GifWriter::~GifWriter() {
    if (gif_)
        EGifCloseFile(gif_, nullptr);
}

bool GifWriter::add(const Frame& frame) {
    if (!error_.empty())
        return false;
    bool ok = true;
    const auto step = [&](int result) { ok = ok && result == GIF_OK; };
    if (!gif_) {
        int code = 0;
        gif_ = EGifOpen(&out_, appendTo, &code);
        if (!gif_) {
            error_ = GifErrorString(code);
            return false;
        }
        // Must come before the screen descriptor, which writes the version into the header; the
        // delay and the transparency below belong to GIF89.
        EGifSetGifVersion(gif_, true);
        step(EGifPutScreenDesc(gif_, frame.width, frame.height, 8, 0, nullptr));
    }
    const Frame* before = before_ ? &*before_ : nullptr;
    Region region =
        before ? changedRegion(*before, frame) : Region{0, 0, frame.width, frame.height};
    if (region.width == 0)
        region = {0, 0, 1, 1}; // nothing changed: one transparent pixel carries the delay
    // Unchanged pixels stay transparent, so only the changed ones need colours.
    std::unordered_map<std::uint32_t, int> counts;
    for (int y = region.y; y < region.y + region.height; ++y)
        for (int x = region.x; x < region.x + region.width; ++x)
            if (!before || before->pixel(x, y) != frame.pixel(x, y))
                ++counts[frame.pixel(x, y)];
    // Later frames give up one of the 256 indexes to transparency, which takes the place right
    // after the colours.
    const Palette palette = paletteOf(counts, before ? 255 : 256);
    const int transparent = before ? static_cast<int>(palette.colours.size()) : -1;
    // A GIF colour table has a power of two entries: 5 colours and the transparent one make 6, so
    // the table gets 8, the spare ones black.
    int tableSize = 2;
    while (tableSize < static_cast<int>(palette.colours.size()) + (before ? 1 : 0))
        tableSize *= 2;
    std::vector<GifColorType> table(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
    for (std::size_t c = 0; c < palette.colours.size(); ++c)
        table[c] = {static_cast<GifByteType>(palette.colours[c] >> 16),
                    static_cast<GifByteType>(palette.colours[c] >> 8),
                    static_cast<GifByteType>(palette.colours[c])};
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(tableSize, table.data()), GifFreeMapObject);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    // Rounded to hundredths, but at least one: 200 ms gives 20, while 4 ms would give 0 and
    // becomes 1.
    control.DelayTime = std::max(1, (delayMs_ + 5) / 10);
    control.TransparentColor = transparent >= 0 ? transparent : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    // The extension applies to the image that follows it, so it goes out before the image
    // descriptor.
    step(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension));
    step(EGifPutImageDesc(gif_, region.x, region.y, region.width, region.height, false, map.get()));
    std::vector<GifPixelType> line(static_cast<std::size_t>(region.width));
    for (int y = region.y; y < region.y + region.height && ok; ++y) {
        for (int x = region.x; x < region.x + region.width; ++x) {
            const std::uint32_t p = frame.pixel(x, y);
            // The same test as in the counting above, so `at` finds every colour it is asked for.
            line[static_cast<std::size_t>(x - region.x)] = static_cast<GifPixelType>(
                before && before->pixel(x, y) == p ? transparent : palette.index.at(p));
        }
        step(EGifPutLine(gif_, line.data(), region.width));
    }
    if (!ok) {
        error_ = GifErrorString(gif_->Error);
        return false;
    }
    before_ = frame;
    return true;
}

std::string GifWriter::finish(std::string& error) {
    if (!gif_ && error_.empty())
        error_ = "no frames";
    // Closing writes the file's last byte through appendTo, so it must come before out_ is moved
    // away. It is done after a failed add too, whose reason is kept; the null pointer then stops
    // the destructor from closing again.
    if (gif_) {
        int code = 0;
        if (EGifCloseFile(gif_, &code) != GIF_OK && error_.empty())
            error_ = GifErrorString(code);
        gif_ = nullptr;
    }
    if (!error_.empty()) {
        error = error_;
        return {};
    }
    return std::move(out_);
}

} // namespace animation
