// Bad data refuses to load, says where (file, object path, field), and leaves nothing behind.

#include <map>

#include "DataFixture.h"
#include "platform/scene/Scene.h"

namespace datatest {
namespace {

// One row of the table: a scene to load and the error it must raise. The rows differ only in data,
// so a new kind of bad input is added as a row, with no change to the test body.
struct BadCase {
    // Becomes the test's name once characters other than letters and digits are turned into
    // underscores. Two labels must still differ after that, since GoogleTest refuses a repeated
    // name: "a-b" and "a b" would collide.
    const char* label;
    std::string scene; // data/levels/Bad.json; kFolder makes it a folder
    // Looked for anywhere in the message, not matched against the whole of it. A row can therefore
    // leave out the file at the front or the "(used by ...)" at the end and pin down just the part
    // it is about.
    std::string expected;
};

// The test compares a row's scene with this text to tell the folder case from the others. It is
// not JSON, so no real scene can be mistaken for it. It has to stand above kCases, which copies
// it: objects of one file are constructed in the order they are defined.
const std::string kFolder = "<a folder>";

// Nested(2, "1") gives [[1]], and an empty inner leaves [] in the middle, so the text is
// well-formed at any depth and the depth itself is what gets refused. The table uses both sides of
// the 256-level limit: 50000 is stopped by it, while 200 lists inside the 8 levels that SHOP_WITH
// and TREE put around a field's value make 208, which gets through to the field check and its
// shortened message.
std::string Nested(size_t depth, const std::string& inner = "") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Good files that the bad scenes lean on.
const std::map<std::string, std::string> kSupport = {
    {"assets/Coins.json", R"({"type": "Counter", "fields": {"_saveKey": "coins"}})"},
    {"assets/Colors.json", R"({"type": "Palette"})"},
    {"assets/BadCounter.json", R"({"type": "Counter", "fields": {"_saveKey": 5}})"},
    {"assets/Mystery.json", R"({"type": "Gizmo"})"},
    {"templates/Plain.json", R"({"name": "Plain", "components": [{"type": "Probe"}]})"},
    {"templates/Station.json",
     R"({"name": "Station", "components": [{"type": "Producer", "fields": {"_output": "@Station/Out"}}],
         "children": [{"name": "Out"}]})"},
    {"templates/Broken.json",
     R"({"name": "Broken", "children": [{"name": "Part", "components": [{"type": "Box", "fields": {"_capacity": "x"}}]}]})"},
    {"templates/Escaping.json",
     R"({"name": "Escaping", "components": [{"type": "Producer", "fields": {"_target": "@Shop"}}]})"},
    {"templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})"},
    {"templates/Self.json", R"({"template": "Self", "name": "Self"})"},
};

// Deep0 places Deep1, which places Deep2... one more than templates may nest.
std::map<std::string, std::string> DeepTemplates() {
    std::map<std::string, std::string> files;
    // Eighteen files, Deep0 to Deep17. For i = 0 the text is {"name": "D", "children":
    // [{"template": "Deep1"}]}; Deep17 has an empty child list, so the chain ends and each name in
    // it has a file. A scene that places Deep0 has it one template deep, Deep15 is the sixteenth
    // and still allowed, and Deep16 is the seventeenth, the one the expected message names.
    for (int i = 0; i <= 17; ++i)
        files["templates/Deep" + std::to_string(i) + ".json"] =
            R"({"name": "D", "children": [)" + (i < 17 ? R"({"template": "Deep)" + std::to_string(i + 1) + "\"}" : "") + "]}";
    return files;
}

// Every scene has a good part first ("Shop" with a probe), so a failure undoes real work.
#define SHOP_WITH(tree) \
    R"json({"objects": [{"name": "Shop", "components": [{"type": "Probe"}], "children": [{"name": "Other", "components": [{"type": "Probe"}]}, )json" tree "]}]}"
// Works by joining neighbouring string literals, so the argument must begin and end with a
// literal. It may have run-time text between them: in TREE(R"(...)" + Nested(200, "1") + "}") the
// first literal joins the text before it, the last joins the closing brackets, and the plus signs
// build a std::string from the pieces. The same holds for SHOP_WITH, which is why the two can be
// nested. A comma in the argument must sit inside quotes or parentheses, or the preprocessor
// splits it.
#define TREE(fields) R"json({"name": "Tree", "components": [{"type": "Tree", "fields": )json" fields "}]}"

// Rows that give the path in full also check which file gets the blame: an error inside an asset
// or template names that file first and then the place that used it. The number rows go by size:
// 1e309 is too big even for a double and fails in the parser, while 1e39 and 4e38 parse as doubles
// but lie beyond the largest 32-bit float, about 3.4e38, so the field reader must refuse them. In
// the row for a long value the 60 characters shown are the opening quote and 59 x's.
const BadCase kCases[] = {
    {"not JSON", R"({"objects": [{"name": "A",, }]})", "data/levels/Bad.json: not valid JSON: parse error"},
    {"unknown component type", SHOP_WITH(R"({"name": "Tree", "components": [{"type": "Nope"}]})"),
     "data/levels/Bad.json: Shop/Tree: unknown component type 'Nope'"},
    {"unknown field", SHOP_WITH(TREE(R"({"_maxCont": 3})")),
     "data/levels/Bad.json: Shop/Tree: field '_maxCont': unknown field of Tree"},
    {"wrong field type", SHOP_WITH(TREE(R"({"_maxCount": "ten"})")),
     R"(data/levels/Bad.json: Shop/Tree: field '_maxCount': expected an integer, got "ten")"},
    {"wrong type in a list of records", SHOP_WITH(TREE(R"({"_rules": [{}, {"_amount": true}]})")),
     "data/levels/Bad.json: Shop/Tree: field '_rules[1]._amount': expected an integer, got true"},
    {"unknown field in a record", SHOP_WITH(TREE(R"({"_rules": [{"_amont": 1}]})")),
     "Shop/Tree: field '_rules[0]._amont': unknown field"},
    {"unknown enumerator", SHOP_WITH(TREE(R"({"_kind": "Purple"})")),
     R"(Shop/Tree: field '_kind': expected one of Wood, Stone (or its number), got "Purple")"},
    {"number outside an enum", SHOP_WITH(TREE(R"({"_kind": 7})")), "Shop/Tree: field '_kind': 7 is not a"},
    {"short vector", SHOP_WITH(TREE(R"({"_offset": [1, 2]})")),
     "Shop/Tree: field '_offset': expected [x, y, z], got [1,2]"},
    {"missing object", SHOP_WITH(TREE(R"({"_target": "@Shop/Nothing"})")),
     "data/levels/Bad.json: Shop/Tree: field '_target': '@Shop/Nothing' names no object"},
    {"missing component", SHOP_WITH(TREE(R"({"_producer": "@Shop/Other:Producer"})")),
     "Shop/Tree: field '_producer': '@Shop/Other:Producer': 'Shop/Other' has no Producer"},
    {"component of the wrong type", SHOP_WITH(TREE(R"({"_producer": "@Shop/Other:Probe"})")),
     "Shop/Tree: field '_producer': '@Shop/Other:Probe' is a Probe, expected a Producer"},
    {"component without the interface", SHOP_WITH(TREE(R"({"_container": "@Shop/Other"})")),
     "Shop/Tree: field '_container': '@Shop/Other' has no component that is a datatest::IContainer"},
    {"required interface", SHOP_WITH(TREE(R"({"_anything": "@Shop/Other:Probe"})")),
     "Shop/Tree: field '_anything': '@Shop/Other:Probe' does not implement datatest::IContainer"},
    {"reference in a list", SHOP_WITH(TREE(R"({"_boxes": [null, "@Shop/Gone"]})")),
     "Shop/Tree: field '_boxes[1]': '@Shop/Gone' names no object"},
    {"not a reference", SHOP_WITH(TREE(R"({"_target": "Shop"})")),
     R"(Shop/Tree: field '_target': expected a reference "@Path/To/Object" or "@Path/To/Object:Type", got "Shop")"},
    {"unknown asset", SHOP_WITH(TREE(R"({"_counter": "asset:Missing"})")),
     "Shop/Tree: field '_counter': unknown asset 'Missing' (there is no data/assets/Missing.json)"},
    {"asset of the wrong type", SHOP_WITH(TREE(R"({"_counter": "asset:Colors"})")),
     "Shop/Tree: field '_counter': asset 'Colors' is a Palette, expected a Counter"},
    {"bad field in an asset", SHOP_WITH(TREE(R"({"_counter": "asset:BadCounter"})")),
     "data/assets/BadCounter.json: field '_saveKey': expected a string, got 5 (used by data/levels/Bad.json: "
     "Shop/Tree: field '_counter')"},
    {"unknown asset type", SHOP_WITH(TREE(R"({"_counter": "asset:Mystery"})")),
     "data/assets/Mystery.json: field 'type': unknown asset type 'Gizmo'"},
    {"unknown template", SHOP_WITH(TREE(R"({"_spawn": "template:Missing"})")),
     "Shop/Tree: field '_spawn': unknown template 'Missing' (there is no data/templates/Missing.json)"},
    {"template without the type", SHOP_WITH(TREE(R"({"_spawn": "template:Plain"})")),
     "Shop/Tree: field '_spawn': template 'Plain' has no Producer on its root object"},
    {"bad template named by a field", SHOP_WITH(TREE(R"({"_spawn": "template:Broken"})")),
     R"(data/templates/Broken.json: Broken/Part: field '_capacity': expected an integer, got "x" (used by)"},
    {"placed template missing", SHOP_WITH(R"({"template": "Missing", "name": "Thing"})"),
     "data/levels/Bad.json: Shop/Thing: unknown template 'Missing'"},
    {"bad data inside a placed template", SHOP_WITH(R"({"template": "Broken", "name": "Inst"})"),
     R"(data/templates/Broken.json: Broken/Part: field '_capacity': expected an integer, got "x" (placed at data/levels/Bad.json: Shop/Inst))"},
    {"template reference leaving its copy", SHOP_WITH(R"({"template": "Escaping"})"),
     "data/templates/Escaping.json: Escaping: field '_target': '@Shop' names no object (paths in a template start at "
     "its root 'Escaping')"},
    {"override of a missing object", SHOP_WITH(R"({"template": "Station", "overrides": {"Nope:Producer": {}}})"),
     "data/levels/Bad.json: Shop/Station: override 'Nope:Producer': the template has no object 'Nope'"},
    {"override with a bad reference",
     SHOP_WITH(R"({"template": "Station", "overrides": {":Producer": {"_target": "@Shop/Missing"}}})"),
     "data/levels/Bad.json: Shop/Station: field '_target': '@Shop/Missing' names no object"},
    {"template placed inside itself", SHOP_WITH(R"({"template": "Loop"})"), "template 'Loop' contains itself"},
    {"template built on itself", SHOP_WITH(R"({"template": "Self"})"), "template 'Self' contains itself"},
    {"addition to a missing object",
     SHOP_WITH(R"({"template": "Station", "add": [{"to": "Nope", "children": [{"name": "X"}]}]})"),
     "data/levels/Bad.json: Shop/Station: add: the template has no object 'Nope'"},
    {"addition before a missing child",
     SHOP_WITH(R"({"template": "Station", "add": [{"before": "Gone", "children": [{"name": "X"}]}]})"),
     "data/levels/Bad.json: Shop/Station: add to '': no child 'Gone' to add before"},
    {"addition before a missing component",
     SHOP_WITH(R"({"template": "Station", "add": [{"before": "Box", "components": [{"type": "Probe"}]}]})"),
     "data/levels/Bad.json: Shop/Station: add to '': no component Box to add before"},
    {"addition of components and children at once",
     SHOP_WITH(R"({"template": "Station", "add": [{"to": "Out", "components": [], "children": []}]})"),
     "Shop/Station: add: an addition gives either \"components\" or \"children\""},
    {"bad component in an addition",
     SHOP_WITH(R"({"template": "Station", "add": [{"to": "Out", "components": [{"type": "Box", "fields": {"_capacity": "x"}}]}]})"),
     R"(data/levels/Bad.json: Shop/Station/Out: field '_capacity': expected an integer, got "x")"},
    {"unknown layer", SHOP_WITH(R"({"name": "Tree", "layer": "Lava"})"),
     R"(data/levels/Bad.json: Shop/Tree: field 'layer': unknown layer "Lava")"},
    {"misspelt object key", SHOP_WITH(R"({"name": "Tree", "positon": [0, 0, 0]})"),
     "data/levels/Bad.json: Shop/Tree: unknown key 'positon'"},
    {"number beyond any type", SHOP_WITH(TREE(R"({"_speed": 1e309})")),
     "data/levels/Bad.json: not valid JSON: number overflow parsing '1e309'"},
    {"number beyond a float", SHOP_WITH(TREE(R"({"_speed": 1e39})")),
     "data/levels/Bad.json: Shop/Tree: field '_speed': expected a 32-bit float, got 1e+39"},
    {"vector beyond a float", SHOP_WITH(TREE(R"({"_offset": [0, -1e300, 0]})")),
     "data/levels/Bad.json: Shop/Tree: field '_offset': expected [x, y, z], got [0,-1e+300,0]"},
    {"position beyond a float", SHOP_WITH(R"({"name": "Tree", "position": [1e39, 0, 0]})"),
     "data/levels/Bad.json: Shop/Tree: field 'position': expected [x, y, z] of 32-bit floats, got [1e+39,0,0]"},
    {"rotation beyond a float", SHOP_WITH(R"({"name": "Tree", "rotation": [0, -1e39, 0]})"),
     "data/levels/Bad.json: Shop/Tree: field 'rotation': expected [x, y, z] of 32-bit floats"},
    {"scale of a placed template beyond a float", SHOP_WITH(R"({"template": "Plain", "scale": [1, 1, 4e38]})"),
     "data/levels/Bad.json: Shop/Plain: field 'scale': expected [x, y, z] of 32-bit floats"},
    {"a folder in place of the file", kFolder, "data/levels/Bad.json: is a folder, not a data file"},
    {"nested fifty thousand deep", R"({"objects": )" + Nested(50000) + "}",
     "data/levels/Bad.json: nests lists and objects more than 256 levels deep"},
    {"deep value shown short", SHOP_WITH(TREE(R"({"_maxCount": )" + Nested(200, "1") + "}")),
     "field '_maxCount': expected an integer, got " + std::string(60, '[') + "..."},
    {"long value shown short", SHOP_WITH(TREE(R"({"_maxCount": ")" + std::string(100000, 'x') + "\"}")),
     "field '_maxCount': expected an integer, got \"" + std::string(59, 'x') + "..."},
    {"templates nested too deep", SHOP_WITH(R"({"template": "Deep0"})"),
     "template 'Deep16' would be placed 17 templates deep (at most 16)"},
};

// GoogleTest makes a new fixture object and runs a separate test for each row, so one failing row
// does not stop the rest.
class BadData : public DataTest, public ::testing::WithParamInterface<BadCase> {};

// Loading has to be all or nothing. The test puts one object in the world, lets the load fail, and
// then checks that the world holds that object and nothing more, both at once and after a frame
// has run.
TEST_P(BadData, RefusesNamingTheFileObjectAndFieldAndLeavesNothing) {
    // Written for every row, needed or not. Some of these files are bad themselves, yet a row that
    // does not refer to them still expects its own error, so a bad file must not get in the way of
    // a scene that never uses it.
    for (const auto& [path, text] : kSupport) folder.Write(path, text);
    for (const auto& [path, text] : DeepTemplates()) folder.Write(path, text);
    // A folder with the scene file's name exists on disk but cannot be read as a file.
    // create_directories also makes the levels folder above it.
    if (GetParam().scene == kFolder)
        std::filesystem::create_directories(folder.root() / "levels" / "Bad.json");
    else
        folder.Write("levels/Bad.json", GetParam().scene);
    // Stands for what was in the world before the load. Undoing a failed load must take away what
    // the load made and leave this alone.
    engine::Ref<engine::SceneObject> old(world.Make("Old"));
    old->AddComponent<Probe>();
    // Drops whatever was logged while Old was being made, so the comparison at the end covers just
    // the load and the step after it.
    g_log.clear();
    // Taken after Old has its probe, so any difference later comes from the load.
    const size_t components = world.scene().ComponentCount();

    try {
        loader.LoadScene("Bad");
        // FAIL returns from the test, so the checks below run only after a refusal. An exception
        // of another type is not caught here and fails the test as well.
        FAIL() << "loaded";
    } catch (const engine::DataError& e) {
        const std::string what = e.what();
        // The search covers the whole message; only the text printed on a failure is cut to 300
        // characters.
        EXPECT_NE(what.find(GetParam().expected), std::string::npos) << what.substr(0, 300);
    }
    // Just Old. In the SHOP_WITH rows Shop and Other come before the bad part, so anything kept
    // from them would raise this count.
    EXPECT_EQ(world.scene().ObjectCount(), 1u);
    EXPECT_EQ(world.scene().ComponentCount(), components);
    // Shop has no parent, so if it were left behind it would be a second root beside Old.
    EXPECT_EQ(world.scene().roots().size(), 1u);
    // Old's start hook has not run yet and runs in this step. A probe from the refused scene that
    // was still waiting to start would log its own line here too.
    world.Step();
    EXPECT_TRUE(old);
    // Compares the whole log, so an extra hook, a missing one or a second start of Old each fails.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Old.start"})) << "no hook of the refused scene ran";
}

// The last argument names the tests. GoogleTest accepts only letters, digits and underscores
// there, so the label "not JSON" becomes "not_JSON", which can then be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, BadData, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (const char* p = info.param.label; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

} // namespace
} // namespace datatest
