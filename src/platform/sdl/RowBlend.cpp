#include "platform/sdl/RowBlend.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PETCLIENT_ROWBLEND_X86 1
#endif

namespace platform::sdl {
namespace {

// (v + 127) / 255 for v up to 255 * 255, without a division: exact over that range.
inline unsigned div255(unsigned v) {
    v += 127u;
    return (v + 1u + (v >> 8)) >> 8;
}

// The alpha byte comes out as min(255, a + dst.a * (255 - a) / 255), which is the colour
// rule with a source alpha of 255 (the 255 * a part divides exactly, and the sum never
// passes 255): so all four bytes take the same steps.
inline void blendOne(uint8_t* __restrict d, const uint8_t* __restrict s, unsigned coverage) {
    const unsigned a = div255(s[3] * coverage);
    const unsigned inv = 255u - a;
    d[0] = static_cast<uint8_t>(div255(s[0] * a + d[0] * inv));
    d[1] = static_cast<uint8_t>(div255(s[1] * a + d[1] * inv));
    d[2] = static_cast<uint8_t>(div255(s[2] * a + d[2] * inv));
    d[3] = static_cast<uint8_t>(div255(255u * a + d[3] * inv));
}

// The pixels are blended in blocks: a block whose texels are all opaque (and fully
// covered) is copied, one whose texels all vanish is skipped, the rest mixed.
constexpr size_t kBlock = 8;

enum class BlockKind { Clear, Opaque, Mixed };

inline BlockKind kindOf(const Color4B* src, const uint8_t* coverage, size_t n) {
    unsigned all = 255, any = 0;
    for (size_t i = 0; i < n; ++i) {
        const unsigned a = coverage ? (coverage[i] ? src[i].a : 0u) : src[i].a;
        const unsigned c = coverage ? coverage[i] : 255u;
        all &= a & c;
        any |= a;
    }
    if (any == 0) return BlockKind::Clear;
    return all == 255 ? BlockKind::Opaque : BlockKind::Mixed;
}

}  // namespace

void RowBlend::blendPixel(Color4B& dst, Color4B src, uint8_t coverage) {
    blendOne(&dst.r, &src.r, coverage);
}

namespace {

// One pixel held as a 32-bit word (red in the low byte), two channels per half word: red
// and blue, then green and the alpha, whose source is taken as 255 (see blendOne). Each
// half stays below 65,536 through every step, so no carry crosses into the next, and the
// steps are the same for every pixel: a loop of them is vectorised.
inline uint32_t blendWord(uint32_t p, uint32_t q, uint32_t a) {
    const uint32_t inv = 255u - a;
    uint32_t rb = (p & 0x00ff00ffu) * a + (q & 0x00ff00ffu) * inv + 0x007f007fu;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ga = (((p >> 8) & 0x000000ffu) | 0x00ff0000u) * a + ((q >> 8) & 0x00ff00ffu) * inv + 0x007f007fu;
    ga = ((ga + 0x00010001u + ((ga >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    return rb | (ga << 8);
}

// A mixed block of pixels.
inline void blendBlock(Color4B* __restrict dst, const Color4B* __restrict src, const uint8_t* cov, size_t m) {
    if constexpr (std::endian::native != std::endian::little) {
        for (size_t i = 0; i < m; ++i) blendOne(&dst[i].r, &src[i].r, cov ? cov[i] : 255u);
        return;
    }
    uint32_t s[kBlock], d[kBlock];
    std::memcpy(s, src, m * 4);
    std::memcpy(d, dst, m * 4);
    if (cov)
        for (size_t i = 0; i < m; ++i) d[i] = blendWord(s[i], d[i], div255((s[i] >> 24) * cov[i]));
    else
        for (size_t i = 0; i < m; ++i) d[i] = blendWord(s[i], d[i], s[i] >> 24);
    std::memcpy(dst, d, m * 4);
}

}  // namespace

void RowBlend::portable(Color4B* dst, const Color4B* src, const uint8_t* coverage, size_t n) {
    for (size_t at = 0; at < n; at += kBlock) {
        const size_t m = std::min(kBlock, n - at);
        const uint8_t* cov = coverage ? coverage + at : nullptr;
        switch (kindOf(src + at, cov, m)) {
            case BlockKind::Clear: continue;
            case BlockKind::Opaque: std::memcpy(dst + at, src + at, m * sizeof(Color4B)); continue;
            case BlockKind::Mixed: break;
        }
        blendBlock(dst + at, src + at, cov, m);
    }
}

void RowBlend::portableColumns(Color4B* dst, const Color4B* src, int, const int* columns, const uint8_t* coverage,
                               size_t n) {
    Color4B block[kBlock];
    for (size_t at = 0; at < n; at += kBlock) {
        const size_t m = std::min(kBlock, n - at);
        for (size_t i = 0; i < m; ++i) block[i] = src[columns[at + i]];
        portable(dst + at, block, coverage ? coverage + at : nullptr, m);
    }
}

namespace {

void fillPortable(Color4B* dst, Color4B color, size_t n) {
    uint32_t word;
    std::memcpy(&word, &color, 4);
    auto* d = reinterpret_cast<uint32_t*>(dst);
    for (size_t i = 0; i < n; ++i) d[i] = word;
}

}  // namespace

#ifdef PETCLIENT_ROWBLEND_X86

namespace {

// Eight pixels a store: a plain loop of 32-bit stores runs one pixel a cycle.
__attribute__((target("avx2"))) void fillAvx2(Color4B* dst, Color4B color, size_t n) {
    uint32_t word;
    std::memcpy(&word, &color, 4);
    const __m256i v = _mm256_set1_epi32(static_cast<int>(word));
    size_t i = 0;
    for (; i + 8 <= n; i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), v);
    auto* d = reinterpret_cast<uint32_t*>(dst);
    for (; i < n; ++i) d[i] = word;
}

// (v + 127) / 255 in each 16-bit lane, v up to 255 * 255.
__attribute__((target("avx2"))) inline __m256i div255x16(__m256i v) {
    v = _mm256_add_epi16(v, _mm256_set1_epi16(127));
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(1)), _mm256_srli_epi16(v, 8)), 8);
}

// Eight pixels whose (faded) alphas sit in the low byte of each 32-bit lane of `a`.
__attribute__((target("avx2"))) inline void blend8(Color4B* dst, __m256i s, __m256i a) {
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    if (_mm256_testz_si256(a, a)) return;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, _mm256_set1_epi32(255))) == -1) {
        // Opaque and fully covered: the texels themselves (their alpha is 255).
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), s);
        return;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
    const __m256i zero = _mm256_setzero_si256();
    // Each pixel's a and 255 - a in all four of its bytes; the source alpha byte as 255.
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12,
                                            0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12);
    const __m256i a8 = _mm256_shuffle_epi8(a, spread);
    const __m256i inv8 = _mm256_xor_si256(a8, _mm256_set1_epi8(-1));
    const __m256i src = _mm256_or_si256(s, alphaBytes);
    const __m256i lo = div255x16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(src, zero), _mm256_unpacklo_epi8(a8, zero)),
                                                  _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(inv8, zero))));
    const __m256i hi = div255x16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(src, zero), _mm256_unpackhi_epi8(a8, zero)),
                                                  _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(inv8, zero))));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_packus_epi16(lo, hi));
}

}  // namespace

namespace {

// Eight texels faded by their coverage bytes (when there are any), blended onto dst.
__attribute__((target("avx2"))) inline void blendCovered8(Color4B* dst, __m256i s, const uint8_t* coverage) {
    __m256i a = _mm256_srli_epi32(s, 24);
    if (coverage) {
        // a * coverage fits the low 16 bits of each lane, whose high half stays 0.
        const __m256i cov = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(coverage)));
        a = div255x16(_mm256_mullo_epi16(a, cov));
    }
    blend8(dst, s, a);
}

// The last few pixels of a run take the same steps in lanes loaded and stored under a
// mask: the lanes past the end read as clear texels and are not written.
__attribute__((target("avx2"))) inline __m256i tailLanes(size_t m) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(m)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Whether every lane lies in [0, 16).
__attribute__((target("avx2"))) inline bool withinSixteen(__m256i rel) {
    const __m256i clamped = _mm256_min_epu32(rel, _mm256_set1_epi32(15));
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(clamped, rel)) == -1;
}

__attribute__((target("avx2"))) inline void blendTail(Color4B* dst, __m256i s, const uint8_t* coverage, size_t m,
                                                      __m256i lanes) {
    alignas(8) uint8_t c8[8] = {};
    if (coverage)
        for (size_t k = 0; k < m; ++k) c8[k] = coverage[k];
    alignas(32) Color4B d8[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(d8), _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), lanes));
    blendCovered8(d8, s, coverage ? c8 : nullptr);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), lanes, _mm256_load_si256(reinterpret_cast<const __m256i*>(d8)));
}

}  // namespace

__attribute__((target("avx2"))) void RowBlend::avx2(Color4B* dst, const Color4B* src, const uint8_t* coverage, size_t n) {
    static_assert(sizeof(Color4B) == 4);
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
        blendCovered8(dst + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), coverage ? coverage + i : nullptr);
    if (i == n) return;
    const __m256i lanes = tailLanes(n - i);
    blendTail(dst + i, _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), lanes),
              coverage ? coverage + i : nullptr, n - i, lanes);
}

__attribute__((target("avx2"))) void RowBlend::avx2Columns(Color4B* dst, const Color4B* src, int length, const int* columns,
                                                           const uint8_t* coverage, size_t n) {
    const int* base = reinterpret_cast<const int*>(src);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const int* c = columns + i;
        const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c));
        __m256i s;
        const int first = std::min(c[0], c[7]);
        const __m256i rel = _mm256_sub_epi32(at, _mm256_set1_epi32(first));
        if (first + 16 <= length && withinSixteen(rel)) {
            // A picture drawn at half its size or larger, either way round: the eight texels
            // lie within sixteen of the first, two loads and two lane permutes away.
            const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + first));
            const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + first + 8));
            const __m256i fromHi = _mm256_cmpgt_epi32(rel, _mm256_set1_epi32(7));
            s = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(lo, rel), _mm256_permutevar8x32_epi32(hi, rel), fromHi);
        } else {
            // Eight loads into the lanes: quicker than the gather instruction on the
            // processors where that is microcoded, and no slower elsewhere.
            s = _mm256_setr_epi32(base[c[0]], base[c[1]], base[c[2]], base[c[3]], base[c[4]], base[c[5]], base[c[6]],
                                  base[c[7]]);
        }
        blendCovered8(dst + i, s, coverage ? coverage + i : nullptr);
    }
    if (i == n) return;
    // The last few texels loaded one by one: a masked gather costs more than the loads.
    alignas(32) int tail[8] = {};
    for (size_t k = i; k < n; ++k) tail[k - i] = base[columns[k]];
    blendTail(dst + i, _mm256_load_si256(reinterpret_cast<const __m256i*>(tail)), coverage ? coverage + i : nullptr,
              n - i, tailLanes(n - i));
}

bool RowBlend::hasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

#else

void RowBlend::avx2(Color4B* dst, const Color4B* src, const uint8_t* coverage, size_t n) { portable(dst, src, coverage, n); }

void RowBlend::avx2Columns(Color4B* dst, const Color4B* src, int length, const int* columns, const uint8_t* coverage,
                           size_t n) {
    portableColumns(dst, src, length, columns, coverage, n);
}

bool RowBlend::hasAvx2() { return false; }

#endif

RowBlend::Fn RowBlend::choose() { return hasAvx2() ? &RowBlend::avx2 : &RowBlend::portable; }

RowBlend::ColumnsFn RowBlend::chooseColumns() { return hasAvx2() ? &RowBlend::avx2Columns : &RowBlend::portableColumns; }

RowBlend::FillFn RowBlend::chooseFill() {
#ifdef PETCLIENT_ROWBLEND_X86
    if (hasAvx2()) return &fillAvx2;
#endif
    return &fillPortable;
}

}  // namespace platform::sdl
