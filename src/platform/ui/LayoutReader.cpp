#include "platform/ui/LayoutReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/PictureSizes.h"
#include "platform/ui/LayoutFields.h"
#include "platform/ui/LayoutKind.h"
#include "platform/ui/ListView.h"

namespace platform::ui {

namespace {

// A problem found in a file; caught in load(), which logs it and gives nothing.
struct LayoutError {
    std::string file;     // the file at fault (a referenced one, or the loaded one)
    std::string message;  // what and where
};

const std::set<std::string> kCommonKeys = {"kind",    "name",     "tag",     "position", "anchor",
                                           "size",    "scale",    "rotation", "visible", "opacity",
                                           "color",   "z",        "children", "touchEnabled",
                                           "swallowTouches", "enabled"};
// What an outer node may say about the layout it references.
const std::set<std::string> kRefKeys = {"ref",   "name",    "tag",   "position", "anchor", "size",
                                        "scale", "rotation", "visible", "opacity", "color",  "z"};

// A parsed file, the roots of the trees built from it, and what was found of its nodes
// once: the nodes whose keys were found good (a cell built a thousand times has its keys
// looked at once) and the common keys each node has (Builder::Common bits).
struct ParsedFile {
    explicit ParsedFile(Json j) : json(std::move(j)) {}
    const Json json;
    std::vector<std::weak_ptr<Node>> trees;
    std::unordered_set<const Json*> checked;
    std::unordered_map<const Json*, uint32_t> commonKeys;
};

// The parsed files, by full path, kept while a tree built from them stands: a list of a
// thousand cells parses its cell's file once, and the files of a screen that went are let
// go at the next load. Only files that parsed to a node object are kept; the whole table
// goes when the file lookups are forgotten (search paths changed, a patch unpacked), as a
// name may then stand for another file or the file for new text.
struct ParsedFiles {
    uint64_t generation = 0;
    std::unordered_map<std::string, std::unique_ptr<ParsedFile>> byPath;

    // Between loads: the files no standing tree was built from go.
    void letGoOfFallenTrees() {
        std::erase_if(byPath, [](auto& entry) {
            auto& trees = entry.second->trees;
            std::erase_if(trees, [](const std::weak_ptr<Node>& root) { return root.expired(); });
            return trees.empty();
        });
    }
};

ParsedFiles& parsedFiles() {
    static ParsedFiles cache;
    return cache;
}

class Builder {
public:
    explicit Builder(std::string topPath) : _topPath(std::move(topPath)) {}

    WidgetPtr loadRoot() {
        NodePtr root = loadFile(_topPath, 0).node;
        auto widget = std::dynamic_pointer_cast<Widget>(root);
        if (!widget) throw LayoutError{_topPath, "the root must be a widget, not a " + std::string(root->kind())};
        for (ParsedFile* file : _used) file->trees.push_back(widget);
        return widget;
    }

private:
    struct Built {
        NodePtr node;
        int z = 0;
    };

    // A fault of the name `path` itself: it belongs to the file that gave the name (whose
    // loadFile adds it), or to `path` when it is the top file, named by the caller.
    [[noreturn]] void refuseNamed(const std::string& path, const std::string& message) {
        if (_files.empty()) throw LayoutError{path, message};
        throw LayoutFields::Error{message};
    }

    Built loadFile(const std::string& path, int depth) {
        FileUtils& files = FileUtils::getInstance();
        auto full = files.fullPathForFilename(path);
        if (!full) refuseNamed(path, _files.empty() ? "file not found" : "referenced layout not found: " + path);
        if (std::find(_stack.begin(), _stack.end(), *full) != _stack.end()) {
            std::string chain;
            for (auto& f : _files) chain += f + " -> ";
            refuseNamed(path, "ref cycle: " + chain + path);
        }
        if (static_cast<int>(_stack.size()) >= LayoutReader::kMaxRefDepth)
            refuseNamed(path, "references nest deeper than " + std::to_string(LayoutReader::kMaxRefDepth) +
                                 " files at " + path);
        ParsedFile* parsed = parse(path, *full);
        if (std::find(_used.begin(), _used.end(), parsed) == _used.end()) _used.push_back(parsed);
        const Json& json = parsed->json;
        _stack.push_back(*full);
        _files.push_back(path);
        _parsed.push_back(parsed);
        Built built;
        try {
            built = buildNode(json, LayoutFields(json, "root"), depth);
        } catch (const LayoutFields::Error& e) {
            // Faults of this file's own nodes; a referenced file's faults arrive as
            // LayoutError naming that file.
            throw LayoutError{path, e.message};
        }
        _stack.pop_back();
        _files.pop_back();
        _parsed.pop_back();
        return built;
    }

    // The file parsed, or kept from an earlier load (which no load lets go while this
    // tree is being built).
    static ParsedFile* parse(const std::string& path, const std::string& full) {
        FileUtils& files = FileUtils::getInstance();
        ParsedFiles& cache = parsedFiles();
        if (cache.generation != files.getLookupGeneration()) {
            cache.byPath.clear();
            cache.generation = files.getLookupGeneration();
        }
        if (auto it = cache.byPath.find(full); it != cache.byPath.end()) return it->second.get();
        auto text = files.readText(full);
        if (!text) throw LayoutError{path, "cannot be read"};
        // The nesting the node cap allows, and no deeper: a node and its children list are
        // two levels, and a node's own properties take a few more.
        std::string error;
        std::optional<Json> read = JsonReader::parse(*text, "layout: " + path, LayoutReader::kMaxJsonDepth, &error);
        if (!read) throw LayoutError{path, error.find("nested deeper") != std::string::npos ? error : "is not valid JSON"};
        if (!read->is_object()) throw LayoutError{path, "the top must be a node object"};
        auto& kept = cache.byPath[full];
        kept = std::make_unique<ParsedFile>(std::move(*read));
        return kept.get();
    }

    // A file's top node is "root"; a child is read with its parent's fields, which name its place.
    Built buildNode(const Json& j, const LayoutFields& fields, int depth) {
        if (!j.is_object()) fields.fail("a node object is expected");
        if (depth > LayoutReader::kMaxNodeDepth)
            fields.fail("nodes nest deeper than " + std::to_string(LayoutReader::kMaxNodeDepth));
        if (fields.has("ref")) return buildRef(fields, depth);
        if (!fields.has("kind")) fields.fail("the node has no kind");
        std::string kindName = fields.text("kind");
        const LayoutKind* kind = LayoutKind::find(kindName);
        if (!kind) fields.fail("unknown kind \"" + kindName + "\"");
        const Json* nameValue = fields.get("name");
        const std::string_view name =
            nameValue && nameValue->is_string() ? std::string_view(nameValue->get_ref<const std::string&>()) : "";
        const LayoutFields here = fields.named(name);
        if (!_parsed.back()->checked.count(&j)) {
            for (auto& [key, _] : j.items())
                if (!kCommonKeys.count(key) && !kind->keys.count(key))
                    here.fail("unknown property \"" + key + "\" for a " + kindName);
            _parsed.back()->checked.insert(&j);
        }

        rememberPictureSizes(here);
        NodePtr node = kind->make(here);
        if (kind->apply) kind->apply(*node, here);
        Built built{node, 0};
        applyCommon(built, here);
        if (const Json* listed = here.get("children")) {
            const Json& children = *listed;
            if (!children.is_array()) here.failAt("children", "an array is expected");
            for (size_t i = 0; i < children.size(); ++i) {
                const LayoutFields childFields(children[i], here, i);
                Built child = buildNode(children[i], childFields, depth + 1);
                if (kind->adopt)
                    kind->adopt(*node, child.node, child.z, childFields.where());
                else
                    node->addChild(child.node, child.z);
            }
            // A file describes a finished screen: a list it fills comes back laid out.
            if (auto* list = dynamic_cast<ListView*>(node.get())) list->doLayout();
        }
        return built;
    }

    Built buildRef(const LayoutFields& fields, int depth) {
        for (auto& [key, _] : fields.json().items())
            if (!kRefKeys.count(key)) fields.fail("a node with \"ref\" cannot have \"" + key + "\"");
        std::string path = fields.fileName("ref");
        Built built = loadFile(path, depth + 1);
        // The outer node's name and transform win over the referenced root's.
        applyCommon(built, fields);
        return built;
    }

    // The box a layout gives its picture is the picture's size for placeholders elsewhere.
    static void rememberPictureSizes(const LayoutFields& f) {
        if (!f.has("size")) return;
        if (const Json* nine = f.get("scale9"); nine && nine->is_boolean() && nine->get<bool>()) return;
        const Size size = f.size("size");
        for (const char* key : {"image", "normal", "pressed", "disabled", "backgroundImage"})
            if (const Json* v = f.get(key); v && v->is_string())
                PictureSizes::getInstance().remember(v->get_ref<const std::string&>(), size);
    }

    // The keys every node may have, in the order they are applied: the name first, the
    // anchor before the size and the size before the position, the touch switches last.
    enum Common : uint32_t { kName, kTag, kAnchor, kSize, kPosition, kScale, kRotation, kVisible, kOpacity, kColor, kZ,
                             kTouchEnabled, kSwallowTouches, kEnabled, kCommonCount };
    static constexpr std::string_view kCommonOrder[kCommonCount] = {
        "name",    "tag",     "anchor", "size", "position",     "scale",          "rotation",
        "visible", "opacity", "color",  "z",    "touchEnabled", "swallowTouches", "enabled"};

    void applyCommon(Built& built, const LayoutFields& f) {
        Node& n = *built.node;
        auto widget = dynamic_cast<Widget*>(&n);
        // The node's file: the one being built, or for the outer node of a reference the
        // file that names it, which is the innermost again once the reference is built.
        auto& known = _parsed.back()->commonKeys;
        auto it = known.find(&f.json());
        if (it == known.end()) it = known.emplace(&f.json(), f.presentOf(kCommonOrder)).first;
        const uint32_t present = it->second;
        auto has = [&](Common k) { return (present >> k) & 1u; };
        if (has(kName)) n.setName(f.text("name"));
        if (has(kTag)) n.setTag(f.integer("tag"));
        if (has(kAnchor)) n.setAnchorPoint(f.vec2("anchor"));
        if (has(kSize)) n.setContentSize(f.size("size"));
        if (has(kPosition)) n.setPosition(f.vec2("position"));
        if (has(kScale)) {
            if (f.get("scale")->is_array()) {
                Vec2 v = f.vec2("scale");
                n.setScale(v.x, v.y);
            } else {
                n.setScale(f.number("scale"));
            }
        }
        if (has(kRotation)) n.setRotation(f.number("rotation"));
        if (has(kVisible)) n.setVisible(f.flag("visible"));
        if (has(kOpacity)) n.setOpacity(f.byte("opacity"));
        if (has(kColor)) n.setColor(f.color("color").rgb());
        if (has(kZ)) built.z = f.integer("z");
        for (Common k : {kTouchEnabled, kSwallowTouches, kEnabled}) {
            if (!has(k)) continue;
            const char* key = kCommonOrder[k].data();
            bool on = f.flag(key);
            if (!widget) f.fail(std::string("\"") + key + "\" needs a widget");
            if (k == kTouchEnabled) widget->setTouchEnabled(on);
            if (k == kSwallowTouches) widget->setSwallowTouches(on);
            if (k == kEnabled) widget->setEnabled(on);
        }
    }

    std::string _topPath;
    std::vector<std::string> _stack;  // full paths being loaded, outermost first
    std::vector<std::string> _files;  // the same as the paths the layouts named them by
    std::vector<ParsedFile*> _parsed;  // the same, parsed
    std::vector<ParsedFile*> _used;    // every file the tree is built from
};

}  // namespace

WidgetPtr LayoutReader::load(const std::string& path) {
    parsedFiles().letGoOfFallenTrees();
    Builder builder(path);
    try {
        return builder.loadRoot();
    } catch (const LayoutError& e) {
        if (e.file == path)
            Log::error("layouts: {} refused: {}", path, e.message);
        else
            Log::error("layouts: {} refused: in {}: {}", path, e.file, e.message);
    } catch (const std::exception& e) {
        Log::error("layouts: {} refused: {}", path, e.what());
    }
    return nullptr;
}

size_t LayoutReader::keptFileCount() {
    const auto& kept = parsedFiles().byPath;
    return static_cast<size_t>(std::count_if(kept.begin(), kept.end(), [](const auto& entry) {
        const auto& trees = entry.second->trees;
        return std::any_of(trees.begin(), trees.end(), [](const auto& root) { return !root.expired(); });
    }));
}

NodePtr LayoutReader::find(const NodePtr& root, const std::string& name) {
    if (!root) {
        Log::error("layouts: no layout to find \"{}\" in", name);
        return nullptr;
    }
    if (root->getName() == name) return root;
    if (auto found = root->findByName(name)) return found;
    Log::error("layouts: widget \"{}\" not found below \"{}\"", name, root->getName());
    return nullptr;
}

}  // namespace platform::ui
