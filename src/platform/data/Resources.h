#pragma once
// The data folder of one run and everything read from it: parsed files, templates, data assets,
// the layer names, and the type registries that turn data into objects.
//
//   data/levels/<Scene>.json         scene files (SceneLoader)
//   data/levels/ProjectSettings.json layer names (and the physics collision matrix)
//   data/templates/<Name>.json       template files: "Boot/LoadingSceneScreen"
//   data/assets/<Name>.json          data assets: {"type": "IntProgress", "fields": {...}}
//
// Each file is parsed once per run and kept; each asset is made once, shared by pointer, and lives
// as long as the Resources (which therefore outlive the world whose components point at them).
// Game code reaches the current instance through Resources::Get(); the newest one made is current.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Asset.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataError.h"
#include "platform/data/Template.h"

namespace engine {

class Resources;
class Scene;

// One parsed JSON file.
class DataFile {
public:
    DataFile(std::string label, nlohmann::json json) : _label(std::move(label)), _json(std::move(json)) {}
    // How errors name it: "data/levels/Boot.json".
    const std::string& label() const { return _label; }
    const nlohmann::json& json() const { return _json; }

private:
    std::string _label;
    nlohmann::json _json;
};

// One template file: an object tree that Instantiate copies.
class TemplateFile {
public:
    TemplateFile(Resources& resources, std::string name, const DataFile& file)
        : _resources(&resources), _name(std::move(name)), _file(&file) {}
    Resources& resources() const { return *_resources; }
    const std::string& name() const { return _name; }
    const std::string& label() const { return _file->label(); }
    const nlohmann::json& root() const { return _file->json(); }

private:
    friend bool CheckTemplate(const TemplateFile&, const std::type_info&, bool (*)(Component*), Scene&);
    enum class Check { None, Running, Passed };

    Resources* _resources;
    std::string _name;
    const DataFile* _file;
    mutable Check _check = Check::None;
    mutable std::map<std::type_index, bool> _rootHas; // root component types asked for, and the answers
};

// Builds `file` once, held and unwoken, and destroys it again: proves that it loads (its fields,
// references, assets and nested templates) and answers whether its root has a component `accepts`
// takes (null: any root will do). The answers are kept. Throws the DataError that building raised.
bool CheckTemplate(const TemplateFile& file, const std::type_info& type, bool (*accepts)(Component*), Scene& scene);

class Resources {
public:
    explicit Resources(std::filesystem::path root);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // Made current in the current world on construction. The data folder is read-only, so a world
    // without one of its own reads the one below it (the app's, a test's made before its world).
    static Resources* Current();
    static void SetCurrent(Resources* resources);
    // The current instance; InvalidOperationException when there is none.
    static Resources& Get();

    // The data folder of an installed game (`<exeDir>/data`) when there is one, else `fallback`
    // (the source tree's data folder, baked in at build time).
    static std::filesystem::path FindRoot(const std::filesystem::path& exeDir, const std::filesystem::path& fallback);

    const std::filesystem::path& root() const { return _root; }
    ComponentRegistry& components() { return _components; }
    AssetRegistry& assets() { return _assets; }

    // How errors name a file under the root: "data/levels/Boot.json".
    std::string Label(std::string_view relative) const;

    // Data files nest lists and objects at most this deep; the real level needs about ten.
    static constexpr size_t kMaxDataDepth = 256;

    // The parsed file under the root, read once per run; null when it does not exist. DataError,
    // naming the file, when it is a folder, cannot be read, is nested deeper than kMaxDataDepth or
    // is not JSON (a number beyond any type, 1e309, included). Comments (// and /* */) are allowed.
    const DataFile* Read(std::string_view relative);

    // Template data/templates/<name>.json; null when there is no such file.
    const TemplateFile* FindTemplate(std::string_view name);
    // A checked handle (see CheckTemplate): DataError when the file is missing or bad, or when its
    // root has no T.
    template <class T> Template<T> LoadTemplate(std::string_view name);

    // Asset data/assets/<name>.json, made on first use (fields set, then OnEnable once). DataError
    // when it is missing, bad, or not a T.
    Asset& LoadAsset(std::string_view name);
    template <class T> T& LoadAsset(std::string_view name);
    // The asset if it has been loaded this run.
    Asset* FindLoadedAsset(std::string_view name) const;

    // Index of a named layer, from the "layers" list of levels/ProjectSettings.json (index =
    // position); -1 when there is no such layer. Without the file only "Default" (0) is known.
    int LayerIndex(std::string_view name);

private:
    const TemplateFile& CheckedTemplate(std::string_view name, const std::type_info& type, bool (*accepts)(Component*));

    std::filesystem::path _root;
    ComponentRegistry _components;
    AssetRegistry _assets;
    std::unordered_map<std::string, std::unique_ptr<DataFile>> _files;
    std::unordered_map<std::string, std::unique_ptr<TemplateFile>> _templates;
    std::unordered_map<std::string, std::unique_ptr<Asset>> _loadedAssets;
    // Assets that failed half-way: kept alive, since an asset they loaded may point back at them.
    std::vector<std::unique_ptr<Asset>> _brokenAssets;
    std::vector<std::string> _layers;
    bool _layersRead = false;
};

template <class T> Template<T> Resources::LoadTemplate(std::string_view name) {
    if constexpr (std::is_base_of_v<T, SceneObject>)
        return Template<T>(&CheckedTemplate(name, typeid(T), nullptr));
    else
        return Template<T>(
            &CheckedTemplate(name, typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
}

template <class T> T& Resources::LoadAsset(std::string_view name) {
    Asset& asset = LoadAsset(name);
    if (T* typed = dynamic_cast<T*>(&asset)) return *typed;
    throw DataError(Label("assets/" + std::string(name) + ".json"), "", "",
                    "is a " + _assets.NameOf(typeid(asset)) + ", expected a " + _assets.NameOf(typeid(T)));
}

} // namespace engine
