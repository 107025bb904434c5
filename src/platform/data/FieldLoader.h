#pragma once
// Inside the loader: reading one component's (or asset's) fields from JSON, and the references it
// records for the second pass. Not for game code.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Fields.h"

namespace engine {

class Resources;
class Scene;

// The objects one file made, by the names the file gives them: what "@Path" in that file means.
// A template placed in a scene is its own scope, so references inside it stay inside each copy.
struct Scope {
    std::string file;         // "data/templates/Stations/Grave.json"
    std::string context;      // " (placed at data/levels/Brindleyard.json: Graveyard/Grave1)", for messages
    std::string templateName; // empty for a scene
    const Scope* outer = nullptr;
    std::vector<std::pair<std::string, SceneObject*>> roots;
};

// Where fields are being read, for messages.
struct FieldSite {
    std::string file;
    std::string objectPath;
    std::string context;
    std::string typeName; // the component or asset type whose fields these are
};

struct PendingRef {
    RefBinding binding;
    std::string text; // as written: "@Shop/Tree:Producer"
    std::string path; // "Shop/Tree"
    std::string type; // "Producer"; empty for "@Shop/Tree"
    const Scope* scope = nullptr;
    const Object* owner = nullptr; // component whose field this is
    std::string field;             // its top-level field, so an override can replace what it recorded
    std::string fieldPath;         // "_rules[2]._target"
    FieldSite site;
    std::vector<std::pair<std::string, std::function<bool(const Object*)>>> requirements;
};

class FieldLoader final : public Fields {
public:
    // `refs` null: the fields cannot hold scene references (data assets). `scene` is where
    // templates named by the fields are test-built; null skips that check.
    FieldLoader(Resources& resources, Scene* scene, FieldSite site, std::vector<PendingRef>* refs,
                const Scope* scope);

    // Reads `fields` (a JSON object; null reads as {}) into `target` through `reflect`. With
    // `replacing`, a field read again drops the references it recorded before (template overrides).
    void Load(const nlohmann::json* fields, Object& target, void (*reflect)(Object&, Fields&), bool replacing = false);

    [[noreturn]] void Fail(const std::string& problem) const;

protected:
    bool BeginField(std::string_view name) override;
    void EndField() override;
    bool IsNull() override;
    size_t BeginList() override;
    void BeginElement(size_t index) override;
    void EndElement() override;
    void BeginRecord() override;
    void EndRecord() override;
    void Read(bool& value) override;
    void Read(int32_t& value) override;
    void Read(float& value) override;
    void Read(std::string& value) override;
    void Read(glm::vec2& value) override;
    void Read(glm::vec3& value) override;
    void Read(glm::vec4& value) override;
    void Read(glm::quat& value) override;
    int32_t ReadEnum(const std::type_info& type, std::span<const EnumEntry> names) override;
    void ReadRef(const RefBinding& binding) override;
    Asset* ReadAsset(const std::type_info& type, bool (*accepts)(Asset*)) override;
    const TemplateFile* ReadTemplate(const std::type_info& type, bool (*accepts)(Component*)) override;
    size_t ReferenceCount() const override;
    void AddRequirement(size_t first, size_t end, std::string typeName,
                        std::function<bool(const Object*)> check) override;
    [[noreturn]] void Refuse(const std::string& problem) override { Fail(problem); }

private:
    struct Frame {
        const nlohmann::json* value;
        std::string_view name; // field name; empty for list elements and the top
        long index = -1;       // list element index
        bool record = false;
        std::vector<std::string> seen; // fields of a record that Reflect listed
    };

    const nlohmann::json& Current() const { return *_stack.back().value; }
    std::string FieldPath() const;
    // " (used by <file>: <object>: field '<name>')": added to errors raised by the files a field names.
    std::string UsedBy() const;
    template <int N> void ReadVector(glm::vec<N, float, glm::defaultp>& out, const char* shape);
    std::string Prefixed(std::string_view prefix, const char* what); // the text after "asset:" / "template:"

    Resources& _resources;
    Scene* _scene;
    FieldSite _site;
    std::vector<PendingRef>* _refs;
    const Scope* _scope;
    const Object* _owner = nullptr;
    bool _replacing = false;
    std::vector<Frame> _stack;
};

// "\"ten\"", "[1,2]", cut short when long: how messages show a value that was not what they wanted.
std::string Shown(const nlohmann::json& value);

} // namespace engine
