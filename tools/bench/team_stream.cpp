/*
 * Times one pass of a stored team stream through Bytes2Object and back through Object2Bytes; the
 * file is read once, outside the timed loop.
 */
#include "net/team_stream.h"

#include <benchmark/benchmark.h>

#include "model/json.h"

namespace lantern::net {
namespace {

void TeamStreamReadAndWrite(benchmark::State& state) {
  const std::string stream = ReadFile(LANTERN_SOURCE_DIR "/tests/net/streams/two-fighters.bin");
  for (auto _ : state) benchmark::DoNotOptimize(Object2Bytes(Bytes2Object(stream)));
}
BENCHMARK(TeamStreamReadAndWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lantern::net
