/*
 * Cuts the steady clock's millisecond count to its low 32 bits, so 4294967296 becomes 0.
 */
#include "tick_count.h"

#include <chrono>

namespace maze {

std::uint32_t TickCount() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<std::uint32_t>(ms);
}

} // namespace maze
