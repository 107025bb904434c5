/*
 * Turns names under one data folder into parsed files, template handles, shared assets and layer
 * indices, keeping each result in a map or list owned by the instance. Templates, assets and the
 * layer list all go through Read, which turns a path into a kept DataFile or throws a DataError
 * carrying the file's label. A TemplateFile points into that kept file, while an asset is built
 * from it by the type registry and a FieldLoader. Results are stored only once they succeed,
 * except that an asset is listed while its fields are still being read and taken out again if they
 * fail.
 */
#include "platform/data/Resources.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/base/Errors.h"
#include "platform/base/JsonNesting.h"
#include "platform/base/WorldContext.h"
#include "platform/data/FieldLoader.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {
// Names are paths under one folder of the data root; nothing may climb out of it.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // Uses <= so that the empty part after a trailing slash is seen too: "Boot/" has length 5, the
    // second round starts at 5, finds "" and rejects the name.
    while (start <= name.size()) {
        const size_t slash = name.find('/', start);
        const std::string_view part = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// " (Permission denied)" after a failed file operation, when the system said why.
std::string SystemReason() {
    if (errno == 0) return {};
    return " (" + std::error_code(errno, std::generic_category()).message() + ")";
}
} // namespace

Resources::Resources(std::filesystem::path root) : _root(std::move(root)) { SetCurrent(this); }

Resources::~Resources() { WorldContext::Uninstall(this); }

Resources* Resources::Current() { return WorldContext::Current().InstalledOrOuter<Resources>(); }
void Resources::SetCurrent(Resources* resources) { WorldContext::Current().Install(resources); }

Resources& Resources::Get() {
    Resources* current = Current();
    if (!current) throw InvalidOperationException("No Resources: the app (or the test) sets up the data folder first");
    return *current;
}

std::filesystem::path Resources::FindRoot(const std::filesystem::path& exeDir, const std::filesystem::path& fallback) {
    std::error_code ec;
    const std::filesystem::path installed = exeDir / "data";
    // Looks for the levels folder inside, so a data folder without one does not count as
    // installed. With the error code overload, a failed check answers false and leads to the
    // fallback instead of throwing.
    if (std::filesystem::is_directory(installed / "levels", ec)) return installed;
    return fallback;
}

std::string Resources::Label(std::string_view relative) const {
    std::filesystem::path name = _root.filename();
    // For "game/data/" filename() is empty, and the parent path "game/data" gives "data", so
    // labels read the same with or without the slash.
    if (name.empty()) name = _root.parent_path().filename(); // a root given with a trailing slash
    return (name / std::filesystem::path(relative)).generic_string();
}

const DataFile* Resources::Read(std::string_view relative) {
    const std::string key(relative);
    // Only parsed files are kept. A missing or bad file is looked up on disk again at the next
    // call.
    if (auto it = _files.find(key); it != _files.end()) return it->second.get();
    const std::filesystem::path path = _root / key;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return nullptr;
    if (std::filesystem::is_directory(status)) throw DataError(Label(key), "", "", "is a folder, not a data file");
    // SystemReason reads errno after a failure, so a value left by some earlier call must not be
    // there to be reported as the cause.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(Label(key), "", "", "cannot be opened" + SystemReason());
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) throw DataError(Label(key), "", "", "cannot be read" + SystemReason());
    const std::string content = text.str();
    // Parsing has no depth limit, but copying, comparing and printing a parsed value recurse.
    if (JsonNestingDepth(content) > kMaxDataDepth)
        throw DataError(Label(key), "", "", "nests lists and objects more than " + std::to_string(kMaxDataDepth) +
                                                " levels deep");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(content, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error or a number too large for any type (1e309). nlohmann's text starts with its
        // own error id; the rest, with the line and column, is what an editor needs.
        std::string what = e.what();
        if (const size_t at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        throw DataError(Label(key), "", "", "not valid JSON: " + what);
    }
    auto& slot = _files[key];
    // The map holds pointers, so a DataFile stays at its address when the map grows. Template
    // files and callers rely on that.
    slot = std::make_unique<DataFile>(Label(key), std::move(json));
    return slot.get();
}

const TemplateFile* Resources::FindTemplate(std::string_view name) {
    const std::string key(name);
    if (auto it = _templates.find(key); it != _templates.end()) return it->second.get();
    // A name that fails the check gets the same null as a missing file. Names found in the map
    // above have already passed it.
    if (!IsSafeName(name)) return nullptr;
    const DataFile* file = Read("templates/" + key + ".json");
    if (!file) return nullptr;
    auto& slot = _templates[key];
    slot = std::make_unique<TemplateFile>(*this, key, *file);
    return slot.get();
}

const TemplateFile& Resources::CheckedTemplate(std::string_view name, const std::type_info& type,
                                               bool (*accepts)(Component*)) {
    const std::string label = Label("templates/" + std::string(name) + ".json");
    const TemplateFile* file = FindTemplate(name);
    if (!file) throw DataError(label, "", "", "no such template");
    Scene* scene = Scene::Current();
    // The check builds the template in a scene, so with no current scene only the file's presence
    // and its JSON have been tested by now.
    if (scene && !CheckTemplate(*file, type, accepts, *scene))
        throw DataError(label, "", "", "the template's root has no " + _components.NameOf(type));
    return *file;
}

Asset* Resources::FindLoadedAsset(std::string_view name) const {
    auto it = _loadedAssets.find(std::string(name));
    return it == _loadedAssets.end() ? nullptr : it->second.get();
}

Asset& Resources::LoadAsset(std::string_view name) {
    // This may return an asset whose fields are still being read, when a load further up the call
    // stack started it.
    if (Asset* loaded = FindLoadedAsset(name)) return *loaded;
    const std::string relative = "assets/" + std::string(name) + ".json";
    const std::string label = Label(relative);
    // An unsafe name never reaches the disk and is reported as a missing asset.
    const DataFile* file = IsSafeName(name) ? Read(relative) : nullptr;
    if (!file) throw DataError(label, "", "", "no such asset");
    const nlohmann::json& doc = file->json();
    if (!doc.is_object()) throw DataError(label, "", "", "an asset file is {\"type\": ..., \"fields\": {...}}, got " + Shown(doc));
    // Strict about keys, so a misspelt "feilds" is an error instead of an asset that silently
    // keeps its defaults.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "type" && it.key() != "fields")
            throw DataError(label, "", "", "unknown key '" + it.key() + "' (an asset file has type, fields)");
    auto type = doc.find("type");
    if (type == doc.end() || !type->is_string()) throw DataError(label, "", "type", "expected the asset's type name");
    const AssetRegistry::Entry* entry = _assets.Find(type->get<std::string>());
    if (!entry) throw DataError(label, "", "type", "unknown asset type '" + type->get<std::string>() + "'");
    if (!entry->create) throw DataError(label, "", "type", "asset type '" + entry->name + "' is abstract");
    // Stays null when the file has no "fields". The loader reads that as {}, so the asset keeps
    // what its constructor set.
    const nlohmann::json* fields = nullptr;
    if (auto f = doc.find("fields"); f != doc.end()) {
        if (!f->is_object()) throw DataError(label, "", "fields", "expected an object, got " + Shown(*f));
        fields = &*f;
    }

    // Listed before its fields are read, so assets that name each other find one another.
    std::unique_ptr<Asset> made(entry->create());
    made->SetName(std::string(name));
    // Taken before the pointer moves into the map. The asset itself does not move, so the
    // reference stays good throughout.
    Asset& asset = *made;
    const std::string key(name);
    _loadedAssets.emplace(key, std::move(made));
    try {
        // The null reference list and scope mean that an asset's fields cannot hold references to
        // scene objects.
        FieldLoader loader(*this, Scene::Current(), FieldSite{label, "", "", entry->name}, nullptr, nullptr);
        loader.Load(fields, asset, entry->reflect);
    } catch (...) {
        // Looked up afresh because nested loads may have added to the map and invalidated earlier
        // iterators. Ownership moves out before the erase, which would otherwise destroy the
        // asset. With the entry gone, the next request builds a new one.
        auto it = _loadedAssets.find(key);
        _brokenAssets.push_back(std::move(it->second));
        _loadedAssets.erase(it);
        throw;
    }
    // Runs after the fields are set and outside the try, so trouble in OnEnable does not unlist
    // the asset. Assets first loaded by those fields have had their own OnEnable by now.
    errors::Guard("asset '" + key + "' (" + entry->name + ") in OnEnable", [&] { asset.OnEnable(); });
    return asset;
}

int Resources::LayerIndex(std::string_view name) {
    if (!_layersRead) {
        _layersRead = true;
        if (const DataFile* settings = Read("levels/ProjectSettings.json")) {
            auto layers = settings->json().find("layers");
            if (layers == settings->json().end() || !layers->is_array())
                throw DataError(settings->label(), "", "layers", "expected a list of layer names");
            for (const auto& l : *layers) {
                if (!l.is_string()) throw DataError(settings->label(), "", "layers", "expected names, got " + Shown(l));
                _layers.push_back(l.get<std::string>());
            }
        }
        // Covers an empty "layers" list as well as a missing settings file.
        if (_layers.empty()) _layers.push_back("Default");
    }
    // An unnamed entry keeps its position but never matches: with ["Default", "", "Water"],
    // "Water" is 2 and "" gives -1. Of two equal names the first wins.
    for (size_t i = 0; i < _layers.size(); ++i)
        if (!_layers[i].empty() && _layers[i] == name) return static_cast<int>(i);
    return -1;
}

} // namespace engine
