#pragma once
// Source-over of a run of texels onto a run of canvas pixels, the canvas's one blend:
// each source alpha is first faded by the pixel's coverage byte (when there is one),
// then the colour is mixed as (src * a + dst * (255 - a) + 127) / 255 per channel and the
// alpha becomes min(255, a + dst.a * (255 - a) / 255). The same integer arithmetic runs in
// every lane, with no branch per pixel, so a fully transparent texel leaves the pixel as
// it was and an opaque one replaces it; runs of either are still skipped or copied whole.
// Where the processor has AVX2 the run is blended eight pixels at a time, chosen once at
// run time; elsewhere a portable loop the compiler vectorises gives the same pixels.
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/Geometry.h"

namespace platform::sdl {

class RowBlend {
public:
    // Blends src[0..n) onto dst[0..n); `coverage` may be null (everything fully covered).
    static void blend(Color4B* dst, const Color4B* src, const uint8_t* coverage, size_t n) {
        _chosen(dst, src, coverage, n);
    }
    // The same with the texels read through a column table: src[columns[i]] onto dst[i]
    // (a scaled picture's row, without gathering it into a row of its own first); the
    // columns lie in [0, length), the texel row's length.
    static void blendColumns(Color4B* dst, const Color4B* src, int length, const int* columns, const uint8_t* coverage,
                             size_t n) {
        _chosenColumns(dst, src, length, columns, coverage, n);
    }
    // Sets dst[0..n) to one colour (opaque fills and the canvas's clearing).
    // Short runs (a sprite's row) are set in place, sixteen bytes a store where the
    // processor has SSE2; long ones go to the widest form the processor has.
    static void fill(Color4B* dst, Color4B color, size_t n) {
#if defined(__SSE2__)
        if (n <= 64) {
            uint32_t word;
            std::memcpy(&word, &color, 4);
            const __m128i v = _mm_set1_epi32(static_cast<int>(word));
            size_t i = 0;
            for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
            for (; i < n; ++i) dst[i] = color;
            return;
        }
#endif
        _chosenFill(dst, color, n);
    }
    // One pixel, for the walks that visit pixels one at a time.
    static void blendPixel(Color4B& dst, Color4B src, uint8_t coverage);

    // The two forms, reachable on their own so that they can be compared.
    static void portable(Color4B* dst, const Color4B* src, const uint8_t* coverage, size_t n);
    // Only where hasAvx2() says so.
    static void avx2(Color4B* dst, const Color4B* src, const uint8_t* coverage, size_t n);
    static bool hasAvx2();
    static void portableColumns(Color4B* dst, const Color4B* src, int length, const int* columns,
                                const uint8_t* coverage, size_t n);
    static void avx2Columns(Color4B* dst, const Color4B* src, int length, const int* columns, const uint8_t* coverage,
                            size_t n);

private:
    using Fn = void (*)(Color4B*, const Color4B*, const uint8_t*, size_t);
    using FillFn = void (*)(Color4B*, Color4B, size_t);
    static Fn choose();
    static FillFn chooseFill();
    using ColumnsFn = void (*)(Color4B*, const Color4B*, int, const int*, const uint8_t*, size_t);
    static ColumnsFn chooseColumns();
    static inline ColumnsFn _chosenColumns = chooseColumns();
    static inline Fn _chosen = choose();
    static inline FillFn _chosenFill = chooseFill();
};

}  // namespace platform::sdl
