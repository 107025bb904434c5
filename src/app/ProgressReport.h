#pragma once
// The progress counters (IntProgress, ListProgress, ...) the running game has loaded: what the
// developer panel prints.
//
// Resources keeps no list of its assets, so the data folder's assets/ is scanned for file names
// and each name is looked up with Resources::FindLoadedAsset; counters named by data that has not
// been loaded yet are listed as such. The save key comes from the asset's file, since Progress
// keeps it to itself.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace app {

struct ProgressLine {
    std::string name;    // asset name: "Production/CoffinsMade"
    std::string type;    // "IntProgress"
    std::string saveKey; // "" when the file gives none
    std::optional<int32_t> current; // none: not loaded in this run
};

std::vector<ProgressLine> CollectProgress(engine::Resources& resources);
// One line per counter, for stdout.
std::string FormatProgress(const std::vector<ProgressLine>& lines);

} // namespace app
