#pragma once
// The innermost work of a brush step: runs of pixels, one per picture row, copied or blended from
// the paint picture into the working picture. A pass first finds every run of its step, then hands
// them over in one call, so that the per-row bookkeeping and the memory work each run in a loop
// of their own, and the memory work can use the widest instructions the processor has.

#include <cstddef>
#include <cstdint>

namespace paint_runs {

// A run of whole pixels at the same byte offset in both pictures (same size, same stride).
struct Run {
    ptrdiff_t at;
    uint32_t pixels;
};

// work[run] = paint[run] for every run, in order.
void copy(uint8_t* work, const uint8_t* paint, const Run* runs, size_t count);

// Whether the wide (vector) forms are used where the processor has them; on by default. Off, every
// run goes through the plain form: the tests hold both to the same pictures.
bool wide();
void setWide(bool on);

}  // namespace paint_runs
