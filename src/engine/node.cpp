/*
 * Keeps a tree in which parents own their children, and derives from it which nodes are shown and
 * where they lie. A node is shown when it is active, not destroyed and under a shown parent; a
 * change spreads down the subtree, and then the scene reconciles the affected components. Destroy
 * only marks a node and queues it with the scene, so Children and Find skip it while it still
 * exists. Placement is computed on demand by climbing the parents, while revision counters record
 * changes that matter to layouts.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/graphic.h"
#include "engine/scene.h"

namespace lantern::engine {

Node::Node(Scene& scene, Node* parent, std::string name)
    : scene_(scene), parent_(parent), name_(std::move(name)), shown_(!parent || parent->shown_) {}

// Components go before the children that their layouts refer to, and later ones before the earlier ones they may use.
Node::~Node() {
  while (!components_.empty()) {
    // Moved out first and destroyed at the end of the pass, when the list already holds only the
    // earlier components.
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
}

// --- Tree

Node& Node::Add(std::string name) {
  ++layoutRevision_;
  return *children_.emplace_back(new Node(scene_, this, std::move(name)));
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (const auto& child : children_) {
    if (!child->destroyed_) children.push_back(child.get());
  }
  return children;
}

// Searches depth first in child order. Steps may skip levels: "a/b" finds a b at any depth below
// an a. A matching name does not end the search: if the rest of the path is not below it, the
// whole path is tried among its descendants and then its siblings.
Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->destroyed_) continue;
    if (child->name_ == path.substr(0, slash)) {
      if (slash == std::string_view::npos) return child.get();
      if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    if (Node* found = child->Find(path)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Hands over ownership but leaves parent_ as it was, so the caller must put the node back into a
// list or it is freed. Needs a parent.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  ++parent_->layoutRevision_;
  return self;
}

Node& Node::SetParent(Node& parent) {
  // Detaching comes first, so under the same parent the node moves to the end of the list, which
  // is what BringToFront relies on.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  // Detach has raised the old parent's revision; this raises the new one's.
  TouchLayout();
  RefreshShown();
  return *this;
}

Node& Node::BringToFront() { return SetParent(*parent_); }

Node& Node::SendToBack() {
  std::unique_ptr<Node> self = Detach();
  parent_->children_.insert(parent_->children_.begin(), std::move(self));
  return *this;
}

void Node::Destroy() {
  // A root cannot be destroyed, and a second call does not queue the node again.
  if (destroyed_ || !parent_) return;
  destroyed_ = true;
  scene_.destroyed_.emplace_back(*this);
  TouchLayout();
  RefreshShown();
}

Node& Node::Tagged(std::string tag) {
  tag_ = std::move(tag);
  return *this;
}

// --- Components and activation

Component& Node::Adopt(std::unique_ptr<Component> component) {
  if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphics_.push_back(graphic);
  scene_.attached_.emplace_back(*component);
  return *components_.emplace_back(std::move(component));
}

// A snapshot, so a loop over it stays valid when a callback adds components to the node.
std::vector<Component*> Node::Components() const {
  std::vector<Component*> components;
  for (const auto& component : components_) components.push_back(component.get());
  return components;
}

void Node::CollectComponents(std::vector<Component*>& into) const {
  for (const auto& component : components_) into.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(into);
}

Node& Node::Wake() {
  std::vector<Component*> components;
  CollectComponents(components);
  scene_.Reconcile(components);
  return *this;
}

Node& Node::SetActive(bool active) {
  if (active == active_) return *this;
  active_ = active;
  if (parent_) ++parent_->layoutRevision_;
  RefreshShown();
  return *this;
}

// All flags are right before the first component hears of the change, because it may look at them or change them again.
void Node::RefreshShown() {
  std::vector<Component*> affected;
  SpreadShown(affected);
  scene_.Reconcile(affected);
}

// Stops where the flag does not change: below a child that is itself inactive, everything is
// hidden already. The flag is set before descending because the children read it.
void Node::SpreadShown(std::vector<Component*>& affected) {
  const bool shown = active_ && !destroyed_ && (!parent_ || parent_->shown_);
  if (shown == shown_) return;
  shown_ = shown;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadShown(affected);
}

// --- Placement

void Node::TouchLayout() {
  ++layoutRevision_;
  if (parent_) ++parent_->layoutRevision_;
}

Node& Node::At(Vec2 position) {
  position_ = position;
  return *this;
}

Node& Node::Sized(Vec2 size) {
  if (size != ownSize_) TouchLayout();
  ownSize_ = size;
  return *this;
}

Node& Node::Pivoted(Vec2 pivot) {
  pivot_ = pivot;
  return *this;
}

Node& Node::Anchored(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  return *this;
}

Node& Node::Stretched(float marginX, float marginY) {
  // Between opposite corners the own size is added to the parent's, hence the minus: a margin of
  // 10 in a parent 200 wide leaves 180.
  return Anchored(kBottomLeft, kTopRight).Pivoted(kCenter).At(0, 0).Sized(-2 * marginX, -2 * marginY);
}

Node& Node::Scaled(Vec2 scale) {
  scale_ = scale;
  return *this;
}

Node& Node::Rotated(float degrees) {
  rotation_ = degrees;
  return *this;
}

Node& Node::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.f, 1.f);
  return *this;
}

Node& Node::Clipped(bool clipped) {
  clipped_ = clipped;
  return *this;
}

Node& Node::IgnorePointer(bool ignore) {
  ignoresPointer_ = ignore;
  return *this;
}

// --- Spaces

Vec2 Node::Size() const {
  // Equal anchors would multiply the parent's size by zero, so the climb is saved.
  if (anchorMin_ == anchorMax_ || !parent_) return ownSize_;
  return ownSize_ + parent_->Size() * (anchorMax_ - anchorMin_);
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the local origin: a size of 100 by 50 with pivot (0.5, 0) spans -50 to 50 across
  // and 0 to 50 up.
  return {-pivot_ * size, (1.f - pivot_) * size};
}

Rect Node::RectIn(const Rect& parentRect) const {
  const Vec2 size = ownSize_ + parentRect.Size() * (anchorMax_ - anchorMin_);
  return {-pivot_ * size, (1.f - pivot_) * size};
}

Vec2 Node::AnchorIn(const Rect& parentRect) const {
  // The pivot also picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4 of the
  // parent.
  return parentRect.Point(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Transform Node::TransformIn(const Rect& parentRect) const {
  return Transform::From(AnchorIn(parentRect) + position_, rotation_, scale_);
}

Transform Node::LocalToScreen() const {
  const Transform own = TransformIn(ParentRect());
  if (parent_) return parent_->LocalToScreen() * own;
  // Only the world root goes through the camera; other roots map straight to the screen.
  return this == &scene_.World() ? scene_.GetCamera().WorldToScreen() * own : own;
}

Vec2 Node::ToWorld(Vec2 local) const {
  // Staying clear of the camera where it does not matter keeps world positions exact while it moves.
  if (!IsWithin(scene_.World())) return scene_.GetCamera().ToWorld(ToScreen(local));
  for (const Node* node = this; node; node = node->parent_) local = node->TransformIn(node->ParentRect()).Apply(local);
  return local;
}

Vec2 Node::FromWorld(Vec2 world) const {
  // Recurses to the root first and then undoes one transform per level on the way down. A flat
  // node yields (0, 0).
  const Vec2 inParent = parent_                   ? parent_->FromWorld(world)
                        : this == &scene_.World() ? world
                                                  : scene_.GetCamera().ToScreen(world);
  return TransformIn(ParentRect()).Inverse().Apply(inParent);
}

// position_ counts from the anchor, so the anchor is subtracted. Needs a parent.
Node& Node::AtScreen(Vec2 screen) { return At(parent_->FromScreen(screen) - AnchorIn(ParentRect())); }

Vec2 Node::PositionForWorld(Vec2 world) const { return parent_->FromWorld(world) - AnchorIn(ParentRect()); }

Rect Node::BoundsIn(const Node& space) const {
  // Goes by way of the screen, so the two nodes may be under different roots. If `space` is flat,
  // the result shrinks to its origin.
  return (space.LocalToScreen().Inverse() * LocalToScreen()).Bounds(LocalRect());
}

bool Node::ContainsScreenPoint(Vec2 screen) const {
  const Transform toScreen = LocalToScreen();
  // Without the flatness test, a node scaled to zero would map each point to its origin and could
  // seem to contain them all.
  return !toScreen.Flat() && LocalRect().Contains(toScreen.Inverse().Apply(screen));
}

}  // namespace lantern::engine
