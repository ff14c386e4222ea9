#pragma once

namespace lantern::engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutElastic, OutBounce };

// Maps progress from 0 to 1 onto the curve, which runs from 0 to 1 and may overshoot on the way.
float ApplyEase(Ease ease, float t);

}  // namespace lantern::engine
