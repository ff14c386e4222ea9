#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"

namespace lantern::engine {

// Keeps its node's active children, by their own sizes, in rows that fill from the left and stack from the top. It
// follows changes by the end of the frame. Use it as a Row, a Column or a Grid.
class Arranger : public Component {
 public:
  // Where the block lies in the node's rectangle, and each child in its row: kCenter unless set.
  Arranger& Aligned(Vec2 alignment);
  // Space kept free inside the node's edges.
  Arranger& Padded(float x, float y);
  // Sizes the node to its children.
  Arranger& FitWidth();
  Arranger& FitHeight();
  // Places the children now, for code that needs their positions straight after changing them.
  void Arrange();

 protected:
  Arranger(int columns, Vec2 gap) : columns_(columns), gap_(gap) {}

 private:
  struct Line {
    std::vector<Node*> nodes;
    Vec2 size{0, 0};
  };

  void LateUpdate(float dt) override;
  bool IsStale() const { return arrangedRevision_ != GetNode().LayoutRevision(); }
  std::vector<Line> BreakIntoLines() const;

  int columns_;
  Vec2 gap_;
  Vec2 alignment_ = kCenter;
  Vec2 padding_{0, 0};
  bool fitWidth_ = false;
  bool fitHeight_ = false;
  std::optional<unsigned> arrangedRevision_;
};

class Row : public Arranger {
 public:
  explicit Row(float gap = 0);
};

class Column : public Arranger {
 public:
  explicit Column(float gap = 0) : Arranger(1, {0, gap}) {}
};

// Aligned to the top left unless set otherwise.
class Grid : public Arranger {
 public:
  explicit Grid(int columns, float gapX = 0, float gapY = 0) : Arranger(columns, {gapX, gapY}) { Aligned(kTopLeft); }
};

}  // namespace lantern::engine
