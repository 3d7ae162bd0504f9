#pragma once
// Shrinking a picture for showing it small: each pixel of the result is the average of the
// pixels it covers, weighted by their alpha so transparent edges do not darken.

#include "engine/media/image.h"

namespace engine {

// A new picture whose longer side is at most maxSide, keeping the proportions; none when the
// picture already fits (or is empty, or maxSide is not positive).
Image* shrinkToFit(const Image& source, int maxSide);

}  // namespace engine
