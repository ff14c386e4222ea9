#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lantern::game {

// Keeps a handler subscribed for as long as it lives.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  ~Subscription() { Remove(); }

  void Remove() {
    if (remove_) std::exchange(remove_, nullptr)();
  }

 private:
  std::function<void()> remove_;
};

// A list of handlers, called in the order they were added. The list is replaced whole on every change, so any thread
// may add and remove, and a raise calls exactly the handlers it began with.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Add(Handler handler) {
    const auto entry = std::make_shared<Handler>(std::move(handler));
    Change([&](List& list) { list.push_back(entry); });
    return Subscription([this, entry] { Change([&](List& list) { std::erase(list, entry); }); });
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> list = list_.load();
    if (!list) return;
    for (const auto& handler : *list) (*handler)(args...);
  }

 private:
  using List = std::vector<std::shared_ptr<Handler>>;

  template <class Edit>
  void Change(Edit edit) {
    std::shared_ptr<const List> current = list_.load();
    std::shared_ptr<List> next;
    do {
      next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      edit(*next);
    } while (!list_.compare_exchange_weak(current, next));
  }

  std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace lantern::game
