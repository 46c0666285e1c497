#pragma once

#include <cstdint>

namespace maze {

// Milliseconds of the steady clock as an unsigned 32-bit number; the window seeds from it.
std::uint32_t TickCount();

} // namespace maze
