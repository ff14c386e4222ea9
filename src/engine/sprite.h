#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lantern::engine {

// The name of a picture under assets/art, without extension: "ui/panel". It is as cheap to copy and compare as a
// number, and nothing is loaded until it is drawn. The default is no picture.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

  const std::string& Name() const;
  // A small number that is the same for the same name; 0 for no picture.
  std::size_t Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  bool operator==(const Sprite&) const = default;

 private:
  std::size_t id_ = 0;
};

}  // namespace lantern::engine
