#pragma once
// Inside the loader: turns scene and template files into held (unwoken) object trees, in as many
// slices as the caller likes, then binds the references and wakes everything together.
//
//   SceneBuilder b(resources, scene);
//   b.AddScene(file);              // or AddTemplate(file, parent)
//   while (!b.Build(64)) {}        // objects per slice; 0 = all
//   b.BindReferences();            // second pass: every object exists, forward references work
//   b.Release();                   // wake: depth-first, parents first, components in file order
//
// On a DataError the caller calls Abort(), which destroys at once what was built; nothing built
// ever woke, so no hooks run.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/FieldLoader.h"
#include "platform/scene/Ref.h"

namespace engine {

class DataFile;
class Resources;
class Scene;
class SceneObject;
class TemplateFile;

class SceneBuilder {
public:
    SceneBuilder(Resources& resources, Scene& scene);
    ~SceneBuilder(); // aborts unless released
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    // Every root object of a scene file: {"objects": [...]}.
    void AddScene(const DataFile& file);
    // One copy of a template as a child of `parent` (a root when null).
    void AddTemplate(const TemplateFile& file, SceneObject* parent);

    // Builds up to `budget` more objects (0: all of them); true once every object exists.
    bool Build(size_t budget = 0);
    void BindReferences();
    void Release();
    void Abort();

    size_t built() const { return _built; }
    // Objects the files describe (template copies included), known up front for progress bars.
    size_t total() const { return _total; }
    // The top objects made (the scene's roots, or the one template copy).
    const std::vector<SceneObject*>& roots() const { return _roots; }

private:
    struct Instance; // a template placed by a file, waiting for its overrides
    // An object of a placed template's copy, as that placement sees it (for what it adds).
    struct InCopy {
        Instance* instance = nullptr;
        std::string path; // relative to the copy's root: "" for the root, "Model/Body"
    };
    struct Work {
        const nlohmann::json* node = nullptr; // null: finish `instance`
        SceneObject* parent = nullptr;
        Scope* scope = nullptr;
        std::string name; // the object's name
        std::string path; // its path in its file, for messages
        bool top = false; // held and listed in roots()
        Scope* rootOf = nullptr; // registers the object as a root of this scope...
        std::string rootName;    // ...by this name
        // A placed template's root is also a root of each placing file (a template built on another
        // is placed by its own file, which is placed by another...), innermost first.
        std::vector<std::pair<Scope*, std::string>> alsoRootOf;
        std::vector<Instance*> placements; // the placements whose copy's root this object is, innermost first
        std::vector<InCopy> inCopies;      // the copies with additions this object belongs to
        Instance* instance = nullptr;      // with a null node: the placement to finish
    };
    struct Instance {
        const nlohmann::json* placement = nullptr;
        Scope* outer = nullptr;
        std::string outerPath;
        SceneObject* root = nullptr;
        std::vector<bool> added; // which of the placement's "add" entries found their object
    };
    // An entry of a placement's "add" that applies to the object being made.
    struct Addition {
        const nlohmann::json* entry = nullptr;
        Instance* instance = nullptr;
        size_t index = 0; // in the placement's "add"
        std::string path; // the object, relative to the copy's root
    };

    void Step(Work& w);
    void Expand(Work& w);
    void Finish(Instance& instance);
    void ApplyObject(const nlohmann::json& node, SceneObject& obj, const Scope& scope, const std::string& path,
                     bool placement);
    void AddComponents(const nlohmann::json& node, SceneObject& obj, Scope& scope, const std::string& path,
                       const std::vector<Addition>& additions);
    void AddComponentList(const nlohmann::json& list, size_t from, size_t end, SceneObject& obj, const Scope& scope,
                          const std::string& path);
    void PushChildren(const Work& w, SceneObject* obj, const std::vector<Addition>& additions);
    std::vector<Addition> AdditionsFor(const Work& w);
    template <class Named>
    static std::vector<std::vector<const Addition*>> Placed(const std::vector<Addition>& additions, const char* key,
                                                            const nlohmann::json& list, Named named,
                                                            const std::function<void(const Addition&, const std::string&)>& fail);
    void CheckAdditions(const Instance& instance, const nlohmann::json& list);
    static std::string AddedPath(const std::string& outerPath, const std::string& path);
    std::string NodeName(const nlohmann::json& node, int depth = 0);
    void Bind(PendingRef& ref);
    size_t Count(const nlohmann::json& node, int depth);
    Scope& NewScope(std::string file, std::string context, std::string templateName, const Scope* outer);
    [[noreturn]] void Fail(const Scope& scope, const std::string& path, const std::string& problem) const;

    Resources& _resources;
    Scene& _scene;
    std::deque<Scope> _scopes;       // stable addresses: references and work items point at them
    std::deque<Instance> _instances; // likewise
    std::vector<Work> _work;         // a stack: depth-first, children pushed in reverse
    std::vector<PendingRef> _refs;
    std::vector<SceneObject*> _roots;
    std::vector<Ref<SceneObject>> _rootRefs; // the same, to notice objects destroyed while loading
    size_t _built = 0;
    size_t _total = 0;
    bool _done = false;
};

} // namespace engine
