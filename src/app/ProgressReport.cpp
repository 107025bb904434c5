/*
 * Pairs the asset files on disk with the assets loaded in memory to list the progress counters,
 * then turns that list into text. Collecting and formatting are separate steps joined by
 * ProgressScan, which also carries the folder and file count needed to explain an empty result.
 */
#include "app/ProgressReport.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "core/Progress.h"
#include "platform/data/Resources.h"

namespace app {

ProgressScan CollectProgress(engine::Resources& resources) {
    ProgressScan scan;
    const std::filesystem::path folder = resources.root() / "assets";
    scan.folder = folder.generic_string();
    std::error_code ec;
    // With an error code passed in, a failed check gives false instead of throwing, and
    // folderFound stays false.
    if (!std::filesystem::is_directory(folder, ec)) return scan;
    scan.folderFound = true;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Counted before the file is read, so the total includes damaged files and assets that are
        // not counters.
        ++scan.assetFiles;
        // The asset name is the path below the folder, without extension and with forward slashes:
        // assets/Production/CoffinsMade.json gives Production/CoffinsMade.
        std::string name = std::filesystem::relative(entry.path(), folder, ec).replace_extension().generic_string();
        ProgressLine line;
        line.name = name;
        try {
            const engine::DataFile* file = resources.Read("assets/" + name + ".json");
            if (!file || !file->json().is_object()) continue;
            const auto& json = file->json();
            line.type = json.value("type", "");
            if (auto fields = json.find("fields"); fields != json.end() && fields->is_object())
                line.saveKey = fields->value("_saveKey", "");
        } catch (const std::exception&) {
            continue; // a damaged file is the loader's to report
        }
        engine::Asset* asset = resources.FindLoadedAsset(name);
        // Casting null gives null, so the two tests below separate the cases: a loaded asset is
        // judged by its class, an unloaded one by the type text in its file.
        auto* progress = dynamic_cast<Progress*>(asset);
        if (asset && !progress) continue;
        if (!asset && line.type.find("Progress") == std::string::npos) continue;
        if (progress) line.current = progress->CurrentProgress();
        scan.lines.push_back(std::move(line));
    }
    // Directory iteration has no fixed order; sorting keeps reports comparable.
    std::sort(scan.lines.begin(), scan.lines.end(),
              [](const ProgressLine& a, const ProgressLine& b) { return a.name < b.name; });
    return scan;
}

std::string FormatProgress(const ProgressScan& scan) {
    if (!scan.folderFound) return "progress: no assets folder at " + scan.folder + "\n";
    if (scan.lines.empty())
        return "progress: no counters yet: none of the " + std::to_string(scan.assetFiles) + " data assets in " +
               scan.folder + " is an IntProgress or ListProgress (the level names none so far)\n";
    std::string out;
    for (const ProgressLine& l : scan.lines) {
        out += "progress: " + l.name + " (" + l.type + ") key '" + l.saveKey + "' = ";
        out += l.current ? std::to_string(*l.current) : std::string("not loaded");
        out += '\n';
    }
    return out;
}

} // namespace app
