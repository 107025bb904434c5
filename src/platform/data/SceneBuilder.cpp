/*
 * Turns parsed scene and template JSON into scene objects by working through an explicit stack.
 * AddScene and AddTemplate push root nodes. Build pops items one by one, and Step creates an
 * object, passes a placed template to Expand, or runs Finish for an item without a node. Scopes
 * tie each object to its file's error text and to the root names that references there may use;
 * references gathered in _refs wait for BindReferences. The order is add, Build until it returns
 * true, BindReferences, Release; after a DataError, Abort replaces the remaining steps.
 */
#include "platform/data/SceneBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/data/Resources.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// Used when a node has neither a string name nor a template to borrow one from.
constexpr const char* kDefaultName = "New Game Object";
constexpr int kMaxNesting = 16; // templates placed inside templates; deeper is surely a mistake

// Step rejects any other key, so a misspelt one stops the load instead of being ignored. A new
// object key must be listed here as well as read.
constexpr std::array<std::string_view, 9> kObjectKeys{"name",     "layer",    "tag",        "active",  "position",
                                                      "rotation", "scale",    "components", "children"};
// "layer" and "tag" are absent because a placement cannot change them; ApplyObject skips both for
// placements.
constexpr std::array<std::string_view, 8> kPlacementKeys{"template", "name",   "position",  "rotation",
                                                         "scale",    "active", "overrides", "add"};
constexpr std::array<std::string_view, 3> kComponentKeys{"type", "enabled", "fields"};

// Builds the list shown in unknown-key errors from the same array the check uses, so the two
// cannot drift apart: kComponentKeys gives "type, enabled, fields".
template <size_t N> std::string KeyList(const std::array<std::string_view, N>& keys) {
    std::string out;
    for (std::string_view k : keys) out += (out.empty() ? "" : ", ") + std::string(k);
    return out;
}

// "Stations/Grave" gives "Grave"; a path without a slash comes back whole.
std::string LastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// The scene must outlive the builder, whose destructor may still destroy objects in it.
SceneBuilder::SceneBuilder(Resources& resources, Scene& scene) : _resources(resources), _scene(scene) {}

// Covers an exception that unwinds past the caller. Release and Abort both set _done, so after
// either one this does nothing.
SceneBuilder::~SceneBuilder() {
    if (!_done) Abort();
}

// `outer` is the scope of the file that places this one, null for a file loaded directly. Expand
// follows that chain to find cycles and measure nesting. The returned reference stays valid as
// more scopes are added, since growing a deque at its end moves no elements.
Scope& SceneBuilder::NewScope(std::string file, std::string context, std::string templateName, const Scope* outer) {
    Scope& s = _scopes.emplace_back();
    s.file = std::move(file);
    s.context = std::move(context);
    s.templateName = std::move(templateName);
    s.outer = outer;
    return s;
}

// For faults of an object as a whole, hence the empty key; faults of one key throw DataError
// directly with its name. Callers rely on this not returning and go on to use the value they just
// checked.
void SceneBuilder::Fail(const Scope& scope, const std::string& path, const std::string& problem) const {
    throw DataError(scope.file, path, "", problem, scope.context);
}

// Recursion is bounded: files nest at most Resources::kMaxDataDepth deep and templates kMaxNesting.
size_t SceneBuilder::Count(const nlohmann::json& node, int depth) {
    // Malformed nodes count as one and raise nothing here; the fault is reported when Step reaches
    // the node. `depth` grows on entering a template, not on going down to children.
    if (!node.is_object() || depth > kMaxNesting) return 1;
    if (auto t = node.find("template"); t != node.end()) {
        const TemplateFile* file = t->is_string() ? _resources.FindTemplate(t->get<std::string>()) : nullptr;
        if (!file || !file->root().is_object()) return 1;
        // The placement adds nothing of its own, because it becomes the template's root. A
        // template with a root and two children counts 3, and an "add" entry bringing one child
        // makes it 4.
        size_t n = Count(file->root(), depth + 1);
        if (auto add = node.find("add"); add != node.end() && add->is_array())
            for (const auto& entry : *add)
                if (auto c = entry.is_object() ? entry.find("children") : entry.end(); c != entry.end() && c->is_array())
                    for (const auto& child : *c) n += Count(child, depth);
        return n;
    }
    // One for the object itself, then its subtree.
    size_t n = 1;
    if (auto c = node.find("children"); c != node.end() && c->is_array())
        for (const auto& child : *c) n += Count(child, depth);
    return n;
}

// The name an object gets: its "name", else (for a placed template) the template root's name, which
// for a template built on another may come from that one.
std::string SceneBuilder::NodeName(const nlohmann::json& node, int depth) {
    // Never throws for bad data: a name that is not a string is passed over here and rejected
    // later by Step or Expand.
    if (!node.is_object()) return kDefaultName;
    if (auto n = node.find("name"); n != node.end() && n->is_string()) return n->get<std::string>();
    if (auto t = node.find("template"); t != node.end() && t->is_string()) {
        const TemplateFile* file = _resources.FindTemplate(t->get<std::string>());
        if (file && file->root().is_object()) {
            const nlohmann::json& root = file->root();
            if (auto n = root.find("name"); n != root.end() && n->is_string()) return n->get<std::string>();
            // The depth limit ends the recursion for templates that are built on each other in a
            // circle; at the limit the name falls back to the last path segment.
            if (root.contains("template") && depth < kMaxNesting) return NodeName(root, depth + 1);
        }
        // Also reached when the template does not exist, which Expand reports later. {"template":
        // "Stations/Grave"} with a nameless plain root is called "Grave".
        return LastSegment(t->get<std::string>());
    }
    return kDefaultName;
}

void SceneBuilder::AddScene(const DataFile& file) {
    Scope& scope = NewScope(file.label(), "", "", nullptr);
    const nlohmann::json& doc = file.json();
    if (!doc.is_object()) Fail(scope, "", "a scene file is an object {\"objects\": [...]}, got " + Shown(doc));
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") Fail(scope, "", "unknown key '" + it.key() + "' (a scene file has \"objects\")");
    auto objects = doc.find("objects");
    // A scene without "objects" is valid and empty: nothing is queued, and Build returns true at
    // once.
    if (objects == doc.end()) return;
    if (!objects->is_array()) Fail(scope, "", "\"objects\" must be a list, got " + Shown(*objects));
    // Pushed last to first, so the first object in the file is popped and built first. Testing
    // before the decrement keeps the unsigned index from wrapping on an empty list.
    for (size_t i = objects->size(); i-- > 0;) {
        const nlohmann::json& node = (*objects)[i];
        Work w;
        // Points into the parsed document, which must therefore stay alive and unchanged until
        // Build has finished.
        w.node = &node;
        w.scope = &scope;
        w.name = NodeName(node);
        w.path = w.name;
        w.top = true;
        // Makes the object reachable for references in this file, whose paths start at a root's
        // name.
        w.rootOf = &scope;
        w.rootName = w.name;
        _work.push_back(std::move(w));
        _total += Count(node, 0);
    }
}

void SceneBuilder::AddTemplate(const TemplateFile& file, SceneObject* parent) {
    // The scope carries the template's name, so a placement of the same template further down is
    // recognised as a cycle.
    Scope& scope = NewScope(file.label(), "", file.name(), nullptr);
    const nlohmann::json& root = file.root();
    if (!root.is_object()) Fail(scope, "", "a template file is one object {...}, got " + Shown(root));
    Work w;
    w.node = &root;
    w.parent = parent;
    w.scope = &scope;
    w.name = NodeName(root);
    w.path = w.name;
    // Held and listed in roots() even when `parent` is given and the object is no root of the
    // scene.
    w.top = true;
    w.rootOf = &scope;
    w.rootName = w.name;
    _work.push_back(std::move(w));
    _total += Count(root, 0);
}

// The budget counts created objects; expanding placements and applying overrides are free. A slice
// can thus end with just overrides left, and Build returns false although the last object exists.
// A budget of 0 runs until the stack is empty.
bool SceneBuilder::Build(size_t budget) {
    size_t made = 0;
    while (!_work.empty() && (budget == 0 || made < budget)) {
        // Moved out before Step runs, because Step pushes onto the same vector and a reference to
        // its last element could dangle.
        Work w = std::move(_work.back());
        _work.pop_back();
        const bool makesObject = w.node && !w.node->contains("template");
        Step(w);
        if (makesObject) ++made;
    }
    return _work.empty();
}

void SceneBuilder::Step(Work& w) {
    // The finishing item lies beneath its template's root on the stack, so it comes up once that
    // whole copy has been built.
    if (!w.node) {
        Finish(*w.instance);
        return;
    }
    const nlohmann::json& node = *w.node;
    if (!node.is_object()) Fail(*w.scope, w.path, "an object is {\"name\": ..., ...}, got " + Shown(node));
    // Decided before the key check below, since a placement allows a different set of keys.
    if (node.contains("template")) {
        Expand(w);
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end())
            Fail(*w.scope, w.path, "unknown key '" + it.key() + "' (an object has " + KeyList(kObjectKeys) + ")");
    // NodeName ignored a name of the wrong type, so it has to be refused here, before an object is
    // created under the fallback name.
    if (auto n = node.find("name"); n != node.end() && !n->is_string())
        throw DataError(w.scope->file, w.path, "name", "expected a string, got " + Shown(*n), w.scope->context);

    SceneObject* obj = _scene.CreateObject(w.name, w.parent);
    if (w.top) {
        // Held before any component is added, so that nothing wakes until Release.
        obj->HoldActivation();
        _roots.push_back(obj);
        _rootRefs.emplace_back(obj);
    }
    ++_built;
    // The name registered can differ from the object's own. If a template with root "Grave" is
    // placed as "Grave2", the object is called "Grave2" and the scene file refers to it so, while
    // references inside the template still start at "Grave".
    if (w.rootOf) w.rootOf->roots.emplace_back(w.rootName, obj);
    for (const auto& [scope, name] : w.alsoRootOf) scope->roots.emplace_back(name, obj);
    // Finish looks up override targets from this root, so each placement must have it before its
    // finishing item is popped.
    for (Instance* placement : w.placements) placement->root = obj;

    ApplyObject(node, *obj, *w.scope, w.path, false);
    // After the template's own values, placements are applied from innermost to outermost, so the
    // outermost wins: scale 1 in the template, 2 in a template built on it and 3 in the scene ends
    // as 3. Each uses its own scope, so an error names the file that holds the bad value.
    for (Instance* p : w.placements) ApplyObject(*p->placement, *obj, *p->outer, p->outerPath, true);
    const std::vector<Addition> additions = AdditionsFor(w);
    AddComponents(node, *obj, *w.scope, w.path, additions);
    PushChildren(w, obj, additions);
}

// Creates no object. It replaces the placement with two work items, the template's root and,
// beneath it, the finishing step.
void SceneBuilder::Expand(Work& w) {
    const nlohmann::json& node = *w.node;
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::find(kPlacementKeys.begin(), kPlacementKeys.end(), it.key()) == kPlacementKeys.end())
            Fail(*w.scope, w.path,
                 "unknown key '" + it.key() + "' (a placed template has " + KeyList(kPlacementKeys) + ")");
    // Step has already seen this key, which matters because the const operator[] must not be used
    // with a missing one.
    const nlohmann::json& nameJson = node["template"];
    if (!nameJson.is_string())
        throw DataError(w.scope->file, w.path, "template", "expected a template name, got " + Shown(nameJson),
                        w.scope->context);
    if (auto n = node.find("name"); n != node.end() && !n->is_string())
        throw DataError(w.scope->file, w.path, "name", "expected a string, got " + Shown(*n), w.scope->context);
    const std::string name = nameJson.get<std::string>();
    const TemplateFile* file = _resources.FindTemplate(name);
    if (!file)
        Fail(*w.scope, w.path,
             "unknown template '" + name + "' (there is no " + _resources.Label("templates/" + name + ".json") + ")");
    // Walks outward from the placing file. A template placed directly by a scene gets depth 1, and
    // one placed inside that gets 2. A matching name on the way means the template would contain
    // itself, however many others lie between.
    int depth = 0;
    for (const Scope* s = w.scope; s; s = s->outer, ++depth)
        if (s->templateName == name) Fail(*w.scope, w.path, "template '" + name + "' contains itself");
    if (depth > kMaxNesting)
        Fail(*w.scope, w.path,
             "template '" + name + "' would be placed " + std::to_string(depth) + " templates deep (at most " +
                 std::to_string(kMaxNesting) + ")");
    // The context grows with each level, nearest placement first, so an error deep in a template
    // shows the whole chain of files that led there.
    Scope& scope = NewScope(file->label(), " (placed at " + w.scope->file + ": " + w.path + ")" + w.scope->context,
                            name, w.scope);
    const nlohmann::json& root = file->root();
    if (!root.is_object()) Fail(scope, "", "a template file is one object {...}, got " + Shown(root));

    // Work items keep this address until the copy is finished, which is why instances live in a
    // deque.
    Instance& instance = _instances.emplace_back();
    instance.placement = w.node;
    instance.outer = w.scope;
    instance.outerPath = w.path;
    const bool adds = node.contains("add");
    if (adds) CheckAdditions(instance, node["add"]);

    Work finish;
    finish.instance = &instance;
    // Must be pushed before the root: the stack then runs it after the root and everything the
    // root pushes, when the override targets exist.
    _work.push_back(std::move(finish));

    Work r;
    r.node = &root;
    // The copy's root takes the placement's place in the tree, with its parent and name; no extra
    // object stands between them.
    r.parent = w.parent;
    r.scope = &scope;
    r.name = w.name;
    r.rootName = NodeName(root);
    r.path = r.rootName;
    r.top = w.top;
    r.rootOf = &scope;
    r.alsoRootOf = w.alsoRootOf;
    // If the placement was itself a root of its file, that file must find the object too, under
    // the name it knows. Inserting at the front keeps the nearest file first.
    if (w.rootOf) r.alsoRootOf.insert(r.alsoRootOf.begin(), {w.rootOf, w.rootName});
    r.placements = w.placements;
    // At the front as well, since Step applies placements in this order and a later one overwrites
    // an earlier one.
    r.placements.insert(r.placements.begin(), &instance);
    r.inCopies = w.inCopies;
    // Only placements with an "add" are tracked; the empty path stands for the copy's root.
    if (adds) r.inCopies.push_back(InCopy{&instance, ""});
    _work.push_back(std::move(r));
}

// Writes just the keys that are present and leaves the rest alone, so it can run again over the
// same object for each placement.
void SceneBuilder::ApplyObject(const nlohmann::json& node, SceneObject& obj, const Scope& scope,
                               const std::string& path, bool placement) {
    auto fail = [&](const char* key, const std::string& problem) {
        throw DataError(scope.file, path, key, problem, scope.context);
    };
    // Returns false and leaves `out` untouched when the key is absent; a malformed value throws.
    auto vec3 = [&](const char* key, glm::vec3& out) {
        auto it = node.find(key);
        if (it == node.end()) return false;
        bool ok = it->is_array() && it->size() == 3;
        // 1e39 does not fit a float: converting it would be undefined (in practice infinity, and an
        // object at infinity plays on with every distance to it broken), so it is refused like a word.
        for (size_t i = 0; ok && i < 3; ++i)
            ok = (*it)[i].is_number() &&
                 std::abs((*it)[i].get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
        if (!ok) fail(key, "expected [x, y, z] of 32-bit floats, got " + Shown(*it));
        for (int i = 0; i < 3; ++i) out[i] = (*it)[static_cast<size_t>(i)].get<float>();
        return true;
    };
    if (!placement) {
        if (auto it = node.find("layer"); it != node.end()) {
            // A layer may be a known name or a whole number from 0 to 31; 32, -1 and 3.0 are all
            // refused.
            int layer = -1;
            if (it->is_string()) {
                layer = _resources.LayerIndex(it->get<std::string>());
                if (layer < 0)
                    fail("layer", "unknown layer " + Shown(*it) + " (the layers are listed in " +
                                      _resources.Label("levels/ProjectSettings.json") + ")");
            } else if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() < 32) {
                layer = it->get<int>();
            } else {
                fail("layer", "expected a layer name, got " + Shown(*it));
            }
            obj.SetLayer(layer);
        }
        if (auto it = node.find("tag"); it != node.end()) {
            if (!it->is_string()) fail("tag", "expected a string, got " + Shown(*it));
            obj.SetTag(it->get<std::string>());
        }
    }
    if (auto it = node.find("active"); it != node.end()) {
        if (!it->is_boolean()) fail("active", "expected true or false, got " + Shown(*it));
        obj.SetActive(it->get<bool>());
    }
    // Shared by the three keys without leaking values between them, since each setter runs only
    // when its own key filled the vector.
    glm::vec3 v(0.f);
    if (vec3("position", v)) obj.transform().SetLocalPosition(v);
    if (vec3("rotation", v)) obj.transform().SetLocalEulerAngles(v);
    if (vec3("scale", v)) obj.transform().SetLocalScale(v);
}

// Adds the entries from `from` up to but not including `end`, which must not exceed the list's
// size. An error part-way leaves the earlier components on the object, for Abort to remove.
void SceneBuilder::AddComponentList(const nlohmann::json& list, size_t from, size_t end, SceneObject& obj,
                                    const Scope& scope, const std::string& path) {
    for (size_t i = from; i < end; ++i) {
        const nlohmann::json& c = list[i];
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            Fail(scope, path, "a component is {\"type\": \"Name\", \"fields\": {...}}, got " + Shown(c));
        const std::string type = c["type"].get<std::string>();
        for (auto it = c.begin(); it != c.end(); ++it)
            if (std::find(kComponentKeys.begin(), kComponentKeys.end(), it.key()) == kComponentKeys.end())
                Fail(scope, path, "component " + type + ": unknown key '" + it.key() + "' (a component has " +
                                      KeyList(kComponentKeys) + ")");
        const ComponentRegistry::Entry* entry = _resources.components().Find(type);
        if (!entry) Fail(scope, path, "unknown component type '" + type + "'");
        // A type without a create function still serves for matching components in references and
        // overrides.
        if (!entry->create) Fail(scope, path, "component type '" + type + "' is abstract; data can only name it in references");
        const nlohmann::json* fields = nullptr;
        if (auto f = c.find("fields"); f != c.end()) {
            if (!f->is_object()) Fail(scope, path, "component " + type + ": \"fields\" must be an object, got " + Shown(*f));
            fields = &*f;
        }
        Component* component = obj.AddComponent(std::unique_ptr<Component>(entry->create()), entry->hooks);
        if (auto e = c.find("enabled"); e != c.end()) {
            if (!e->is_boolean()) Fail(scope, path, "component " + type + ": \"enabled\" must be true or false");
            component->SetEnabled(e->get<bool>());
        }
        // Reference fields may name objects that do not exist yet, so the loader gets _refs to
        // collect them and the scope in which their paths will be read.
        FieldLoader loader(_resources, &_scene, FieldSite{scope.file, path, scope.context, type}, &_refs, &scope);
        loader.Load(fields, *component, entry->reflect);
    }
}

// Where one template is built on another, the inner placement finishes first, so overrides from
// the outer file are applied last and win.
void SceneBuilder::Finish(Instance& instance) {
    const Scope& outer = *instance.outer;
    // An entry still unmarked when the copy is complete named an object that the copy does not
    // have.
    for (size_t i = 0; i < instance.added.size(); ++i)
        if (!instance.added[i]) {
            const nlohmann::json& entry = (*instance.placement)["add"][i];
            Fail(outer, instance.outerPath,
                 "add: the template has no object '" + entry.value("to", std::string()) + "'");
        }
    auto overrides = instance.placement->find("overrides");
    if (overrides == instance.placement->end()) return;
    if (!overrides->is_object())
        throw DataError(outer.file, instance.outerPath, "overrides", "expected an object, got " + Shown(*overrides),
                        outer.context);
    for (auto it = overrides->begin(); it != overrides->end(); ++it) {
        const std::string& key = it.key();
        auto fail = [&](const std::string& problem) { Fail(outer, instance.outerPath, "override '" + key + "': " + problem); };
        // Split at the last colon, so object names may contain colons themselves.
        // "Model/Body:Type" gives path "Model/Body"; ":Type" gives an empty path, meaning the
        // root; "Model:" fails for want of a type.
        const size_t colon = key.rfind(':');
        if (colon == std::string::npos || colon + 1 == key.size())
            fail("expected \"Path/In/Template:Type\" (\":Type\" for the template's root)");
        const std::string relPath = key.substr(0, colon);
        const std::string type = key.substr(colon + 1);
        SceneObject* target = relPath.empty() ? instance.root : instance.root->Find(relPath);
        if (!target) fail("the template has no object '" + relPath + "'");
        const ComponentRegistry::Entry* entry = _resources.components().Find(type);
        if (!entry) fail("unknown component type '" + type + "'");
        Component* component = nullptr;
        // The type may be a base of the component's real one. If several components match, the
        // first gets the override.
        for (const auto& c : target->components())
            if (entry->is(c.get())) {
                component = c.get();
                break;
            }
        if (!component) fail("'" + (relPath.empty() ? target->name() : relPath) + "' has no " + type);
        if (!it.value().is_object()) fail("expected an object of fields, got " + Shown(it.value()));
        // Looks up the component's real type, which may be derived from the one named in the key,
        // so that its own fields can be set and messages name it.
        const ComponentRegistry::Entry* exact = _resources.components().FindExact(typeid(*component));
        const std::string objectPath = instance.outerPath + (relPath.empty() ? "" : "/" + relPath);
        // Passes the placing file's scope, not the template's: references written in an override
        // are paths in the file that contains it.
        FieldLoader loader(_resources, &_scene, FieldSite{outer.file, objectPath, outer.context, exact->name}, &_refs,
                           &outer);
        loader.Load(&it.value(), *component, exact->reflect, true);
    }
}

void SceneBuilder::BindReferences() {
    // Code that ran between slices may have destroyed a root. All roots are checked before the
    // first reference is bound, so paths are not followed into a tree that is gone.
    for (const Ref<SceneObject>& r : _rootRefs)
        if (!r)
            throw DataError(_scopes.empty() ? std::string("?") : _scopes.front().file, "", "",
                            "objects being loaded were destroyed before the load finished");
    // A failure here leaves earlier references bound and later ones not, so the caller must abort
    // rather than release.
    for (PendingRef& ref : _refs) Bind(ref);
    _refs.clear();
}

// The part before the first slash picks a root of the reference's scope, and the rest is looked up
// beneath it: "Grave/Model" finds root "Grave", then "Model". A path without a slash means the
// root itself.
void SceneBuilder::Bind(PendingRef& ref) {
    auto fail = [&](const std::string& problem) {
        throw DataError(ref.site.file, ref.site.objectPath, ref.fieldPath, problem, ref.site.context);
    };
    const size_t slash = ref.path.find('/');
    const std::string head = ref.path.substr(0, slash);
    SceneObject* root = nullptr;
    // With duplicate names the first match wins, which is the root built first.
    for (const auto& [name, obj] : ref.scope->roots)
        if (name == head) {
            root = obj;
            break;
        }
    if (!root) {
        if (!ref.scope->templateName.empty() && !ref.scope->roots.empty())
            fail("'" + ref.text + "' names no object (paths in a template start at its root '" +
                 ref.scope->roots.front().first + "')");
        fail("'" + ref.text + "' names no object");
    }
    SceneObject* obj = slash == std::string::npos ? root : root->Find(std::string_view(ref.path).substr(slash + 1));
    if (!obj) fail("'" + ref.text + "' names no object");

    const ComponentRegistry& registry = _resources.components();
    const std::string expected = registry.NameOf(*ref.binding.type);
    Object* target = nullptr;
    // Without a type, the field decides: it takes the object itself or the first component it
    // accepts.
    if (ref.type.empty()) {
        if (ref.binding.objectByDefault) {
            target = obj;
        } else {
            for (const auto& c : obj->components())
                if (ref.binding.accepts(c.get())) {
                    target = c.get();
                    break;
                }
            if (!target) fail("'" + ref.text + "' has no component that is a " + expected);
        }
    } else {
        const ComponentRegistry::Entry* entry = registry.Find(ref.type);
        if (!entry) fail("'" + ref.text + "': unknown component type '" + ref.type + "'");
        // Takes the first component of the named type; just that one is then tested against what
        // the field accepts.
        for (const auto& c : obj->components())
            if (entry->is(c.get())) {
                target = c.get();
                break;
            }
        if (!target) fail("'" + ref.text + "': '" + ref.path + "' has no " + ref.type);
        if (!ref.binding.accepts(target))
            fail("'" + ref.text + "' is a " + ref.type + ", expected a " + expected);
    }
    // All requirements are checked before the assignment, so a reference that fails leaves its
    // field unwritten.
    for (const auto& [typeName, check] : ref.requirements)
        if (!check(target)) fail("'" + ref.text + "' does not implement " + typeName);
    ref.binding.assign(ref.binding.ref, target);
}

void SceneBuilder::Release() {
    // Set first, so the destructor will not destroy the objects now handed over. References still
    // pending are dropped unbound, so BindReferences has to come before.
    _done = true;
    _work.clear();
    _refs.clear();
    // Each Ref is read just before its use, because activating one root can run code that destroys
    // another. The lists are kept, so roots() still works afterwards.
    for (const Ref<SceneObject>& r : _rootRefs)
        if (SceneObject* o = r.Get()) o->ReleaseActivation();
}

// Harmless to repeat, as the lists are empty by then. It must not follow Release, which keeps
// _rootRefs: the released objects would be destroyed.
void SceneBuilder::Abort() {
    _done = true;
    _work.clear();
    _refs.clear();
    for (const Ref<SceneObject>& r : _rootRefs)
        if (SceneObject* o = r.Get()) _scene.DestroyImmediate(o);
    _roots.clear();
    _rootRefs.clear();
}

} // namespace engine
