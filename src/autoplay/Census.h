#pragma once
// A developer's window into a game the bot plays (BRIND_AUTOPLAY_TRACE): one line now and then with
// every customer (its state, where it stands, what it carries), every grave, desk, the furnace and
// the urn shelf, so that a stall the bot runs into can be read off the trace.

#include <cstdio>

namespace engine {
class Scene;
}

namespace autoplay {

struct Sight;

void WriteCensus(std::FILE* out, const Sight& sight, engine::Scene& scene, double now);

} // namespace autoplay
