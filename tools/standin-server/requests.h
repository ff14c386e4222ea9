#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lantern::standin {

// One client's request, put together frame by frame: a text, and for an upload the team's stream and "Finish%".
class Request {
 public:
  // True once the request is whole.
  bool Add(std::string_view frame);
  // Carries the request out and returns the frames of the reply, which may be none. Throws when the request is
  // malformed or the store fails.
  std::string Answer(const std::string& redisAddress) const;
  // The same for a request that needs no store, such as the version check or a refused name; nothing for the others.
  std::optional<std::string> AnswerWithoutStore() const;

 private:
  std::optional<std::string> text_;
  std::string stream_;
};

}  // namespace lantern::standin
