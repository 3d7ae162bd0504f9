#include "game/paint/pixel_runs.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PAINT_RUNS_X86 1
#endif

namespace paint_runs {
namespace {

void copyPlain(uint8_t* work, const uint8_t* paint, const Run* runs, size_t count) {
    for (const Run* r = runs; r < runs + count; ++r) std::memcpy(work + r->at, paint + r->at, size_t(r->pixels) * 4);
}

#ifdef PAINT_RUNS_X86
// A brush's rows are a few hundred bytes each. A general memcpy is called through a table and picks
// its way by size on every row; here a row is 32-byte moves with one last move that overlaps the
// one before, and the short ends of a disc take two overlapping moves of their size.
__attribute__((target("avx2"))) void copyWide(uint8_t* work, const uint8_t* paint, const Run* runs, size_t count) {
    for (const Run* r = runs; r < runs + count; ++r) {
        uint8_t* to = work + r->at;
        const uint8_t* from = paint + r->at;
        const size_t bytes = size_t(r->pixels) * 4;
        if (bytes >= 32) {
            for (size_t i = 0; i + 32 < bytes; i += 32)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i),
                                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + bytes - 32),
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + bytes - 32)));
        } else if (bytes >= 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + bytes - 16));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), a);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + bytes - 16), b);
        } else if (bytes >= 8) {
            uint64_t a, b;
            std::memcpy(&a, from, 8), std::memcpy(&b, from + bytes - 8, 8);
            std::memcpy(to, &a, 8), std::memcpy(to + bytes - 8, &b, 8);
        } else if (bytes) {
            uint32_t a, b;
            std::memcpy(&a, from, 4), std::memcpy(&b, from + bytes - 4, 4);
            std::memcpy(to, &a, 4), std::memcpy(to + bytes - 4, &b, 4);
        }
    }
}

// With 512-bit moves a brush row is half as many moves again, and a row shorter than one move is a
// single masked one, with no ladder of sizes to climb. (Always four masked moves, some empty, to
// spare the loop's exit its wrong guesses, measured slower: masked stores are dear.)
__attribute__((target("avx512f,avx512bw,bmi2"))) void copyWidest(uint8_t* work, const uint8_t* paint,
                                                                  const Run* runs, size_t count) {
    for (const Run* r = runs; r < runs + count; ++r) {
        uint8_t* to = work + r->at;
        const uint8_t* from = paint + r->at;
        const size_t bytes = size_t(r->pixels) * 4;
        if (bytes > 64) {
            // The last move overlaps the one before: it reads the paint, never what was just written.
            for (size_t i = 0; i + 64 < bytes; i += 64) _mm512_storeu_si512(to + i, _mm512_loadu_si512(from + i));
            _mm512_storeu_si512(to + bytes - 64, _mm512_loadu_si512(from + bytes - 64));
        } else {
            const __mmask64 mask = _bzhi_u64(~0ULL, unsigned(bytes));
            _mm512_mask_storeu_epi8(to, mask, _mm512_maskz_loadu_epi8(mask, from));
        }
    }
}

// One pixel, the same arithmetic as the vector lanes: exact, since the divisor was checked.
inline void blendPixel(uint8_t* w, const uint8_t* p, uint16_t pair, const Divisor& divisor) {
    const uint32_t keep = pair & 0xff, take = pair >> 8;
    for (int c = 0; c < 4; ++c)
        w[c] = uint8_t(((keep * w[c] + take * p[c]) * divisor.magic) >> (16 + divisor.shift));
}

__attribute__((target("avx2"))) inline __m256i divide(__m256i n, __m256i magic, __m128i shift) {
    return _mm256_srl_epi16(_mm256_mulhi_epu16(n, magic), shift);
}
__attribute__((target("avx2"))) inline __m128i divide(__m128i n, __m128i magic, __m128i shift) {
    return _mm_srl_epi16(_mm_mulhi_epu16(n, magic), shift);
}

// Eight pixels at a time: the working and paint bytes interleaved, so that one multiply-add of
// unsigned bytes by signed weights gives keep * w + take * p for sixteen channels at once.
__attribute__((target("avx2"))) void blendWide(uint8_t* work, const uint8_t* paint, const BlendRun* runs,
                                               size_t count, const Divisor& divisor) {
    const __m256i magic = _mm256_set1_epi16(int16_t(uint16_t(divisor.magic)));
    const __m128i shift = _mm_cvtsi32_si128(int(divisor.shift));
    const __m128i magic4 = _mm256_castsi256_si128(magic);
    // Which pair each 16-bit lane takes after unpacking: the unpacks work within 128-bit halves,
    // so the low unpack holds pixels 0, 1 | 4, 5 and the high one 2, 3 | 6, 7.
    const __m256i spreadLo = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3,  //
                                              8, 9, 8, 9, 8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11);
    const __m256i spreadHi = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7,  //
                                              12, 13, 12, 13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15, 14, 15);
    for (const BlendRun* r = runs; r < runs + count; ++r) {
        uint8_t* w = work + r->at;
        const uint8_t* p = paint + r->at;
        const uint16_t* pairs = r->pairs;
        uint32_t i = 0;
        const __m256i same = _mm256_set1_epi16(int16_t(r->pair));
        for (; i + 8 <= r->pixels; i += 8) {
            const __m256i wv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 4 * i));
            const __m256i pv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 4 * i));
            __m256i lo = same, hi = same;
            if (pairs) {
                const __m256i eight =
                    _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs + i)));
                lo = _mm256_shuffle_epi8(eight, spreadLo), hi = _mm256_shuffle_epi8(eight, spreadHi);
            }
            const __m256i nLo = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(wv, pv), lo);
            const __m256i nHi = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(wv, pv), hi);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(w + 4 * i), _mm256_packus_epi16(divide(nLo, magic, shift), divide(nHi, magic, shift)));
        }
        if (i + 4 <= r->pixels) {
            const __m128i wv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + 4 * i));
            const __m128i pv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4 * i));
            __m128i lo = _mm256_castsi256_si128(same), hi = lo;
            if (pairs) {
                const __m128i four = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pairs + i));
                lo = _mm_shuffle_epi8(four, _mm256_castsi256_si128(spreadLo));
                hi = _mm_shuffle_epi8(four, _mm256_castsi256_si128(spreadHi));
            }
            const __m128i nLo = _mm_maddubs_epi16(_mm_unpacklo_epi8(wv, pv), lo);
            const __m128i nHi = _mm_maddubs_epi16(_mm_unpackhi_epi8(wv, pv), hi);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 4 * i), _mm_packus_epi16(divide(nLo, magic4, shift), divide(nHi, magic4, shift)));
            i += 4;
        }
        for (; i < r->pixels; ++i) blendPixel(w + 4 * i, p + 4 * i, pairs ? pairs[i] : r->pair, divisor);
    }
}

// Sixteen pixels, weighted lane by lane as the unpacks leave the channels.
__attribute__((target("avx512f,avx512bw,bmi2"))) inline __m512i blend16(__m512i wv, __m512i pv, __m512i weightsLo,
                                                                        __m512i weightsHi, __m512i magic,
                                                                        __m128i shift) {
    const __m512i nLo = _mm512_maddubs_epi16(_mm512_unpacklo_epi8(wv, pv), weightsLo);
    const __m512i nHi = _mm512_maddubs_epi16(_mm512_unpackhi_epi8(wv, pv), weightsHi);
    const __m512i qLo = _mm512_srl_epi16(_mm512_mulhi_epu16(nLo, magic), shift);
    const __m512i qHi = _mm512_srl_epi16(_mm512_mulhi_epu16(nHi, magic), shift);
    return _mm512_packus_epi16(qLo, qHi);
}

// Sixteen pixels at a time, and the last few of a run under a mask instead of one by one. The
// weights of four pixels go to each 128-bit quarter, in the order the unpacks leave the channels.
__attribute__((target("avx512f,avx512bw,bmi2"))) void blendWidest(uint8_t* work, const uint8_t* paint,
                                                                   const BlendRun* runs, size_t count,
                                                                   const Divisor& divisor) {
    const __m512i magic = _mm512_set1_epi16(int16_t(uint16_t(divisor.magic)));
    const __m128i shift = _mm_cvtsi32_si128(int(divisor.shift));
    alignas(64) uint16_t lo[32], hi[32];
    for (int i = 0; i < 32; ++i) {
        lo[i] = uint16_t(4 * (i / 8) + (i % 8) / 4);
        hi[i] = uint16_t(lo[i] + 2);
    }
    const __m512i spreadLo = _mm512_load_si512(lo), spreadHi = _mm512_load_si512(hi);
    for (const BlendRun* r = runs; r < runs + count; ++r) {
        uint8_t* w = work + r->at;
        const uint8_t* p = paint + r->at;
        const uint16_t* pairs = r->pairs;
        const uint32_t n = r->pixels;
        const __m512i same = _mm512_set1_epi16(int16_t(r->pair));
        for (uint32_t i = 0; i < n; i += 16) {
            const uint32_t left = n - i < 16 ? n - i : 16;
            const __mmask64 bytes = _bzhi_u64(~0ULL, 4 * left);
            const __m512i wv = _mm512_maskz_loadu_epi8(bytes, w + 4 * i);
            const __m512i pv = _mm512_maskz_loadu_epi8(bytes, p + 4 * i);
            __m512i weightsLo = same, weightsHi = same;
            if (pairs) {
                const __m512i sixteen = _mm512_maskz_loadu_epi16(__mmask32(_bzhi_u32(~0U, left)), pairs + i);
                weightsLo = _mm512_permutexvar_epi16(spreadLo, sixteen);
                weightsHi = _mm512_permutexvar_epi16(spreadHi, sixteen);
            }
            __m512i out = blend16(wv, pv, weightsLo, weightsHi, magic, shift);
            for (uint32_t a = 0; a < r->agains; ++a) {
                const BlendAgain& again = r->again[a];
                if (again.to <= i || again.from >= i + left) continue;
                const uint32_t from = again.from > i ? again.from - i : 0;
                const uint32_t to = again.to < i + left ? again.to - i : left;
                const __mmask64 stretch = _bzhi_u64(~0ULL, 4 * to) & ~_bzhi_u64(~0ULL, 4 * from);
                const __m512i pair = _mm512_set1_epi16(int16_t(again.pair));
                out = _mm512_mask_mov_epi8(out, stretch, blend16(out, pv, pair, pair, magic, shift));
            }
            _mm512_mask_storeu_epi8(w + 4 * i, bytes, out);
        }
    }
}

int widestBits() {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("bmi2"))
        return 512;
    return __builtin_cpu_supports("avx2") ? 256 : 0;
}
#else
int widestBits() { return 0; }
#endif

int& bitsOn() {
    static int bits = widestBits();
    return bits;
}

}  // namespace

int vectorBits() { return bitsOn(); }

void setVectorBits(int bits) { bitsOn() = std::min(bits, widestBits()); }

Divisor divisorFor(uint32_t d) {
    Divisor divisor;
    divisor.d = d;
    if (d < 2 || d > 127) return divisor;
    for (uint32_t shift = 0; shift < 16; ++shift) {
        const uint64_t magic = ((uint64_t(1) << (16 + shift)) + d - 1) / d;
        if (magic > 0xffff) break;
        bool exact = true;
        for (uint32_t n = 0; n <= 255 * d && exact; ++n) exact = uint32_t((n * magic) >> (16 + shift)) == n / d;
        if (!exact) continue;
        divisor.magic = uint32_t(magic), divisor.shift = shift, divisor.vectorised = true;
        break;
    }
    return divisor;
}

void copy(uint8_t* work, const uint8_t* paint, const Run* runs, size_t count) {
#ifdef PAINT_RUNS_X86
    if (bitsOn() >= 512) return copyWidest(work, paint, runs, count);
    if (bitsOn() >= 256) return copyWide(work, paint, runs, count);
#endif
    copyPlain(work, paint, runs, count);
}

bool blendsAgain() { return bitsOn() >= 512; }

bool blend(uint8_t* work, const uint8_t* paint, const BlendRun* runs, size_t count, const Divisor& divisor) {
#ifdef PAINT_RUNS_X86
    if (bitsOn() >= 512 && divisor.vectorised) return blendWidest(work, paint, runs, count, divisor), true;
    if (bitsOn() >= 256 && divisor.vectorised) return blendWide(work, paint, runs, count, divisor), true;
#endif
    (void)work, (void)paint, (void)runs, (void)count, (void)divisor;
    return false;
}

}  // namespace paint_runs
