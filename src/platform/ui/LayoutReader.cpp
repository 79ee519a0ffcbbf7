#include "platform/ui/LayoutReader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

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

const std::set<std::string> kPanelKeys = {"backgroundColor", "backgroundOpacity", "backgroundImage",
                                          "backgroundScale9", "capInsets", "clipping"};

const std::map<std::string, std::set<std::string>>& kindKeys() {
    static const std::map<std::string, std::set<std::string>> keys = [] {
        std::map<std::string, std::set<std::string>> k;
        k["Node"] = {};
        k["Sprite"] = {"image"};
        k["Layout"] = kPanelKeys;
        k["Panel"] = kPanelKeys;
        auto scroll = kPanelKeys;
        scroll.insert({"direction", "innerSize", "bounce", "inertia"});
        k["ScrollView"] = scroll;
        auto list = kPanelKeys;
        list.insert({"direction", "itemsMargin", "gravity", "bounce", "inertia"});
        k["ListView"] = list;
        auto pages = kPanelKeys;
        pages.insert({"circular", "threshold"});
        k["PageView"] = pages;
        k["ImageView"] = {"image", "scale9", "capInsets"};
        k["Text"] = {"text", "font", "fontSize", "textColor", "outline", "hAlign", "vAlign"};
        k["Button"] = {"normal", "pressed", "disabled", "scale9", "capInsets", "title",
                       "titleColor", "titleFontSize", "titleFont", "zoomScale"};
        k["CheckBox"] = {"background", "backgroundSelected", "cross", "backgroundDisabled", "crossDisabled",
                         "selected"};
        k["Slider"] = {"bar", "progressBar", "ball", "ballPressed", "ballDisabled", "percent", "maxPercent",
                       "scale9"};
        k["LoadingBar"] = {"image", "percent", "direction", "scale9", "capInsets"};
        std::set<std::string> field = {"text",     "placeholder", "placeholderColor", "textColor",
                                       "font",     "fontSize",    "maxLength",        "password",
                                       "passwordChar"};
        k["TextField"] = field;
        field.insert({"background", "returnType", "inputMode"});
        k["EditBox"] = field;
        return k;
    }();
    return keys;
}

class Builder {
public:
    explicit Builder(std::string topPath) : _topPath(std::move(topPath)) {}

    WidgetPtr loadRoot() {
        NodePtr root = loadFile(_topPath, 0).node;
        auto widget = std::dynamic_pointer_cast<Widget>(root);
        if (!widget) fail(_topPath, "the root must be a widget, not a " + std::string(root->kind()));
        return widget;
    }

private:
    struct Built {
        NodePtr node;
        int z = 0;
    };

    [[noreturn]] void fail(const std::string& file, const std::string& message) { throw LayoutError{file, message}; }
    [[noreturn]] void fail(const std::string& message) { fail(_files.empty() ? _topPath : _files.back(), message); }

    Built loadFile(const std::string& path, int depth) {
        FileUtils& files = FileUtils::getInstance();
        auto full = files.fullPathForFilename(path);
        if (!full) {
            if (_files.empty()) fail(path, "file not found");
            fail("referenced layout not found: " + path);
        }
        if (std::find(_stack.begin(), _stack.end(), *full) != _stack.end()) {
            std::string chain;
            for (auto& f : _files) chain += f + " -> ";
            fail("ref cycle: " + chain + path);
        }
        if (static_cast<int>(_stack.size()) >= LayoutReader::kMaxRefDepth)
            fail("references nest deeper than " + std::to_string(LayoutReader::kMaxRefDepth) + " files at " + path);
        auto text = files.readText(*full);
        if (!text) fail(path, "cannot be read");
        Json json = Json::parse(*text, nullptr, false);
        if (json.is_discarded()) fail(path, "is not valid JSON");
        if (!json.is_object()) fail(path, "the top must be a node object");
        _stack.push_back(*full);
        _files.push_back(path);
        Built built = buildNode(json, "root", depth);
        _stack.pop_back();
        _files.pop_back();
        return built;
    }

    // ---- typed values ----
    float number(const Json& v, const std::string& where) {
        if (!v.is_number()) fail(where + ": a number is expected");
        double d = v.get<double>();
        if (!std::isfinite(d)) fail(where + ": the number is not finite");
        return static_cast<float>(d);
    }
    int integer(const Json& v, const std::string& where) {
        if (!v.is_number_integer()) fail(where + ": a whole number is expected");
        auto i = v.get<long long>();
        if (i < INT32_MIN || i > INT32_MAX) fail(where + ": the number is out of range");
        return static_cast<int>(i);
    }
    bool boolean(const Json& v, const std::string& where) {
        if (!v.is_boolean()) fail(where + ": true or false is expected");
        return v.get<bool>();
    }
    std::string text(const Json& v, const std::string& where) {
        if (!v.is_string()) fail(where + ": a text is expected");
        return v.get<std::string>();
    }
    std::vector<float> numbers(const Json& v, size_t count, const std::string& where) {
        if (!v.is_array() || v.size() != count)
            fail(where + ": an array of " + std::to_string(count) + " numbers is expected");
        std::vector<float> out;
        for (size_t i = 0; i < count; ++i) out.push_back(number(v[i], where));
        return out;
    }
    Vec2 vec2(const Json& v, const std::string& where) {
        auto n = numbers(v, 2, where);
        return {n[0], n[1]};
    }
    Size size(const Json& v, const std::string& where) {
        auto n = numbers(v, 2, where);
        if (n[0] < 0 || n[1] < 0) fail(where + ": a size cannot be negative");
        return {n[0], n[1]};
    }
    Rect rect(const Json& v, const std::string& where) {
        auto n = numbers(v, 4, where);
        return {n[0], n[1], n[2], n[3]};
    }
    uint8_t byte(const Json& v, const std::string& where) {
        int i = integer(v, where);
        if (i < 0 || i > 255) fail(where + ": a value from 0 to 255 is expected");
        return static_cast<uint8_t>(i);
    }
    Color4B color(const Json& v, const std::string& where) {
        if (!v.is_array() || (v.size() != 3 && v.size() != 4))
            fail(where + ": a colour [r, g, b] or [r, g, b, a] is expected");
        Color4B c(byte(v[0], where), byte(v[1], where), byte(v[2], where), 255);
        if (v.size() == 4) c.a = byte(v[3], where);
        return c;
    }
    template <class E>
    E choice(const Json& v, const std::string& where, const std::map<std::string, E>& options) {
        std::string s = text(v, where);
        auto it = options.find(s);
        if (it == options.end()) {
            std::string all;
            for (auto& [k, _] : options) all += (all.empty() ? "" : ", ") + k;
            fail(where + ": \"" + s + "\" is not one of " + all);
        }
        return it->second;
    }

    // ---- nodes ----
    Built buildNode(const Json& j, const std::string& where, int depth) {
        if (!j.is_object()) fail(where + ": a node object is expected");
        if (depth > LayoutReader::kMaxNodeDepth)
            fail(where + ": nodes nest deeper than " + std::to_string(LayoutReader::kMaxNodeDepth));
        if (j.contains("ref")) return buildRef(j, where, depth);
        if (!j.contains("kind")) fail(where + ": the node has no kind");
        std::string kind = text(j["kind"], where + ".kind");
        auto keys = kindKeys().find(kind);
        if (keys == kindKeys().end()) fail(where + ": unknown kind \"" + kind + "\"");
        std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
        std::string here = where + (name.empty() ? "" : "(" + name + ")");
        for (auto& [key, _] : j.items())
            if (!kCommonKeys.count(key) && !keys->second.count(key))
                fail(here + ": unknown property \"" + key + "\" for a " + kind);

        NodePtr node = create(kind, j, here);
        applyKind(kind, *node, j, here);
        Built built{node, 0};
        applyCommon(built, j, here);
        if (j.contains("children")) {
            const Json& children = j["children"];
            if (!children.is_array()) fail(here + ".children: an array is expected");
            for (size_t i = 0; i < children.size(); ++i) {
                std::string at = here + ".children[" + std::to_string(i) + "]";
                Built child = buildNode(children[i], at, depth + 1);
                addChildTo(kind, *node, child, at);
            }
        }
        return built;
    }

    Built buildRef(const Json& j, const std::string& where, int depth) {
        for (auto& [key, _] : j.items())
            if (!kRefKeys.count(key)) fail(where + ": a node with \"ref\" cannot have \"" + key + "\"");
        std::string path = text(j["ref"], where + ".ref");
        Built built = loadFile(path, depth + 1);
        // The outer node's name and transform win over the referenced root's.
        applyCommon(built, j, where);
        return built;
    }

    NodePtr create(const std::string& kind, const Json& j, const std::string& where) {
        if (kind == "Node") {
            // A plain holder (the place a view class later takes over) stands on its corner.
            auto holder = Widget::create();
            holder->setAnchorPoint(Vec2(0, 0));
            return holder;
        }
        if (kind == "Sprite") {
            // A missing picture still takes its place, as a placeholder.
            return j.contains("image") ? Sprite::create(text(j["image"], where + ".image")) : Sprite::create();
        }
        if (kind == "Layout" || kind == "Panel") return Layout::create();
        if (kind == "ScrollView") return ScrollView::create();
        if (kind == "ListView") return ListView::create();
        if (kind == "PageView") return PageView::create();
        if (kind == "ImageView") return ImageView::create();
        if (kind == "Text") return Text::create();
        if (kind == "Button") return Button::create();
        if (kind == "CheckBox") return CheckBox::create();
        if (kind == "Slider") return Slider::create();
        if (kind == "LoadingBar") return LoadingBar::create();
        if (kind == "TextField") return TextField::create();
        return std::make_shared<EditBox>();
    }

    void addChildTo(const std::string& kind, Node& parent, const Built& child, const std::string& where) {
        if (kind == "ListView" || kind == "PageView") {
            auto widget = std::dynamic_pointer_cast<Widget>(child.node);
            if (!widget) fail(where + ": the items of a " + kind + " must be widgets");
            widget->setLocalZOrder(child.z);
            if (kind == "ListView")
                static_cast<ListView&>(parent).pushBackCustomItem(widget);
            else
                static_cast<PageView&>(parent).addPage(widget);
            return;
        }
        if (kind == "ScrollView") {
            static_cast<ScrollView&>(parent).getInnerContainer()->addChild(child.node, child.z);
            return;
        }
        parent.addChild(child.node, child.z);
    }

    void applyCommon(Built& built, const Json& j, const std::string& where) {
        Node& n = *built.node;
        auto widget = dynamic_cast<Widget*>(&n);
        if (j.contains("name")) n.setName(text(j["name"], where + ".name"));
        if (j.contains("tag")) n.setTag(integer(j["tag"], where + ".tag"));
        if (j.contains("anchor")) n.setAnchorPoint(vec2(j["anchor"], where + ".anchor"));
        if (j.contains("size")) n.setContentSize(size(j["size"], where + ".size"));
        if (j.contains("position")) n.setPosition(vec2(j["position"], where + ".position"));
        if (j.contains("scale")) {
            const Json& s = j["scale"];
            if (s.is_array()) {
                Vec2 v = vec2(s, where + ".scale");
                n.setScale(v.x, v.y);
            } else {
                n.setScale(number(s, where + ".scale"));
            }
        }
        if (j.contains("rotation")) n.setRotation(number(j["rotation"], where + ".rotation"));
        if (j.contains("visible")) n.setVisible(boolean(j["visible"], where + ".visible"));
        if (j.contains("opacity")) n.setOpacity(byte(j["opacity"], where + ".opacity"));
        if (j.contains("color")) n.setColor(color(j["color"], where + ".color").rgb());
        if (j.contains("z")) built.z = integer(j["z"], where + ".z");
        for (const char* key : {"touchEnabled", "swallowTouches", "enabled"}) {
            if (!j.contains(key)) continue;
            bool on = boolean(j[key], where + "." + key);
            if (!widget) fail(where + ": \"" + key + "\" needs a widget");
            if (std::string(key) == "touchEnabled") widget->setTouchEnabled(on);
            if (std::string(key) == "swallowTouches") widget->setSwallowTouches(on);
            if (std::string(key) == "enabled") widget->setEnabled(on);
        }
    }

    void applyPanel(Layout& l, const Json& j, const std::string& w) {
        if (j.contains("backgroundScale9")) l.setBackGroundImageScale9Enabled(boolean(j["backgroundScale9"], w));
        if (j.contains("capInsets")) l.setBackGroundImageCapInsets(rect(j["capInsets"], w + ".capInsets"));
        if (j.contains("backgroundImage")) l.setBackGroundImage(text(j["backgroundImage"], w + ".backgroundImage"));
        if (j.contains("backgroundColor")) l.setBackGroundColor(color(j["backgroundColor"], w + ".backgroundColor").rgb());
        if (j.contains("backgroundOpacity")) l.setBackGroundColorOpacity(byte(j["backgroundOpacity"], w + ".backgroundOpacity"));
        if (j.contains("clipping")) l.setClippingEnabled(boolean(j["clipping"], w + ".clipping"));
    }

    void applyKind(const std::string& kind, Node& node, const Json& j, const std::string& w) {
        auto has = [&](const char* key) { return j.contains(key); };
        auto str = [&](const char* key) { return text(j[key], w + "." + key); };
        auto num = [&](const char* key) { return number(j[key], w + "." + key); };
        auto flag = [&](const char* key) { return boolean(j[key], w + "." + key); };

        if (auto* l = dynamic_cast<Layout*>(&node)) applyPanel(*l, j, w);
        if (kind == "ScrollView" || kind == "ListView") {
            auto& s = static_cast<ScrollView&>(node);
            if (has("bounce")) s.setBounceEnabled(flag("bounce"));
            if (has("inertia")) s.setInertiaScrollEnabled(flag("inertia"));
        }
        if (kind == "ScrollView") {
            auto& s = static_cast<ScrollView&>(node);
            using D = ScrollView::Direction;
            if (has("direction"))
                s.setDirection(choice<D>(j["direction"], w + ".direction",
                                         {{"vertical", D::VERTICAL}, {"horizontal", D::HORIZONTAL},
                                          {"both", D::BOTH}, {"none", D::NONE}}));
            if (has("innerSize")) s.setInnerContainerSize(size(j["innerSize"], w + ".innerSize"));
        } else if (kind == "ListView") {
            auto& l = static_cast<ListView&>(node);
            using D = ScrollView::Direction;
            using G = ListView::Gravity;
            if (has("direction"))
                l.setDirection(choice<D>(j["direction"], w + ".direction",
                                         {{"vertical", D::VERTICAL}, {"horizontal", D::HORIZONTAL}}));
            if (has("itemsMargin")) l.setItemsMargin(num("itemsMargin"));
            if (has("gravity"))
                l.setGravity(choice<G>(j["gravity"], w + ".gravity",
                                       {{"left", G::LEFT}, {"right", G::RIGHT}, {"centerHorizontal", G::CENTER_HORIZONTAL},
                                        {"top", G::TOP}, {"bottom", G::BOTTOM}, {"centerVertical", G::CENTER_VERTICAL}}));
        } else if (kind == "PageView") {
            auto& p = static_cast<PageView&>(node);
            if (has("circular")) p.setCircular(flag("circular"));
            if (has("threshold")) p.setCustomScrollThreshold(num("threshold"));
        } else if (kind == "ImageView") {
            auto& v = static_cast<ImageView&>(node);
            if (has("scale9")) v.setScale9Enabled(flag("scale9"));
            if (has("capInsets")) v.setCapInsets(rect(j["capInsets"], w + ".capInsets"));
            if (has("image")) v.loadTexture(str("image"));
        } else if (kind == "Text") {
            auto& t = static_cast<Text&>(node);
            if (has("font")) t.setFontName(str("font"));
            if (has("fontSize")) t.setFontSize(num("fontSize"));
            if (has("textColor")) t.setTextColor(color(j["textColor"], w + ".textColor"));
            if (has("outline")) {
                const Json& o = j["outline"];
                if (!o.is_object()) fail(w + ".outline: an object {\"color\", \"width\"} is expected");
                for (auto& [key, _] : o.items())
                    if (key != "color" && key != "width") fail(w + ".outline: unknown property \"" + key + "\"");
                Color4B c = o.contains("color") ? color(o["color"], w + ".outline.color") : Color4B(0, 0, 0, 255);
                int width = o.contains("width") ? integer(o["width"], w + ".outline.width") : 1;
                t.enableOutline(c, width);
            }
            if (has("hAlign"))
                t.setTextHorizontalAlignment(choice<TextHAlignment>(
                    j["hAlign"], w + ".hAlign",
                    {{"left", TextHAlignment::Left}, {"center", TextHAlignment::Center}, {"right", TextHAlignment::Right}}));
            if (has("vAlign"))
                t.setTextVerticalAlignment(choice<TextVAlignment>(
                    j["vAlign"], w + ".vAlign",
                    {{"top", TextVAlignment::Top}, {"center", TextVAlignment::Center}, {"bottom", TextVAlignment::Bottom}}));
            if (has("text")) t.setString(str("text"));
        } else if (kind == "Button") {
            auto& b = static_cast<Button&>(node);
            if (has("scale9")) b.setScale9Enabled(flag("scale9"));
            if (has("capInsets")) b.setCapInsets(rect(j["capInsets"], w + ".capInsets"));
            b.loadTextures(has("normal") ? str("normal") : "", has("pressed") ? str("pressed") : "",
                           has("disabled") ? str("disabled") : "");
            if (has("titleFont")) b.setTitleFontName(str("titleFont"));
            if (has("titleFontSize")) b.setTitleFontSize(num("titleFontSize"));
            if (has("titleColor")) b.setTitleColor(color(j["titleColor"], w + ".titleColor").rgb());
            if (has("title")) b.setTitleText(str("title"));
            if (has("zoomScale")) {
                float z = num("zoomScale");
                if (!(z > 0)) fail(w + ".zoomScale: a factor above 0 is expected");
                b.setZoomScale(z);
            }
        } else if (kind == "CheckBox") {
            auto& c = static_cast<CheckBox&>(node);
            auto opt = [&](const char* key) { return has(key) ? str(key) : std::string(); };
            c.loadTextures(opt("background"), opt("backgroundSelected"), opt("cross"), opt("backgroundDisabled"),
                           opt("crossDisabled"));
            if (has("selected")) c.setSelected(flag("selected"));
        } else if (kind == "Slider") {
            auto& s = static_cast<Slider&>(node);
            auto opt = [&](const char* key) { return has(key) ? str(key) : std::string(); };
            if (has("scale9")) s.setScale9Enabled(flag("scale9"));
            if (has("bar")) s.loadBarTexture(str("bar"));
            if (has("progressBar")) s.loadProgressBarTexture(str("progressBar"));
            s.loadSlidBallTextures(opt("ball"), opt("ballPressed"), opt("ballDisabled"));
            if (has("maxPercent")) s.setMaxPercent(integer(j["maxPercent"], w + ".maxPercent"));
            if (has("percent")) s.setPercent(integer(j["percent"], w + ".percent"));
        } else if (kind == "LoadingBar") {
            auto& bar = static_cast<LoadingBar&>(node);
            if (has("scale9")) bar.setScale9Enabled(flag("scale9"));
            if (has("capInsets")) bar.setCapInsets(rect(j["capInsets"], w + ".capInsets"));
            if (has("image")) bar.loadTexture(str("image"));
            if (has("direction"))
                bar.setDirection(choice<LoadingBar::Direction>(
                    j["direction"], w + ".direction",
                    {{"left", LoadingBar::Direction::LEFT}, {"right", LoadingBar::Direction::RIGHT}}));
            if (has("percent")) bar.setPercent(num("percent"));
        } else if (kind == "TextField" || kind == "EditBox") {
            auto& f = static_cast<TextField&>(node);
            if (kind == "EditBox") {
                auto& e = static_cast<EditBox&>(node);
                if (has("background")) e.setBackground(str("background"));
                if (has("returnType"))
                    e.setReturnType(choice<EditBox::KeyboardReturnType>(
                        j["returnType"], w + ".returnType",
                        {{"send", EditBox::KeyboardReturnType::SEND}, {"done", EditBox::KeyboardReturnType::DONE},
                         {"default", EditBox::KeyboardReturnType::DEFAULT}}));
                if (has("inputMode"))
                    e.setInputMode(choice<EditBox::InputMode>(
                        j["inputMode"], w + ".inputMode",
                        {{"singleLine", EditBox::InputMode::SINGLE_LINE}, {"any", EditBox::InputMode::ANY}}));
            }
            if (has("font")) f.setFontName(str("font"));
            if (has("fontSize")) f.setFontSize(num("fontSize"));
            if (has("textColor")) f.setTextColor(color(j["textColor"], w + ".textColor"));
            if (has("placeholderColor")) f.setPlaceHolderColor(color(j["placeholderColor"], w + ".placeholderColor"));
            if (has("placeholder")) f.setPlaceHolder(str("placeholder"));
            if (has("password")) f.setPasswordEnabled(flag("password"));
            if (has("passwordChar")) f.setPasswordStyleText(str("passwordChar"));
            if (has("maxLength")) f.setMaxLength(integer(j["maxLength"], w + ".maxLength"));
            if (has("text")) f.setString(str("text"));
        }
    }

    std::string _topPath;
    std::vector<std::string> _stack;  // full paths being loaded, outermost first
    std::vector<std::string> _files;  // the same as the paths the layouts named them by
};

}  // namespace

WidgetPtr LayoutReader::load(const std::string& path) {
    Builder builder(path);
    try {
        return builder.loadRoot();
    } catch (const LayoutError& e) {
        if (e.file == path)
            Log::error("LayoutReader - " + path + " refused: " + e.message);
        else
            Log::error("LayoutReader - " + path + " refused: in " + e.file + ": " + e.message);
    } catch (const std::exception& e) {
        Log::error("LayoutReader - " + path + " refused: " + e.what());
    }
    return nullptr;
}

NodePtr LayoutReader::find(const NodePtr& root, const std::string& name) {
    if (!root) {
        Log::error("LayoutReader - no layout to find \"" + name + "\" in");
        return nullptr;
    }
    if (root->getName() == name) return root;
    if (auto found = root->findByName(name)) return found;
    Log::error("LayoutReader - widget \"" + name + "\" not found below \"" + root->getName() + "\"");
    return nullptr;
}

}  // namespace platform::ui
