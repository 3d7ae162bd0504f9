#pragma once
// The runs of one blended brush step, as the cover and the clear passes gather them before
// handing them to the vector blend: the disc's rows and the bands' columns.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/paint/pixel_runs.h"

class BlendRuns {
public:
    // A new step. Where no two bands of the step share a pixel (bandsApart), the bands' runs are
    // kept apart from the disc's and blended after them all: a band's run blended right after the
    // disc's on the same pixels would wait for the disc's stores. Otherwise every run stays in
    // the order it came, which is the order its pixels must be blended in.
    void begin(bool bandsApart) {
        disc_.clear();
        bands_.clear();
        apart_ = bandsApart;
        // Better still, a band's columns inside the disc's run of its row go with that run.
        join_ = bandsApart && paint_runs::blendsAgain();
        discY_ = -1;
    }
    // A run of a rectangle of the step: a band's (band) or the disc's, whose row it remembers.
    void add(bool band, ptrdiff_t at, int32_t y, int32_t x0, int32_t x1, uint16_t pair, const uint16_t* pairs) {
        paint_runs::addRun(band ? bandList() : disc_, at, uint32_t(x1 - x0 + 1), pair, pairs);
        if (!band) discY_ = y, discX0_ = x0, discX1_ = x1;
    }
    // The columns [x0, x1] of a band on row y, all blended by one pair.
    void addBandColumns(ptrdiff_t at, int32_t y, int32_t x0, int32_t x1, uint16_t pair) {
        if (join_ && discY_ == y && x0 >= discX0_ && x1 <= discX1_ && disc_.back().agains < 2) {
            disc_.back().again[disc_.back().agains++] = {uint16_t(x0 - discX0_), uint16_t(x1 - discX0_ + 1), pair};
            return;
        }
        paint_runs::addRun(bandList(), at, uint32_t(x1 - x0 + 1), pair, nullptr);
    }
    // Blends every run gathered, disc first; false, having blended nothing, when the processor
    // has no vector form for the divisor.
    bool blend(uint8_t* work, const uint8_t* paint, const paint_runs::Divisor& divisor) {
        if (!paint_runs::blend(work, paint, disc_.data(), disc_.size(), divisor)) return false;
        paint_runs::blend(work, paint, bands_.data(), bands_.size(), divisor);
        return true;
    }

private:
    std::vector<paint_runs::BlendRun>& bandList() { return apart_ ? bands_ : disc_; }

    // Kept between steps so that a step allocates nothing.
    std::vector<paint_runs::BlendRun> disc_, bands_;
    bool apart_ = false, join_ = false;
    int32_t discY_ = -1, discX0_ = 0, discX1_ = -1;  // the disc's last run: its row and columns
};
