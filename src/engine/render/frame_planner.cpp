#include "engine/render/frame_planner.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace lantern::engine {
namespace {

using Vertex = DrawList::Vertex;

// A filtered edge can reach into the pixel next to it, and a pixel on a cover's edge may be left to what lies below.
constexpr float kMargin = 1;
// In square pixels: a quad this large is cut around the cover over it that hides enough of it to pay for three more
// draws.
constexpr float kLargestUncut = 256 * 256;
constexpr float kSmallestHole = 128 * 128;
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
// Each quad is looked at under every cover drawn after it, and each batch beside the batches before it that share a
// cell of a coarse grid with it. A busy frame has a few dozen covers and a few hundred batches; past these, only the
// last covers are looked under and the batches keep their order, for a frame of many thousand sparks or glyphs heaped
// together would take longer to plan than to draw.
constexpr std::size_t kMostCovers = 64;
constexpr int kMostOrdered = 1024;
// In window pixels, the side of a cell of the grid that finds which batches may overlap.
constexpr int kCellPixels = 128;

bool SameState(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip;
}

bool Meet(const Rect& a, const Rect& b) { return !a.Intersection(b).Empty(); }

bool Holds(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

float AreaOf(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

Rect Around(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect Bounds(const Vertex* first, int count, const Rect& clip) {
  Rect area{first->position, first->position};
  for (const Vertex* vertex = first; vertex != first + count; ++vertex) {
    area = {glm::min(area.min, vertex->position), glm::max(area.max, vertex->position)};
  }
  return Rect{area.min - kMargin, area.max + kMargin}.Intersection(clip);
}

// The covers drawn from `vertex` on; of many, the last, which hide the most.
std::span<const DrawList::Cover> CoversFrom(const DrawList& list, int vertex) {
  const auto first = std::lower_bound(list.covers.begin(), list.covers.end(), vertex,
                                      [](const DrawList::Cover& cover, int from) { return cover.firstVertex < from; });
  const std::span<const DrawList::Cover> covers(first, list.covers.end());
  return covers.size() > kMostCovers ? covers.last(kMostCovers) : covers;
}

bool IsHidden(std::span<const DrawList::Cover> covers, const Rect& area) {
  return area.Empty() || std::any_of(covers.begin(), covers.end(),
                                     [&](const DrawList::Cover& cover) { return Holds(cover.area, area); });
}

}  // namespace

void FramePlanner::Begin(const DrawList::Batch& like, const Rect& clip) {
  DrawList::Batch& batch = uncovered_.batches.emplace_back(like);
  batch.clip = clip;
  batch.firstVertex = static_cast<int>(uncovered_.vertices.size());
  batch.firstIndex = static_cast<int>(uncovered_.indices.size());
  batch.vertexCount = batch.indexCount = 0;
  areas_.emplace_back();
}

void FramePlanner::Append(std::span<const Vertex> vertices, std::span<const int> indices, const Rect& area) {
  DrawList::Batch& batch = uncovered_.batches.back();
  uncovered_.vertices.insert(uncovered_.vertices.end(), vertices.begin(), vertices.end());
  for (const int index : indices) uncovered_.indices.push_back(batch.vertexCount + index);
  batch.vertexCount += static_cast<int>(vertices.size());
  batch.indexCount += static_cast<int>(indices.size());
  areas_.back() = Around(areas_.back(), area);
}

void FramePlanner::AddQuad(const DrawList& list, const DrawList::Batch& batch, const Vertex* quad) {
  const auto covers = CoversFrom(list, static_cast<int>(quad - list.vertices.data()) + 4);
  const Rect bounds = Bounds(quad, 4, batch.clip);
  if (IsHidden(covers, bounds)) return;

  const Rect drawn{bounds.min + kMargin, bounds.max - kMargin};
  Rect hole;  // In whole pixels, for clipping.
  if (AreaOf(drawn) >= kLargestUncut) {
    for (const DrawList::Cover& cover : covers) {
      const Rect hidden = Rect{glm::ceil(cover.area.min + kMargin), glm::floor(cover.area.max - kMargin)};
      if (AreaOf(hidden.Intersection(drawn)) > std::max(AreaOf(hole.Intersection(drawn)), kSmallestHole)) hole = hidden;
    }
  }
  const std::span<const Vertex> vertices(quad, 4);
  if (hole.Empty()) {
    Append(vertices, kQuadIndices, bounds);
    return;
  }
  // Drawn whole four times, clipped to the bands above and below the hole and beside it: clipping changes no pixel
  // that it keeps, whichever way the renderer fills and samples.
  const Rect& clip = batch.clip;
  for (const Rect& band : {Rect{clip.min, {clip.max.x, hole.min.y}}, Rect{{clip.min.x, hole.max.y}, clip.max},
                           Rect{{clip.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                           Rect{{hole.max.x, hole.min.y}, {clip.max.x, hole.max.y}}}) {
    const Rect area = bounds.Intersection(band);
    if (area.Empty()) continue;
    Begin(batch, band.Intersection(clip));
    Append(vertices, kQuadIndices, area);
  }
  Begin(batch, clip);
}

void FramePlanner::Uncover(const DrawList& list) {
  uncovered_.batches.clear();
  uncovered_.vertices.clear();
  uncovered_.indices.clear();
  areas_.clear();
  for (const DrawList::Batch& batch : list.batches) {
    Begin(batch, batch.clip);
    const Vertex* first = list.vertices.data() + batch.firstVertex;
    if (batch.quads) {
      for (int quad = 0; quad < batch.vertexCount; quad += 4) AddQuad(list, batch, first + quad);
      continue;
    }
    const Rect area = Bounds(first, batch.vertexCount, batch.clip);
    if (IsHidden(CoversFrom(list, batch.firstVertex + batch.vertexCount), area)) continue;
    const auto indices = list.indices.begin() + batch.firstIndex;
    Append({first, static_cast<std::size_t>(batch.vertexCount)}, {indices, indices + batch.indexCount}, area);
  }
}

// Greedily, among the batches whose overlapping predecessors are all drawn: one that goes on with the state in hand,
// else one of a state whose batches are all ready, for they become one draw and may let others through, else the
// first.
void FramePlanner::Order(PixelSize size) {
  const auto& batches = uncovered_.batches;
  const int count = static_cast<int>(batches.size());
  if (count > kMostOrdered) {
    KeepOrder();
    return;
  }
  states_.assign(count, -1);
  remaining_.clear();
  readyOfState_.clear();
  firstOfState_.clear();
  for (int index = 0; index < count; ++index) {
    if (batches[index].vertexCount == 0) continue;
    const auto same = std::find_if(firstOfState_.begin(), firstOfState_.end(),
                                   [&](int first) { return SameState(batches[first], batches[index]); });
    states_[index] = static_cast<int>(same - firstOfState_.begin());
    if (same == firstOfState_.end()) {
      firstOfState_.push_back(index);
      remaining_.push_back(0);
      readyOfState_.push_back(0);
    }
    ++remaining_[states_[index]];
  }

  // Each batch is looked for in the cells of a coarse grid that it touches, and meets only those found there.
  waiting_.assign(count, 0);
  if (static_cast<int>(followers_.size()) < count) followers_.resize(count);
  met_.assign(count, -1);
  const PixelSize cells = glm::max((size + kCellPixels - 1) / kCellPixels, 1);
  if (static_cast<int>(cells_.size()) < cells.x * cells.y) cells_.resize(cells.x * cells.y);
  for (auto& cell : cells_) cell.clear();
  ready_.clear();
  for (int later = 0; later < count; ++later) {
    followers_[later].clear();
    if (states_[later] < 0) continue;
    const Rect& area = areas_[later];
    const PixelSize from = glm::clamp(PixelSize(area.min) / kCellPixels, PixelSize(0), cells - 1);
    const PixelSize to = glm::clamp(PixelSize(area.max) / kCellPixels, PixelSize(0), cells - 1);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        std::vector<int>& cell = cells_[y * cells.x + x];
        for (const int earlier : cell) {
          if (std::exchange(met_[earlier], later) == later || !Meet(areas_[earlier], area)) continue;
          followers_[earlier].push_back(later);
          ++waiting_[later];
        }
        cell.push_back(later);
      }
    }
    if (waiting_[later] == 0) MarkReady(later);
  }

  order_.clear();
  int state = -1;
  while (!ready_.empty()) {
    const auto rank = [&](int index) {
      const int of = states_[index];
      return of == state ? 0 : readyOfState_[of] == remaining_[of] ? 1 : 2;
    };
    auto chosen = ready_.begin();
    for (auto candidate = ready_.begin(); candidate != ready_.end(); ++candidate) {
      if (std::pair(rank(*candidate), *candidate) < std::pair(rank(*chosen), *chosen)) chosen = candidate;
    }
    const int index = *chosen;
    *chosen = ready_.back();
    ready_.pop_back();
    order_.push_back(index);
    state = states_[index];
    --remaining_[state];
    --readyOfState_[state];
    for (const int follower : followers_[index]) {
      if (--waiting_[follower] == 0) MarkReady(follower);
    }
  }
}

void FramePlanner::KeepOrder() {
  const auto& batches = uncovered_.batches;
  states_.assign(batches.size(), -1);
  order_.clear();
  for (int index = 0; index < static_cast<int>(batches.size()); ++index) {
    if (batches[index].vertexCount == 0) continue;
    const bool same = !order_.empty() && SameState(batches[order_.back()], batches[index]);
    states_[index] = same ? states_[order_.back()] : index;
    order_.push_back(index);
  }
}

void FramePlanner::MarkReady(int index) {
  ready_.push_back(index);
  ++readyOfState_[states_[index]];
}

// Batches that follow one another in the same state become one.
void FramePlanner::Rebuild(DrawList& list) const {
  list.batches.clear();
  list.vertices.clear();
  list.indices.clear();
  int state = -1;
  for (const int index : order_) {
    const DrawList::Batch& batch = uncovered_.batches[index];
    if (states_[index] != std::exchange(state, states_[index])) {
      DrawList::Batch& joined = list.batches.emplace_back(batch);
      joined.firstVertex = static_cast<int>(list.vertices.size());
      joined.firstIndex = static_cast<int>(list.indices.size());
      joined.vertexCount = joined.indexCount = 0;
    }
    DrawList::Batch& joined = list.batches.back();
    const auto vertices = uncovered_.vertices.begin() + batch.firstVertex;
    list.vertices.insert(list.vertices.end(), vertices, vertices + batch.vertexCount);
    const auto indices = uncovered_.indices.begin() + batch.firstIndex;
    for (auto vertex = indices; vertex != indices + batch.indexCount; ++vertex) {
      list.indices.push_back(*vertex + joined.vertexCount);
    }
    joined.vertexCount += batch.vertexCount;
    joined.indexCount += batch.indexCount;
    joined.quads = joined.quads && batch.quads;
  }
}

void FramePlanner::Plan(DrawList& list) {
  Uncover(list);
  Order(list.size);
  Rebuild(list);
  uncovered_.batches.clear();  // Lets go of the textures.
}

}  // namespace lantern::engine
