#include "game/paint/pixel_runs.h"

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

bool hasWide() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#else
bool hasWide() { return false; }
#endif

bool& wideOn() {
    static bool on = hasWide();
    return on;
}

}  // namespace

bool wide() { return wideOn(); }
void setWide(bool on) { wideOn() = on && hasWide(); }

void copy(uint8_t* work, const uint8_t* paint, const Run* runs, size_t count) {
#ifdef PAINT_RUNS_X86
    if (wideOn()) return copyWide(work, paint, runs, count);
#endif
    copyPlain(work, paint, runs, count);
}

}  // namespace paint_runs
