#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace lantern::engine {

// Makes a frame cheaper to draw without changing how it looks, for a software renderer pays for every pixel and every
// draw. Whatever a cover drawn later hides goes: quads it hides whole are dropped, and a large quad is clipped around
// the largest cover over it. Then the batches are reordered, each kept after every earlier batch that it overlaps, so
// that those sharing a texture, a blend and a clip follow one another and become one: a frame of many small pictures (a
// badge, its number, the next badge, its number, ...) takes few draws. Holds its working space from frame to frame.
class FramePlanner {
 public:
  void Plan(DrawList& list);

 private:
  // Into `uncovered_`, with the area of each batch, leaving out what covers hide.
  void Uncover(const DrawList& list);
  void AddQuad(const DrawList& list, const DrawList::Batch& batch, const DrawList::Vertex* quad);
  // A new batch in the state of `like`, clipped to `clip`, which takes what is appended.
  void Begin(const DrawList::Batch& like, const Rect& clip);
  void Append(std::span<const DrawList::Vertex> vertices, std::span<const int> indices, const Rect& area);
  // Into `order_`: every batch after those before it that it overlaps, and as few changes of state as it can.
  void Order(PixelSize size);
  // Into `order_`, as drawn.
  void KeepOrder();
  void MarkReady(int index);
  void Rebuild(DrawList& list) const;

  DrawList uncovered_;
  std::vector<Rect> areas_;        // Of each batch of `uncovered_`, in window pixels.
  std::vector<int> states_;        // Of each batch, the same for batches that could be one; -1 for an empty one.
  std::vector<int> firstOfState_;  // Of each state, its first batch.
  std::vector<int> remaining_;     // Of each state, how many batches are still to be ordered.
  std::vector<int> readyOfState_;  // Of each state, how many of those are ready.
  std::vector<int> waiting_;  // Of each batch, how many batches before it that it overlaps are still to be ordered.
  std::vector<std::vector<int>> followers_;  // Of each batch, the later batches that overlap it.
  std::vector<std::vector<int>> cells_;      // Of each cell of the window, the batches that touch it.
  std::vector<int> met_;                     // Of each batch, the last batch it was met by.
  std::vector<int> ready_;
  std::vector<int> order_;
};

}  // namespace lantern::engine
