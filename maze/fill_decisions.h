#pragma once

// The fill's decisions: whether a draw makes a wall, sixteen draws at a time. A header of its own
// so that the tests can hand it chosen draws (the bound and its neighbours, the top bit), for
// each of its variants: the plain-loop tests build the plain one.

#include "lab_random.h"

#include <cstdint>
#include <cstring>

// They are made with SSE2 on x86-64 and with SIMD128 in WebAssembly, and with a
// plain loop elsewhere or where LABYRINTH_PLAIN_LOOPS asks for that.
#if defined(__SSE2__) && !defined(LABYRINTH_PLAIN_LOOPS)
#define LABYRINTH_FILL_SSE2
#include <emmintrin.h>
#elif defined(__wasm_simd128__) && !defined(LABYRINTH_PLAIN_LOOPS)
#define LABYRINTH_FILL_SIMD128
#include <wasm_simd128.h>
#endif

namespace maze::fill {

inline constexpr std::uint32_t WallChanceOutOf500 = 195;

// A cell becomes a wall when Random(500) < 195: decided on the output itself.
inline constexpr std::uint32_t WallBelow = LabRandom::outputsBelow(WallChanceOutOf500, 500);

// Sixteen draws of the fill as wall bits, bit i for draw i: compared four at a time, narrowed
// to sixteen bytes and gathered into one mask, where the processor has vectors for that.
inline std::uint64_t wallBitsOf16(const std::uint32_t* draws) {
#if defined(LABYRINTH_FILL_SSE2)
    // SSE2 compares signed only: flipping the top bit of both sides compares them unsigned.
    const __m128i flip = _mm_set1_epi32(INT32_MIN);
    const __m128i below = _mm_set1_epi32(static_cast<int>(WallBelow ^ 0x80000000u));
    __m128i walls[4];
    for (int v = 0; v < 4; ++v) {
        __m128i d;
        std::memcpy(&d, draws + 4 * v, sizeof d);
        walls[v] = _mm_cmplt_epi32(_mm_xor_si128(d, flip), below);
    }
    const __m128i bytes =
        _mm_packs_epi16(_mm_packs_epi32(walls[0], walls[1]), _mm_packs_epi32(walls[2], walls[3]));
    return static_cast<unsigned>(_mm_movemask_epi8(bytes));
#elif defined(LABYRINTH_FILL_SIMD128)
    const v128_t below = wasm_u32x4_splat(WallBelow);
    v128_t walls[4];
    for (int v = 0; v < 4; ++v)
        walls[v] = wasm_u32x4_lt(wasm_v128_load(draws + 4 * v), below);
    const v128_t bytes = wasm_i8x16_narrow_i16x8(wasm_i16x8_narrow_i32x4(walls[0], walls[1]),
                                                 wasm_i16x8_narrow_i32x4(walls[2], walls[3]));
    return wasm_i8x16_bitmask(bytes);
#else
    std::uint64_t walls = 0;
    for (int i = 0; i < 16; ++i)
        walls |= std::uint64_t{draws[i] < WallBelow} << i;
    return walls;
#endif
}

} // namespace maze::fill
