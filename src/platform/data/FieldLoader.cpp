/*
 * Fills an object's members from a JSON record and reports bad data as a DataError naming the
 * field. Load pushes the record on a stack of frames and runs the type's reflect function, which
 * calls back into the Begin, Read and End methods. The top frame is the value being read, and the
 * frames together spell the path for errors. References to scene objects are not resolved here:
 * ReadRef queues them in a list supplied by the caller. Assets and templates are fetched through
 * Resources.
 */
#include "platform/data/FieldLoader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/data/Resources.h"
#include "platform/scene/Transform.h"

namespace engine {

namespace {

std::string DumpText(const std::string& text) {
    // A cut may split a UTF-8 sequence: shown replaced, never thrown.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Writes `value` as JSON text until `out` is longer than `limit`. Every level of nesting writes a
// bracket before going deeper, so the recursion is bounded by the limit, not by the value.
void ShowInto(const nlohmann::json& value, std::string& out, size_t limit) {
    if (out.size() > limit) return;
    if (value.is_object()) {
        out += '{';
        for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
            if (it != value.begin()) out += ',';
            out += DumpText(it.key().substr(0, limit)) + ':';
            ShowInto(it.value(), out, limit);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
            if (it != value.begin()) out += ',';
            ShowInto(*it, out, limit);
        }
        out += ']';
    } else if (value.is_string()) {
        // Cut before dumping so a huge string is not escaped whole. The 61 characters kept for a
        // limit of 60 still overrun it, so Shown adds its "...".
        out += DumpText(value.get_ref<const std::string&>().substr(0, limit + 1));
    } else {
        out += value.dump();
    }
}

} // namespace

std::string Shown(const nlohmann::json& value) {
    constexpr size_t kMax = 60;
    std::string text;
    ShowInto(value, text, kMax);
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

// With null refs or scope, as for a data asset, ReadRef accepts only a JSON null.
FieldLoader::FieldLoader(Resources& resources, Scene* scene, FieldSite site, std::vector<PendingRef>* refs,
                         const Scope* scope)
    : _resources(resources), _scene(scene), _site(std::move(site)), _refs(refs), _scope(scope) {}

void FieldLoader::Load(const nlohmann::json* fields, Object& target, void (*reflect)(Object&, Fields&),
                       bool replacing) {
    // Missing or null fields are read as an empty record, so reflect still runs but finds no
    // values. The empty object is static because the frame keeps a pointer to it.
    static const nlohmann::json kNone = nlohmann::json::object();
    _owner = &target;
    _replacing = replacing;
    // Fail throws past the End calls, so a load that failed leaves its frames behind.
    _stack.clear();
    _stack.push_back(Frame{fields && !fields->is_null() ? fields : &kNone, {}, -1, false, {}});
    BeginRecord();
    reflect(target, *this);
    EndRecord();
}

void FieldLoader::Fail(const std::string& problem) const {
    throw DataError(_site.file, _site.objectPath, FieldPath(), problem, _site.context);
}

// Frame 0 is the object itself and adds nothing. Frames for _shots, index 2 and camera give
// "_shots[2].camera".
std::string FieldLoader::FieldPath() const {
    std::string out;
    for (size_t i = 1; i < _stack.size(); ++i) {
        const Frame& f = _stack[i];
        if (f.index >= 0) {
            out += '[' + std::to_string(f.index) + ']';
        } else {
            if (!out.empty()) out += '.';
            out += f.name;
        }
    }
    return out;
}

// The name is noted as seen even when the record lacks it, for EndRecord to compare with the keys.
// On false no frame was pushed, so EndField must not follow.
bool FieldLoader::BeginField(std::string_view name) {
    Frame& top = _stack.back();
    const nlohmann::json& record = *top.value;
    auto it = record.find(name);
    top.seen.emplace_back(name);
    if (it == record.end()) return false;
    // The size test runs before the push, so it holds only for the object's own fields. ReadRef
    // stores that outermost name, so overriding _shots also drops the reference queued for
    // _shots[0].camera.
    if (_replacing && _refs && _stack.size() == 1) {
        // An override replaces the whole field, references the template recorded for it included.
        std::erase_if(*_refs, [&](const PendingRef& r) { return r.owner == _owner && r.field == name; });
    }
    _stack.push_back(Frame{&*it, name, -1, false, {}});
    return true;
}

void FieldLoader::EndField() { _stack.pop_back(); }

bool FieldLoader::IsNull() { return Current().is_null(); }

size_t FieldLoader::BeginList() {
    if (!Current().is_array()) Fail("expected a list [...], got " + Shown(Current()));
    return Current().size();
}

void FieldLoader::BeginElement(size_t index) {
    _stack.push_back(Frame{&Current()[index], {}, static_cast<long>(index), false, {}});
}

void FieldLoader::EndElement() { _stack.pop_back(); }

void FieldLoader::BeginRecord() {
    if (!Current().is_object()) Fail("expected an object {...}, got " + Shown(Current()));
    _stack.back().record = true;
    _stack.back().seen.clear();
}

// A key that no BeginField asked for is an error, which catches misspelt names. The key gets its
// own frame so FieldPath includes it; Fail throws, so that frame is not popped here. Two frames
// mean the key sits directly on the object, whose type name is then added.
void FieldLoader::EndRecord() {
    Frame& top = _stack.back();
    for (auto it = top.value->begin(); it != top.value->end(); ++it) {
        if (std::find(top.seen.begin(), top.seen.end(), it.key()) != top.seen.end()) continue;
        const std::string key = it.key();
        _stack.push_back(Frame{&it.value(), key, -1, false, {}});
        if (_stack.size() == 2 && !_site.typeName.empty()) Fail("unknown field of " + _site.typeName);
        Fail("unknown field");
    }
}

void FieldLoader::Read(bool& value) {
    if (!Current().is_boolean()) Fail("expected true or false, got " + Shown(Current()));
    value = Current().get<bool>();
}

void FieldLoader::Read(int32_t& value) {
    const nlohmann::json& v = Current();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // Parsed JSON integers without a minus sign are unsigned, and is_number_integer is true for
    // them too, so this test comes first: read as int64_t, 18446744073709551615 would wrap to -1.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(kMax)) Fail("expected a 32-bit integer, got " + Shown(v));
        value = static_cast<int32_t>(v.get<uint64_t>());
        return;
    }
    if (v.is_number_integer()) {
        const int64_t n = v.get<int64_t>();
        if (n < kMin || n > kMax) Fail("expected a 32-bit integer, got " + Shown(v));
        value = static_cast<int32_t>(n);
        return;
    }
    // 5.0 is still five: hand-edited data writes whole numbers either way.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 5.5 and 1e12 both fail this test and reach the error below. The range is checked before
        // the cast, which would be undefined outside it.
        if (std::floor(d) == d && d >= static_cast<double>(kMin) && d <= static_cast<double>(kMax)) {
            value = static_cast<int32_t>(d);
            return;
        }
    }
    Fail("expected an integer, got " + Shown(v));
}

namespace {
// A float field cannot hold 1e39: converting it would be undefined, not infinite.
bool FitsFloat(const nlohmann::json& v) {
    return v.is_number() && std::abs(v.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}
} // namespace

void FieldLoader::Read(float& value) {
    if (!Current().is_number()) Fail("expected a number, got " + Shown(Current()));
    if (!FitsFloat(Current())) Fail("expected a 32-bit float, got " + Shown(Current()));
    value = Current().get<float>();
}

void FieldLoader::Read(std::string& value) {
    if (!Current().is_string()) Fail("expected a string, got " + Shown(Current()));
    value = Current().get<std::string>();
}

// Checks the length and each element before writing, so out is untouched on failure. A value that
// is not an array leaves ok false, which keeps the loop from indexing it.
template <int N> void FieldLoader::ReadVector(glm::vec<N, float, glm::defaultp>& out, const char* shape) {
    const nlohmann::json& v = Current();
    bool ok = v.is_array() && v.size() == static_cast<size_t>(N);
    for (size_t i = 0; ok && i < v.size(); ++i) ok = FitsFloat(v[i]);
    if (!ok) Fail(std::string("expected ") + shape + ", got " + Shown(v));
    for (int i = 0; i < N; ++i) out[i] = v[static_cast<size_t>(i)].get<float>();
}

void FieldLoader::Read(glm::vec2& value) { ReadVector<2>(value, "[x, y]"); }
void FieldLoader::Read(glm::vec3& value) { ReadVector<3>(value, "[x, y, z]"); }

void FieldLoader::Read(glm::vec4& value) {
    const nlohmann::json& v = Current();
    if (v.is_string()) {
        // A colour as web pages write it; the bytes map straight to [0, 1], no gamma curve.
        const std::string s = v.get<std::string>();
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!hex) Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + Shown(v));
        glm::vec4 c(1.f);
        // "#ff8000" gives ff = 1, 80 = 128 / 255 = 0.502 and 00 = 0. Seven characters stop the
        // loop after three channels, so alpha keeps its initial 1; nine fill it.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i)
            c[static_cast<int>(i)] = static_cast<float>(std::stoi(s.substr(1 + i * 2, 2), nullptr, 16)) / 255.f;
        value = c;
        return;
    }
    ReadVector<4>(value, "[x, y, z, w] (or a colour \"#rrggbb\")");
}

void FieldLoader::Read(glm::quat& value) {
    glm::vec3 euler(0.f);
    ReadVector<3>(euler, "Euler angles in degrees [x, y, z]");
    value = Transform::FromEuler(euler);
}

// Names match exactly, case included. A number goes through Read(int32_t&), so 2.0 passes, and
// must then belong to a listed entry: for CameraBlendStyle, 2 is Linear and 3 fails. An enum
// without names takes whatever 32-bit number it is given.
int32_t FieldLoader::ReadEnum(const std::type_info& type, std::span<const EnumEntry> names) {
    const nlohmann::json& v = Current();
    const std::string typeName = errors::TypeName(type);
    auto list = [&] {
        std::string out;
        for (const EnumEntry& e : names) out += (out.empty() ? "" : ", ") + std::string(e.name);
        return out;
    };
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        for (const EnumEntry& e : names)
            if (e.name == s) return e.value;
        if (names.empty()) Fail("expected a number (" + typeName + " has no names), got " + Shown(v));
        Fail("expected one of " + list() + " (or its number), got " + Shown(v));
    }
    int32_t n = 0;
    if (!v.is_number()) Fail("expected a " + typeName + (names.empty() ? "" : " (" + list() + ")") + ", got " + Shown(v));
    Read(n);
    if (!names.empty() && std::none_of(names.begin(), names.end(), [n](const EnumEntry& e) { return e.value == n; }))
        Fail(std::to_string(n) + " is not a " + typeName + " (" + list() + ")");
    return n;
}

void FieldLoader::ReadRef(const RefBinding& binding) {
    const nlohmann::json& v = Current();
    if (v.is_null()) {
        binding.assign(binding.ref, nullptr);
        return;
    }
    if (!v.is_string() || v.get_ref<const std::string&>().size() < 2 || v.get_ref<const std::string&>()[0] != '@')
        Fail("expected a reference \"@Path/To/Object\" or \"@Path/To/Object:Type\", got " + Shown(v));
    if (!_refs || !_scope) Fail("a data asset cannot reference scene objects, got " + Shown(v));
    const std::string& text = v.get_ref<const std::string&>();
    PendingRef ref;
    ref.binding = binding;
    ref.text = text;
    const size_t colon = text.find(':');
    // The first colon splits the text: "@Shop/Desk:Trigger" has it at 10, so the 9 characters
    // after the '@' give the path "Shop/Desk" and the rest gives the type "Trigger". An empty
    // half, as in "@Shop/Desk:", is refused below.
    ref.path = text.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
    if (colon != std::string::npos) ref.type = text.substr(colon + 1);
    if (ref.path.empty() || (colon != std::string::npos && ref.type.empty()))
        Fail("expected a reference \"@Path/To/Object\" or \"@Path/To/Object:Type\", got " + Shown(v));
    ref.scope = _scope;
    ref.owner = _owner;
    // The outermost field name is what BeginField matches to drop queued references when a field
    // is overridden; fieldPath keeps the full path.
    ref.field = std::string(_stack.size() > 1 ? _stack[1].name : std::string_view{});
    ref.fieldPath = FieldPath();
    ref.site = _site;
    _refs->push_back(std::move(ref));
}

// Text to append to a nested error's context. It ends with this loader's own context, so a chain
// of files reads from the failing one outwards.
std::string FieldLoader::UsedBy() const {
    return " (used by " + _site.file + (_site.objectPath.empty() ? "" : ": " + _site.objectPath) + ": field '" +
           FieldPath() + "')" + _site.context;
}

std::string FieldLoader::Prefixed(std::string_view prefix, const char* what) {
    const nlohmann::json& v = Current();
    // rfind with position 0 tests only the start of the string. The bare prefix is refused too, so
    // the returned name is never empty.
    if (!v.is_string() || v.get_ref<const std::string&>().rfind(prefix, 0) != 0 ||
        v.get_ref<const std::string&>().size() == prefix.size())
        Fail(std::string("expected ") + what + ", got " + Shown(v));
    return v.get_ref<const std::string&>().substr(prefix.size());
}

Asset* FieldLoader::ReadAsset(const std::type_info& type, bool (*accepts)(Asset*)) {
    if (IsNull()) return nullptr;
    const std::string name = Prefixed("asset:", "\"asset:Name\"");
    // Checked before loading so a missing file is blamed on the field that names it. An asset
    // already loaded is accepted without a file.
    if (!_resources.Read("assets/" + name + ".json") && !_resources.FindLoadedAsset(name))
        Fail("unknown asset '" + name + "' (there is no " + _resources.Label("assets/" + name + ".json") + ")");
    Asset* asset = nullptr;
    try {
        asset = &_resources.LoadAsset(name);
    } catch (const DataError& e) {
        // The asset's own file is at fault; say who asked for it.
        throw DataError(e.file(), e.objectPath(), e.field(), e.problem(), e.context() + UsedBy());
    }
    // Outside the try block, so a wrong type is reported against the referring field, not the
    // asset's file.
    if (accepts && !accepts(asset))
        Fail("asset '" + name + "' is a " + _resources.assets().NameOf(typeid(*asset)) + ", expected a " +
             _resources.assets().NameOf(type));
    return asset;
}

const TemplateFile* FieldLoader::ReadTemplate(const std::type_info& type, bool (*accepts)(Component*)) {
    if (IsNull()) return nullptr;
    const std::string name = Prefixed("template:", "\"template:Name\"");
    const TemplateFile* file = _resources.FindTemplate(name);
    if (!file) Fail("unknown template '" + name + "' (there is no " + _resources.Label("templates/" + name + ".json") + ")");
    // CheckTemplate needs a scene; without one only the template's existence is checked.
    if (_scene) {
        bool has = false;
        try {
            has = CheckTemplate(*file, type, accepts, *_scene);
        } catch (const DataError& e) {
            throw DataError(e.file(), e.objectPath(), e.field(), e.problem(), e.context() + UsedBy());
        }
        if (!has)
            Fail("template '" + name + "' has no " + _resources.components().NameOf(type) + " on its root object");
    }
    return file;
}

size_t FieldLoader::ReferenceCount() const { return _refs ? _refs->size() : 0; }

// Adds a type check to the queued references in [first, end). ReferenceCount taken before and
// after a read marks what it queued: 3 and 5 select entries 3 and 4. A null reference queues
// nothing, so its range is empty.
void FieldLoader::AddRequirement(size_t first, size_t end, std::string typeName,
                                 std::function<bool(const Object*)> check) {
    if (!_refs) return;
    for (size_t i = first; i < end && i < _refs->size(); ++i) (*_refs)[i].requirements.emplace_back(typeName, check);
}

} // namespace engine
