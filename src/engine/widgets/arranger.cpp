/*
 * Arranges a node's active children in two passes: the first breaks them into lines and measures
 * these, the second sizes the node and places each child from the top line down. Every arrangement
 * ends by storing the node's layout revision, and LateUpdate arranges again when the revision has
 * moved on.
 */
#include "engine/widgets/arranger.h"

#include <algorithm>
#include <limits>

namespace lantern::engine {

// The column limit is out of reach, so the first line takes every child.
Row::Row(float gap) : Arranger(std::numeric_limits<int>::max(), {gap, 0}) {}

Arranger& Arranger::Aligned(Vec2 alignment) {
  alignment_ = alignment;
  return *this;
}

Arranger& Arranger::Padded(float x, float y) {
  padding_ = {x, y};
  return *this;
}

Arranger& Arranger::FitWidth() {
  fitWidth_ = true;
  return *this;
}

Arranger& Arranger::FitHeight() {
  fitHeight_ = true;
  return *this;
}

std::vector<Arranger::Line> Arranger::BreakIntoLines() const {
  std::vector<Line> lines;
  for (Node* child : GetNode().Children()) {
    if (!child->IsActive()) continue;
    // An inner arranger may resize its node, so it must run before that node's size is read below.
    if (auto* inner = child->Get<Arranger>(); inner && inner->IsStale()) inner->Arrange();
    if (lines.empty() || static_cast<int>(lines.back().nodes.size()) == columns_) lines.emplace_back();
    Line& line = lines.back();
    line.size.x += child->Size().x + (line.nodes.empty() ? 0 : gap_.x);
    line.size.y = std::max(line.size.y, child->Size().y);
    line.nodes.push_back(child);
  }
  return lines;
}

void Arranger::Arrange() {
  const std::vector<Line> lines = BreakIntoLines();
  Vec2 block{0, lines.empty() ? 0 : -gap_.y};
  for (const Line& line : lines) block = {std::max(block.x, line.size.x), block.y + line.size.y + gap_.y};

  Node& node = GetNode();
  const Vec2 fitted = block + 2.f * padding_;
  node.Sized(fitWidth_ ? fitted.x : node.OwnSize().x, fitHeight_ ? fitted.y : node.OwnSize().y);

  // Children are anchored to the point of alignment, so they stay right when the node is stretched.
  const Vec2 inset = padding_ * (1.f - 2.f * alignment_);
  // With y pointing up, a centred block 24 high starts at 12 and its last line ends at -12.
  float top = inset.y + block.y * (1 - alignment_.y);
  for (const Line& line : lines) {
    float left = inset.x - line.size.x * alignment_.x;
    for (Node* child : line.nodes) {
      const Vec2 size = child->Size();
      const float bottom = top - line.size.y + (line.size.y - size.y) * alignment_.y;
      child->Anchored(alignment_).Sized(size).At(Vec2(left, bottom) + size * child->Pivot());
      left += size.x + gap_.x;
    }
    top -= line.size.y + gap_.y;
  }
  // Read last, so that changes made by this arrangement do not count as new ones.
  arrangedRevision_ = node.LayoutRevision();
}

// Fitting to the children changes this node's size, so the arrangers above it may have to follow in the same frame.
void Arranger::LateUpdate(float) {
  for (Arranger* arranger = this; arranger && arranger->IsStale();) {
    arranger->Arrange();
    const Node* parent = arranger->GetNode().Parent();
    arranger = parent ? parent->Get<Arranger>() : nullptr;
  }
}

}  // namespace lantern::engine
