// Turns a team stream into JSON and back, from standard input to standard output.

#include <iostream>
#include <sstream>

#include "model/json.h"
#include "net/team_stream.h"

namespace {

constexpr int kExitUsage = 2;

std::string Decode(std::string_view stream) { return lantern::ToJson(lantern::net::Bytes2Object(stream)) + '\n'; }

// Adds no newline, unlike `Decode`: the stream is raw bytes, and one more would become part of it.
std::string Encode(std::string_view json) {
  return lantern::net::Object2Bytes(lantern::FromJson<lantern::TeamData>(json));
}

}  // namespace

int main(int argc, char** argv) {
  // Any other number of arguments leaves the command empty, which ends in the usage text.
  const std::string_view command = argc == 2 ? argv[1] : "";
  if (command != "decode" && command != "encode") {
    std::cerr << "usage: team-stream decode <STREAM >JSON\n"
                 "       team-stream encode <JSON >STREAM\n";
    return kExitUsage;
  }

  std::ostringstream input;
  input << std::cin.rdbuf();
  try {
    // The conversion finishes before the first byte is written, so a failed one leaves standard
    // output empty.
    std::cout << (command == "decode" ? Decode(input.view()) : Encode(input.view()));
  } catch (const std::runtime_error& error) {
    std::cerr << "no team: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  // Buffered output may fail only here, for instance on a full disk; without the flush the exit
  // status would miss it.
  if (std::cout.flush()) return EXIT_SUCCESS;
  std::cerr << "cannot write the output\n";
  return EXIT_FAILURE;
}
