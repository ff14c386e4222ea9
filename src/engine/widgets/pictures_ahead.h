#pragma once

#include "engine/routine.h"

namespace lantern::engine {

class Assets;
class Engine;
class Node;

// Starts decoding every large picture that shows with `node`, however `node` itself is set.
void PrefetchPictures(Assets& assets, const Node& node);
// Lasts until no picture is being decoded, or for `mostSeconds` of scene time.
Routine WaitForPictures(Engine& engine, float mostSeconds);
// Shows `node` once its large pictures are decoded, fading it in if it had to wait, so that it never shows bare.
Routine RevealWithPictures(Engine& engine, Node& node, float mostSeconds);

}  // namespace lantern::engine
