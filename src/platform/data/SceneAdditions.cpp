// What a placed template adds to its copy ("add"): which entries apply to the object being made,
// and where among the object's own components and children they go.
#include <algorithm>
#include <array>
#include <functional>

#include "platform/data/DataError.h"
#include "platform/data/SceneBuilder.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {

// Entries of a placement's "add" list are checked, matched to the object being built and merged
// with that object's own components and children. CheckAdditions has to pass first, since the
// later steps read the keys without checking their types and index the flags it sizes.
// AdditionsFor then picks the entries for one object, and AddComponents and PushChildren both use
// Placed to turn each "before" into a position. What an addition brings in is built in the scope
// of the file that placed the template, while the object's own entries keep the template's scope.
constexpr std::array<std::string_view, 4> kAdditionKeys{"to", "before", "components", "children"};
// Stands in for an absent list. It is a named object rather than a temporary because PushChildren
// keeps pointers into the list it walks.
const nlohmann::json kNone = nlohmann::json::array();

std::string AddedKeyList() {
    std::string out;
    for (std::string_view k : kAdditionKeys) out += (out.empty() ? "" : ", ") + std::string(k);
    return out;
}

} // namespace

// The object of a copy that an addition names, as a path in the placing file, for messages.
std::string SceneBuilder::AddedPath(const std::string& outerPath, const std::string& path) {
    // "Graveyard/Grave1" with "Shop" gives "Graveyard/Grave1/Shop"; an empty path means the root
    // of the copy and gives "Graveyard/Grave1" alone.
    return outerPath + (path.empty() ? "" : "/" + path);
}

// An object inside nested placements has one path per enclosing copy, so each copy's list is
// searched with its own path. The results point into the parsed JSON, which must outlive them.
std::vector<SceneBuilder::Addition> SceneBuilder::AdditionsFor(const Work& w) {
    std::vector<Addition> found;
    for (const InCopy& copy : w.inCopies) {
        const nlohmann::json& list = (*copy.instance->placement)["add"];
        for (size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& entry = list[i];
            auto to = entry.find("to");
            // A missing "to" reads as an empty path, which matches the root of the copy.
            if ((to == entry.end() ? std::string() : to->get<std::string>()) != copy.path) continue;
            // Records that the entry found an object. The search goes on after a match, so several
            // entries may apply to one object.
            copy.instance->added[i] = true;
            found.push_back(Addition{&entry, copy.instance, i, copy.path});
        }
    }
    return found;
}

// Where each addition of `key` ("components" or "children") goes among an object's own `list`:
// before the first entry `named` the addition's "before", or after them all.
template <class Named>
std::vector<std::vector<const SceneBuilder::Addition*>>
SceneBuilder::Placed(const std::vector<Addition>& additions, const char* key, const nlohmann::json& list, Named named,
                     const std::function<void(const Addition&, const std::string&)>& fail) {
    // Slot i holds what goes before list[i], and the extra last slot what goes after everything.
    // For [A, B], "before": "B" lands in slot 1 and no "before" in slot 2. Additions sharing a
    // slot keep their order.
    std::vector<std::vector<const Addition*>> at(list.size() + 1);
    for (const Addition& a : additions) {
        if (!a.entry->contains(key)) continue;
        size_t index = list.size();
        if (auto before = a.entry->find("before"); before != a.entry->end()) {
            const std::string wanted = before->get<std::string>();
            index = 0;
            while (index < list.size() && named(list[index]) != wanted) ++index;
            if (index == list.size()) fail(a, wanted);
        }
        at[index].push_back(&a);
    }
    return at;
}

void SceneBuilder::PushChildren(const Work& w, SceneObject* obj, const std::vector<Addition>& additions) {
    auto children = w.node->find("children");
    if (children != w.node->end() && !children->is_array())
        throw DataError(w.scope->file, w.path, "children", "expected a list, got " + Shown(*children),
                        w.scope->context);
    const nlohmann::json& own = children == w.node->end() ? kNone : *children;
    const auto at = Placed(
        additions, "children", own, [this](const nlohmann::json& c) { return NodeName(c); },
        [this](const Addition& a, const std::string& wanted) {
            // Reported against the placing file, because that is where the bad "before" is
            // written.
            Fail(*a.instance->outer, a.instance->outerPath,
                 "add to '" + a.path + "': no child '" + wanted + "' to add before");
        });
    std::vector<Work> made;
    auto make = [&](const nlohmann::json& child, Scope* scope, const std::string& parentPath) {
        Work c;
        c.node = &child;
        c.parent = obj;
        c.scope = scope;
        c.name = NodeName(child);
        c.path = parentPath + "/" + c.name;
        // Added children get these paths too, so another addition can target them. Under "Shop", a
        // child "Tree" becomes "Shop/Tree"; directly under the root it is just "Tree".
        for (const InCopy& copy : w.inCopies)
            c.inCopies.push_back(InCopy{copy.instance, copy.path.empty() ? c.name : copy.path + "/" + c.name});
        made.push_back(std::move(c));
    };
    for (size_t i = 0; i <= own.size(); ++i) {
        for (const Addition* a : at[i])
            for (const nlohmann::json& child : (*a->entry)["children"])
                make(child, a->instance->outer, AddedPath(a->instance->outerPath, a->path));
        if (i < own.size()) make(own[i], w.scope, w.path);
    }
    // Pushed last to first, so that taking work from the back of _work yields the children in list
    // order.
    for (size_t i = made.size(); i-- > 0;) _work.push_back(std::move(made[i]));
}

void SceneBuilder::AddComponents(const nlohmann::json& node, SceneObject& obj, Scope& scope, const std::string& path,
                                 const std::vector<Addition>& additions) {
    auto list = node.find("components");
    if (list != node.end() && !list->is_array())
        throw DataError(scope.file, path, "components", "expected a list, got " + Shown(*list), scope.context);
    const nlohmann::json& own = list == node.end() ? kNone : *list;
    const auto at = Placed(
        additions, "components", own,
        [](const nlohmann::json& c) {
            auto type = c.is_object() ? c.find("type") : c.end();
            return type != c.end() && type->is_string() ? type->get<std::string>() : std::string();
        },
        [this](const Addition& a, const std::string& wanted) {
            Fail(*a.instance->outer, a.instance->outerPath,
                 "add to '" + a.path + "': no component " + wanted + " to add before");
        });
    // Own components go in one at a time so that additions can fall between them; the extra round
    // at own.size() handles those that go last.
    for (size_t i = 0; i <= own.size(); ++i) {
        for (const Addition* a : at[i]) {
            const nlohmann::json& added = (*a->entry)["components"];
            AddComponentList(added, 0, added.size(), obj, *a->instance->outer,
                             AddedPath(a->instance->outerPath, a->path));
        }
        if (i < own.size()) AddComponentList(own, i, i + 1, obj, scope, path);
    }
}

void SceneBuilder::CheckAdditions(const Instance& instance, const nlohmann::json& list) {
    auto fail = [&](const std::string& problem) { Fail(*instance.outer, instance.outerPath, "add: " + problem); };
    if (!list.is_array()) fail("expected a list of {\"to\": \"Path/In/Template\", \"components\" or \"children\": [...]}");
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) fail("expected {\"to\": ..., \"components\" or \"children\": [...]}, got " + Shown(entry));
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (std::find(kAdditionKeys.begin(), kAdditionKeys.end(), it.key()) == kAdditionKeys.end())
                fail("unknown key '" + it.key() + "' (an addition has " + AddedKeyList() + ")");
            if ((it.key() == "to" || it.key() == "before") && !it->is_string())
                fail("\"" + it.key() + "\" must be a string, got " + Shown(*it));
            if ((it.key() == "components" || it.key() == "children") && !it->is_array())
                fail("\"" + it.key() + "\" must be a list, got " + Shown(*it));
        }
        // The two are equal when both keys are present or both are missing, so exactly one gets
        // through.
        if (entry.contains("components") == entry.contains("children"))
            fail("an addition gives either \"components\" or \"children\", got " + Shown(entry));
    }
    // One flag per entry, all cleared, in the same order as the list: AdditionsFor sets them by
    // entry index.
    const_cast<Instance&>(instance).added.assign(list.size(), false);
}

} // namespace engine
