#pragma once

#include <cstdint>
#include <string>

namespace lantern::standin {

// Answers clients on a loopback port until the process is interrupted or terminated. Throws when the port is taken.
void Serve(std::uint16_t port, const std::string& redisAddress);

}  // namespace lantern::standin
