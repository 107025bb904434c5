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

struct ProgressScan {
    std::string folder;             // the assets folder looked at
    bool folderFound = false;
    int assetFiles = 0;             // data assets of any kind found there
    std::vector<ProgressLine> lines; // the counters among them, by name
};

ProgressScan CollectProgress(engine::Resources& resources);
// One line per counter, for stdout; when there are none, one line that says what was looked at,
// so "none" is never mistaken for "not found".
std::string FormatProgress(const ProgressScan& scan);

} // namespace app
