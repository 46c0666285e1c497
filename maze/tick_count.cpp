#include "tick_count.h"

#include <chrono>

namespace maze {

std::uint32_t TickCount() {
#ifdef __EMSCRIPTEN__
    // A browser's steady clock starts with the page, so that every visit would count the same
    // few milliseconds to its first click; the clock of the day differs from visit to visit.
    const auto since = std::chrono::system_clock::now().time_since_epoch();
#else
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
#endif
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<std::uint32_t>(ms);
}

} // namespace maze
