/*
 * Turns JSON descriptions into platform actions in two stages. Loading converts each parameter
 * value by its declared type and keeps references open; building resolves the references, lays the
 * values out in the order of the definition's params and hands them to the maker registered for
 * the creator. Definitions must be loaded before the templates that use them, because a template
 * of an unknown type is not stored. References between templates are looked up only while
 * building, so templates may be loaded in any order among themselves. Building leaves the
 * registries unchanged, and one template can be built many times with different arguments.
 */
#include "engine/ActionTemplate.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/fs/FileUtils.h"
#include "engine/StringHelper.h"
#include "platform/core/Geometry.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Animate.h"
#include "platform/scene/Animation.h"
#include "platform/scene/AnimationCache.h"
#include "platform/scene/Node.h"

using namespace platform;

namespace {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};
// A reference left open at load time. The sign is split from the name: "#target" becomes kind '#'
// and name "target".
struct Ref {
    char kind;  // '#' an argument, '@' a template
    std::string name;
};
// A type of its own, so that a maker can tell the name of an animation from other values.
struct AnimationName {
    std::string name;
};

// A template reference nests at most this deep; deeper is a loop of templates.
constexpr int kMaxDepth = 32;

}  // namespace

// One parameter value at any stage: converted from JSON, an open reference, raw JSON of a type
// taken as it is, or a finished argument. The empty alternative marks an optional parameter that
// was left out, and the vector holds the items of an array parameter. The header only declares
// this type, which is enough for the shared_ptr that templates keep.
struct ActionTemplate::Value {
    std::variant<std::monostate, double, bool, Vec2, Vec3, Size, Rect, Color3B, BezierConfig, AnimationName, Ref, Json,
                 NodePtr, ActionPtr, std::function<void()>, std::vector<Value>>
        v;
};

namespace {

using Value = ActionTemplate::Value;
using Positional = std::vector<Value>;

// These names are handled alike. "int" does not round: 2.7 stays 2.7 until a maker cuts the
// fraction off, as Blink does with its count.
const std::set<std::string> kNumberTypes = {"number", "int", "float", "double"};
// convert() wraps the JSON of these types untouched, so a value of the wrong kind is found only
// when the action is built.
const std::set<std::string> kTakenAsTheyAre = {"node", "action", "func", "array"};
// An array written out in a template with one of these child types fails before its elements are
// read, even when it is empty.
const std::set<std::string> kRefusedChildTypes = {"rect", "node", "func", "color", "bezier", "size", "array"};

// All six digits must be hexadecimal: "#ff8800" is a colour, while "#hero01" fails at 'h' and
// stays the name of an argument.
bool isWebColour(const std::string& s) {
    if (s.size() != 7 || s[0] != '#') return false;
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// "#name" and "@name" values. A colour value of "#" and six hexadecimal digits is the
// web colour it reads as, not an argument.
std::optional<Ref> refOf(const Json& v, const std::string& type = "") {
    if (!v.is_string()) return std::nullopt;
    const auto& s = v.get_ref<const std::string&>();
    // A lone "#" or "@" names nothing and is left as ordinary text.
    if (s.size() < 2 || (s[0] != '#' && s[0] != '@')) return std::nullopt;
    if (type == "color" && isWebColour(s)) return std::nullopt;
    return Ref{s[0], s.substr(1)};
}

// Exactly `count` numbers separated by ",".
std::optional<std::vector<float>> numbers(const std::string& text, size_t count) {
    std::vector<float> out;
    size_t start = 0;
    // The bound includes the end of the text so that a trailing comma yields one more, empty
    // piece. "1,2," is therefore refused, where a strict "<" would accept it as two numbers. An
    // empty text is refused the same way.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        char* end = nullptr;
        // strtod stops at the first character it cannot use. Spaces before and after a number are
        // skipped, so "10, 20" reads as two numbers, while "10px" stops at 'p' and is refused.
        double d = std::strtod(piece.c_str(), &end);
        while (end && *end == ' ') ++end;
        // strtod also reads words such as "inf" and "nan", and gives infinity on overflow; the
        // finite test refuses these.
        if (piece.empty() || !end || *end != '\0' || !std::isfinite(d)) return std::nullopt;
        out.push_back(static_cast<float>(d));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (out.size() != count) return std::nullopt;
    return out;
}

// A value of one of the converted types; nothing when it does not read as one.
std::optional<Value> convert(const std::string& type, const Json& v) {
    if (kNumberTypes.count(type)) {
        if (v.is_number()) return Value{v.get<double>()};
        // Text passes through float here. A maker loses nothing by it, because num() narrows to
        // float as well.
        if (v.is_string())
            if (auto n = numbers(v.get<std::string>(), 1)) return Value{static_cast<double>((*n)[0])};
        return std::nullopt;
    }
    if (type == "bool") {
        if (v.is_boolean()) return Value{v.get<bool>()};
        if (v.is_number()) return Value{v.get<double>() != 0};
        if (v.is_string()) {
            const auto& s = v.get_ref<const std::string&>();
            // The comparison is exact, so "False" and "0.0" count as true.
            return Value{!(s == "false" || s == "0")};
        }
        return std::nullopt;
    }
    if (type == "animation") {
        if (v.is_string()) return Value{AnimationName{v.get<std::string>()}};
        return std::nullopt;
    }
    if (kTakenAsTheyAre.count(type)) return Value{v};
    // The types below are written as text only; a JSON array such as [1, 2] is not accepted for a
    // point.
    if (!v.is_string()) return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    if (type == "point" || type == "point2" || type == "vector2") {
        if (auto n = numbers(s, 2)) return Value{Vec2((*n)[0], (*n)[1])};
    } else if (type == "point3" || type == "vector3") {
        if (auto n = numbers(s, 3)) return Value{Vec3{(*n)[0], (*n)[1], (*n)[2]}};
    } else if (type == "size") {
        if (auto n = numbers(s, 2)) return Value{Size((*n)[0], (*n)[1])};
    } else if (type == "rect") {
        if (auto n = numbers(s, 4)) return Value{Rect((*n)[0], (*n)[1], (*n)[2], (*n)[3])};
    } else if (type == "color") {
        if (s.find(',') == std::string::npos) return Value{StringHelper::colorFromWeb(s)};
        if (auto n = numbers(s, 3)) {
            // Rounds first and then limits to a byte: 127.6 gives 128, 300 gives 255 and -5 gives
            // 0. Casting a float outside the byte range directly would be undefined.
            auto ch = [](float f) { return static_cast<uint8_t>(std::clamp(std::lround(f), 0L, 255L)); };
            return Value{Color3B(ch((*n)[0]), ch((*n)[1]), ch((*n)[2]))};
        }
    } else if (type == "bezier") {
        // The end point stands last in the text but first in BezierConfig. "0,50,100,50,100,0"
        // gives the end (100,0) and the control points (0,50) and (100,50).
        if (auto n = numbers(s, 6))
            return Value{BezierConfig{Vec2((*n)[4], (*n)[5]), Vec2((*n)[0], (*n)[1]), Vec2((*n)[2], (*n)[3])}};
    }
    return std::nullopt;
}

// Lets addTemplates tell an unknown type from a bad value, since convert() returns nothing for
// both. A type added to convert() must be added here too, or templates with such a parameter are
// refused.
bool isKnownType(const std::string& type) {
    static const std::set<std::string> known = {"bool", "point", "point2", "vector2", "point3", "vector3", "size",
                                                "rect", "color", "bezier", "animation"};
    return kNumberTypes.count(type) || kTakenAsTheyAre.count(type) || known.count(type);
}

// ---- makers: one per action class, from the positional arguments ----

struct Maker {
    // Borrowed, so the list must outlive the Maker; buildTemplate keeps both in one scope.
    const Positional& args;
    // Set by a getter that fails. buildTemplate joins it with the template's name, so the texts
    // here leave that name out.
    std::string error;

    size_t count() const { return args.size(); }
    // False past the end as well as for an empty place, so a maker need not care whether a
    // left-out optional value was dropped from the end or kept as a gap.
    bool has(size_t i) const { return i < args.size() && !std::holds_alternative<std::monostate>(args[i].v); }
    // The stored kind must match exactly; nothing is converted. A definition that declares "bool"
    // where its maker asks for a number therefore loads, and fails here when the action is built.
    // Positions count from 0 in the code and from 1 in the error text.
    template <class T>
    std::optional<T> get(size_t i) {
        if (i < args.size())
            if (auto p = std::get_if<T>(&args[i].v)) return *p;
        error = "The " + std::to_string(i + 1) + "th param has the wrong kind";
        return std::nullopt;
    }
    std::optional<float> num(size_t i) {
        if (auto d = get<double>(i)) return static_cast<float>(*d);
        return std::nullopt;
    }
    // Replaces the text that get() may have left, so a value of a quite different kind is also
    // reported as not being an action with a duration.
    FiniteTimeActionPtr finite(size_t i) {
        auto a = get<ActionPtr>(i);
        auto f = a ? std::dynamic_pointer_cast<FiniteTimeAction>(*a) : nullptr;
        if (!f) error = "The " + std::to_string(i + 1) + "th param is not an action with a duration";
        return f;
    }
    // Asks for ActionInterval, the type that the eases and RepeatForever take, where finite() is
    // content with any FiniteTimeAction.
    ActionIntervalPtr interval(size_t i) {
        auto a = get<ActionPtr>(i);
        auto f = a ? std::dynamic_pointer_cast<ActionInterval>(*a) : nullptr;
        if (!f) error = "The " + std::to_string(i + 1) + "th param is not an interval action";
        return f;
    }
    // An empty result can mean an empty array or a failure, so a caller has to look at error and
    // not at the list. One unsuitable item discards the whole list.
    std::vector<FiniteTimeActionPtr> list(size_t i) {
        std::vector<FiniteTimeActionPtr> out;
        auto items = get<std::vector<Value>>(i);
        if (!items) return out;
        for (auto& item : *items) {
            auto a = std::get_if<ActionPtr>(&item.v);
            auto f = a ? std::dynamic_pointer_cast<FiniteTimeAction>(*a) : nullptr;
            if (!f) {
                error = "The " + std::to_string(i + 1) + "th param holds something that is not an action";
                return {};
            }
            out.push_back(f);
        }
        return out;
    }
};

using MakerFn = std::function<ActionPtr(Maker&)>;

// The table is built on the first call and shared afterwards. Its keys are the names a
// definition's creator can use. A maker returns null when an argument does not fit, and ignores
// arguments beyond those it reads.
const std::map<std::string, MakerFn>& makers() {
    static const std::map<std::string, MakerFn> table = [] {
        std::map<std::string, MakerFn> m;
        // Wraps the makers whose first argument is a duration. The inner maker runs only when
        // position 0 holds a number, and so starts reading at position 1.
        auto durationAnd = [](auto make) {
            return [make](Maker& k) -> ActionPtr {
                auto d = k.num(0);
                return d ? make(k, *d) : nullptr;
            };
        };
        m["MoveTo"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            auto p = k.get<Vec2>(1);
            return p ? MoveTo::create(d, *p) : nullptr;
        });
        m["MoveBy"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            auto p = k.get<Vec2>(1);
            return p ? MoveBy::create(d, *p) : nullptr;
        });
        m["ScaleTo"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            auto sx = k.num(1);
            if (!sx) return nullptr;
            // The presence of a second factor chooses between the two forms. A second factor of
            // the wrong kind is an error and does not fall back to the single one.
            if (!k.has(2)) return ScaleTo::create(d, *sx);
            auto sy = k.num(2);
            return sy ? ScaleTo::create(d, *sx, *sy) : nullptr;
        });
        m["ScaleBy"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            auto sx = k.num(1);
            if (!sx) return nullptr;
            if (!k.has(2)) return ScaleBy::create(d, *sx);
            auto sy = k.num(2);
            return sy ? ScaleBy::create(d, *sx, *sy) : nullptr;
        });
        m["RotateTo"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            auto a = k.num(1);
            return a ? RotateTo::create(d, *a) : nullptr;
        });
        m["RotateBy"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            auto a = k.num(1);
            return a ? RotateBy::create(d, *a) : nullptr;
        });
        m["FadeTo"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            auto o = k.num(1);
            // The opacity is rounded and limited to 0 to 255 before the cast: 127.5 gives 128 and
            // 300 gives 255.
            return o ? FadeTo::create(d, static_cast<uint8_t>(std::clamp(std::lround(*o), 0L, 255L))) : nullptr;
        });
        m["FadeIn"] = durationAnd([](Maker&, float d) -> ActionPtr { return FadeIn::create(d); });
        m["FadeOut"] = durationAnd([](Maker&, float d) -> ActionPtr { return FadeOut::create(d); });
        m["TintTo"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            auto c = k.get<Color3B>(1);
            return c ? TintTo::create(d, *c) : nullptr;
        });
        m["Blink"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            auto n = k.num(1);
            // The cast drops the fraction, so 3.9 gives 3.
            return n ? Blink::create(d, static_cast<int>(*n)) : nullptr;
        });
        m["BezierTo"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            auto b = k.get<BezierConfig>(1);
            return b ? BezierTo::create(d, *b) : nullptr;
        });
        m["BezierBy"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            auto b = k.get<BezierConfig>(1);
            return b ? BezierBy::create(d, *b) : nullptr;
        });
        m["ProgressFromTo"] = durationAnd([](Maker& k, float d) -> ActionPtr {
            // Both numbers are read before either is tested, so when both are wrong the error
            // names the later one.
            auto from = k.num(1), to = k.num(2);
            return from && to ? ProgressFromTo::create(d, *from, *to) : nullptr;
        });
        m["DelayTime"] = durationAnd([](Maker&, float d) -> ActionPtr { return DelayTime::create(d); });
        m["Show"] = [](Maker&) -> ActionPtr { return Show::create(); };
        m["Hide"] = [](Maker&) -> ActionPtr { return Hide::create(); };
        m["Place"] = [](Maker& k) -> ActionPtr {
            auto p = k.get<Vec2>(0);
            return p ? Place::create(*p) : nullptr;
        };
        m["RemoveSelf"] = [](Maker& k) -> ActionPtr {
            // Without an argument the default of RemoveSelf::create applies; a given argument has
            // to be a bool.
            if (!k.has(0)) return RemoveSelf::create();
            auto c = k.get<bool>(0);
            return c ? RemoveSelf::create(*c) : nullptr;
        };
        // A callback can only come from an argument of create(), as JSON has no way to write one.
        m["CallFunc"] = [](Maker& k) -> ActionPtr {
            auto f = k.get<std::function<void()>>(0);
            return f ? CallFunc::create(*f) : nullptr;
        };
        m["Sequence"] = [](Maker& k) -> ActionPtr {
            auto l = k.list(0);
            // A list that is really empty passes this test and is handed on to create().
            return k.error.empty() ? Sequence::create(l) : nullptr;
        };
        m["Spawn"] = [](Maker& k) -> ActionPtr {
            auto l = k.list(0);
            return k.error.empty() ? Spawn::create(l) : nullptr;
        };
        m["Repeat"] = [](Maker& k) -> ActionPtr {
            auto a = k.finite(0);
            // The count is read only after the action proved good; otherwise its own error could
            // replace the one from finite().
            auto n = a ? k.num(1) : std::nullopt;
            return n ? Repeat::create(a, static_cast<int>(*n)) : nullptr;
        };
        m["RepeatForever"] = [](Maker& k) -> ActionPtr {
            auto a = k.interval(0);
            return a ? RepeatForever::create(a) : nullptr;
        };
        m["Speed"] = [](Maker& k) -> ActionPtr {
            // Any action is accepted here, with or without a duration, unlike in the repeats and
            // eases.
            auto a = k.get<ActionPtr>(0);
            auto s = a ? k.num(1) : std::nullopt;
            return s ? Speed::create(*a, *s) : nullptr;
        };
        // Wraps the eases that need nothing but the interval action they change.
        auto ease = [](auto make) {
            return [make](Maker& k) -> ActionPtr {
                auto a = k.interval(0);
                return a ? make(a) : nullptr;
            };
        };
        m["EaseBackIn"] = ease([](const ActionIntervalPtr& a) { return EaseBackIn::create(a); });
        m["EaseBackOut"] = ease([](const ActionIntervalPtr& a) { return EaseBackOut::create(a); });
        m["EaseBackInOut"] = ease([](const ActionIntervalPtr& a) { return EaseBackInOut::create(a); });
        m["EaseExponentialIn"] = ease([](const ActionIntervalPtr& a) { return EaseExponentialIn::create(a); });
        m["EaseElasticInOut"] = [](Maker& k) -> ActionPtr {
            auto a = k.interval(0);
            if (!a) return nullptr;
            // The second number is optional here, whereas EaseOut below fails without it.
            if (!k.has(1)) return EaseElasticInOut::create(a);
            auto p = k.num(1);
            return p ? EaseElasticInOut::create(a, *p) : nullptr;
        };
        m["EaseOut"] = [](Maker& k) -> ActionPtr {
            auto a = k.interval(0);
            auto r = a ? k.num(1) : std::nullopt;
            return r ? EaseOut::create(a, *r) : nullptr;
        };
        m["Animate"] = [](Maker& k) -> ActionPtr {
            auto name = k.get<AnimationName>(0);
            if (!name) return nullptr;
            // The cache is asked on each build, so a template can be loaded before its animation
            // is cached, as long as the animation is there when create() runs.
            auto animation = AnimationCache::getInstance().getAnimation(name->name);
            if (!animation) {
                k.error = "The animation '" + name->name + "' is not cached";
                return nullptr;
            }
            return Animate::create(animation);
        };
        return m;
    }();
    return table;
}

// An argument given to create(), as a value of the parameter's type.
std::optional<Value> fromArgument(const ActionArgument& a, const std::string& type) {
    // Only JSON is converted by the parameter's type. A node, action, callback or list of actions
    // is passed on without a look at the type, and a wrong kind is then noticed by the maker's
    // getter.
    if (auto j = std::get_if<Json>(&a)) {
        // Plain JSON cannot stand for a node, an action or a callback.
        if (kTakenAsTheyAre.count(type) && type != "array") return std::nullopt;
        return convert(type, *j);
    }
    if (auto n = std::get_if<NodePtr>(&a)) return Value{*n};
    if (auto act = std::get_if<ActionPtr>(&a)) return Value{*act};
    if (auto f = std::get_if<std::function<void()>>(&a)) return Value{*f};
    // Each action is wrapped in a Value of its own because Maker::list() expects a vector of
    // Values.
    if (auto l = std::get_if<std::vector<ActionPtr>>(&a)) {
        std::vector<Value> out;
        for (auto& x : *l) out.push_back(Value{x});
        return Value{out};
    }
    return std::nullopt;
}

}  // namespace

ActionTemplate::ActionTemplate() = default;
ActionTemplate::~ActionTemplate() = default;

// Gives the shared instance, made on first use. The constructor is public, so a separate object
// with its own registries is possible too.
ActionTemplate& ActionTemplate::getInstance() {
    static ActionTemplate instance;
    return instance;
}

namespace {
// Template files are plain JSON found through the search paths. They are not configuration
// tables, so no digest is checked for them.
std::optional<platform::Json> readJsonFile(const std::string& path) {
    auto bytes = platform::FileUtils::getInstance().readBytes(path);
    // An empty file is treated like a missing one.
    if (!bytes || bytes->empty()) return std::nullopt;
    return platform::JsonReader::parse(*bytes, path);
}
}  // namespace

// Drops the definitions along with the templates, so definitions have to be loaded again first.
void ActionTemplate::clear() {
    _defines.clear();
    _templates.clear();
}

bool ActionTemplate::loadDefines(const std::string& path) {
    auto json = readJsonFile(path);
    if (!json || !json->is_object()) return false;
    addDefines(*json);
    return true;
}

// Merges into what is already there; a later definition of the same name replaces the earlier one.
// Stored templates keep only the type name and their converted values, so they are then built with
// the new list of params.
void ActionTemplate::addDefines(const Json& defines) {
    if (!defines.is_object()) return;
    for (auto it = defines.begin(); it != defines.end(); ++it) {
        const Json& d = it.value();
        // An entry that is not an object is skipped without a report.
        if (!d.is_object()) continue;
        Define def;
        def.creator = d.value("creator", it.key());
        if (auto p = d.find("params"); p != d.end() && p->is_array())
            for (const auto& param : *p) {
                if (!param.is_object()) continue;
                // The order is kept because it decides the position a maker reads: for MoveTo the
                // duration must come first and the point second.
                def.params.push_back({param.value("name", ""), param.value("type", ""), param.value("childType", ""),
                                      param.value("optional", false)});
            }
        _defines[it.key()] = std::move(def);
    }
}

std::optional<std::string> ActionTemplate::loadTemplates(const std::string& path) {
    auto json = readJsonFile(path);
    if (!json || !json->is_object()) return "The template file " + path + " cannot be read";
    return addTemplates(*json);
}

// Each template is stored or left out on its own, so a returned error does not mean that nothing
// was added. Only the first error is kept. A template that fails leaves an earlier one of the same
// name in place.
std::optional<std::string> ActionTemplate::addTemplates(const Json& templates) {
    std::optional<std::string> first;
    auto fail = [&](std::string e) {
        if (!first) first = std::move(e);
    };
    if (!templates.is_object()) return std::string("The templates are not an object");
    for (auto it = templates.begin(); it != templates.end(); ++it) {
        const std::string& name = it.key();
        const Json& t = it.value();
        std::string type = t.is_object() ? t.value("type", "") : "";
        auto def = _defines.find(type);
        if (def == _defines.end()) {
            fail("The action type '" + type + "' is not defined!");
            continue;
        }
        Template entry{type, {}};
        bool ok = true;
        for (const auto& param : def->second.params) {
            // addDefines accepts any type text, so an unknown one comes to light here, even when
            // the template gives no value for that parameter.
            if (!isKnownType(param.type)) {
                fail("The params type '" + param.type + "' is not supported!");
                ok = false;
                break;
            }
            auto v = t.find(param.name);
            if (v == t.end()) continue;  // an absent value is judged when the action is built
            // References must be recognised before conversion: "#flag" would otherwise become true
            // for a bool, and a failure for a point.
            if (auto ref = refOf(*v, param.type)) {
                entry.values[param.name] = std::make_shared<Value>(Value{*ref});
            } else if (auto converted = convert(param.type, *v)) {
                entry.values[param.name] = std::make_shared<Value>(std::move(*converted));
            } else {
                fail("The template '" + name + "' has a bad value of param '" + param.name + "'");
                ok = false;
                break;
            }
        }
        if (ok) _templates[name] = std::move(entry);
    }
    return first;
}

ActionTemplate::Built ActionTemplate::create(const std::string& name, const ActionArguments& arguments) const {
    return build(name, arguments, 0);
}

ActionTemplate::Built ActionTemplate::build(const std::string& name, const ActionArguments& arguments,
                                            int depth) const {
    auto t = _templates.find(name);
    if (t == _templates.end()) return {nullptr, "The template " + name + " is not existed!"};
    // Templates that name each other in a circle would recurse until the stack ran out. The
    // outermost template has depth 0, so one at depth 32 is still built and one at depth 33 is
    // refused.
    if (depth > kMaxDepth) return {nullptr, "The template " + name + " refers to itself"};
    return buildTemplate(name, t->second, arguments, depth);
}

// Walks the definition's params in order and adds one positional value for each: an empty place,
// an argument, a built template, an array or the converted value. The first failure ends the build
// with its text and no action.
ActionTemplate::Built ActionTemplate::buildTemplate(const std::string& name, const Template& t,
                                                    const ActionArguments& arguments, int depth) const {
    auto def = _defines.find(t.type);
    if (def == _defines.end()) return {nullptr, "The action type '" + t.type + "' is not defined!"};
    auto lack = [&](const std::string& argument) {
        return "Lack of the named '" + argument + "' params in template " + name;
    };
    // A referenced template, built in place.
    auto buildRef = [&](const std::string& ref, Value& out) -> std::optional<std::string> {
        if (!_templates.count(ref)) return "The ref template '" + ref + "' is not existed";
        // The same arguments are passed down, so a "#name" inside a nested template is also filled
        // from the outer create() call.
        Built b = build(ref, arguments, depth + 1);
        if (!b.action) return b.error;
        out = Value{b.action};
        return std::nullopt;
    };

    Positional positional;
    const auto& params = def->second.params;
    for (size_t i = 0; i < params.size(); ++i) {
        const Param& p = params[i];
        const std::string index = std::to_string(i + 1);
        auto found = t.values.find(p.name);
        if (found == t.values.end()) {
            if (!p.optional) return {nullptr, "The template '" + name + "' has no param '" + p.name + "'"};
            // Keeps the params after it at their positions: with the second of three left out, the
            // third is still read at position 2. Empty places at the end are removed after the
            // loop.
            positional.push_back(Value{});
            continue;
        }
        const Value& v = *found->second;
        const Ref* ref = std::get_if<Ref>(&v.v);
        Value arg;
        if (ref && ref->kind == '#') {
            auto a = arguments.find(ref->name);
            if (a == arguments.end()) return {nullptr, lack(ref->name)};
            auto converted = fromArgument(a->second, p.type);
            // An argument that is present but does not convert is reported as lacking, just like
            // an absent one.
            if (!converted) return {nullptr, lack(ref->name)};
            arg = std::move(*converted);
        } else if (ref) {
            // The referenced template is built anew for each use, so two references to it give two
            // separate actions.
            if (auto e = buildRef(ref->name, arg)) return {nullptr, *e};
        } else if (p.type == "node" || p.type == "func" || p.type == "action") {
            // These types can only be supplied through a reference. Plain text is taken for the
            // argument's name in the error: "hero" for a node reports a lack of 'hero', while a
            // value that is not text reports the parameter's own name.
            const Json* raw = std::get_if<Json>(&v.v);
            return {nullptr, lack(raw && raw->is_string() ? raw->get<std::string>() : p.name)};
        } else if (p.type == "array") {
            if (kRefusedChildTypes.count(p.childType))
                return {nullptr, "The array of '" + p.childType + "' is not supported on " + index +
                                     "th param of the template " + name};
            const Json* raw = std::get_if<Json>(&v.v);
            if (!raw || !raw->is_array())
                return {nullptr, "The " + index + "th param of the template " + name + " is not an array!"};
            std::vector<Value> items;
            for (size_t k = 0; k < raw->size(); ++k) {
                const Json& element = (*raw)[k];
                // Completes the text of lack(), which ends in the template's name, with the
                // element's place counted from 1.
                const std::string child = "'s " + std::to_string(k + 1) + "th child!";
                Value item;
                // No type is passed, so "#ff8800" inside an array names an argument and is not
                // read as a colour.
                auto elementRef = refOf(element);
                if (elementRef && elementRef->kind == '#') {
                    auto a = arguments.find(elementRef->name);
                    auto converted = a == arguments.end() ? std::nullopt : fromArgument(a->second, p.childType);
                    if (!converted) return {nullptr, lack(elementRef->name) + child};
                    item = std::move(*converted);
                } else if (p.childType == "action") {
                    // An element names the template to build.
                    std::string ref = elementRef ? elementRef->name : (element.is_string() ? element.get<std::string>() : "");
                    // "@fade" and plain "fade" both build the template fade here.
                    if (auto e = buildRef(ref, item)) return {nullptr, *e};
                } else if (auto converted = convert(p.childType, element)) {
                    item = std::move(*converted);
                } else {
                    return {nullptr, "The params type '" + p.childType + "' is not supported!"};
                }
                items.push_back(std::move(item));
            }
            arg = Value{std::move(items)};
        } else {
            // Copied, because the stored template has to keep its value for later builds.
            arg = v;
        }
        positional.push_back(std::move(arg));
    }
    while (!positional.empty() && std::holds_alternative<std::monostate>(positional.back().v)) positional.pop_back();

    const std::string& creator = def->second.creator;
    // The creator is checked only now; a definition naming an unknown one loads without complaint.
    auto maker = makers().find(creator);
    if (maker == makers().end()) return {nullptr, "The action type '" + creator + "' is not defined!"};
    Maker k{positional, {}};
    ActionPtr action = maker->second(k);
    // The general text covers a create() that returned null although the arguments themselves were
    // accepted.
    if (!action) return {nullptr, (k.error.empty() ? std::string("The action could not be made") : k.error) +
                                      " in template " + name};
    return {action, {}};
}
