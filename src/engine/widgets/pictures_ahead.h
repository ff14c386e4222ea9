#pragma once

#include "engine/routine.h"
#include "engine/tween.h"

namespace lantern::engine {

class Assets;
class Engine;
class Node;

// Starts decoding every large picture that shows with `node`, however `node` itself is set.
void PrefetchPictures(Assets& assets, const Node& node);
// Lasts until no picture is being decoded, or for `mostSeconds` of scene time.
Routine WaitForPictures(Engine& engine, float mostSeconds);
// Shows `node` once its large pictures are decoded, so that it never shows bare: at once when they are, and otherwise
// by an alpha tween of the node itself that waits for them (for `mostSeconds` at most) and then fades it in. The node
// carries it, not whoever asked, so stopping that one's routines or hiding the node does not keep it hidden; killed or
// replaced, the tween leaves it at full alpha. IsFading(node) holds while it waits or fades. Not started when there is
// nothing to wait for, and then it ends whatever fade of the node still plays, an earlier reveal's included.
Tween RevealWithPictures(Engine& engine, Node& node, float mostSeconds);

}  // namespace lantern::engine
