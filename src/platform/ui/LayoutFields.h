#pragma once
// The values of one node of a layout file, each read with its type checked. A value of the
// wrong type or out of its range throws LayoutFields::Error naming the place
// ("root.children[0](lbl).position: a number is expected"); the layout reader catches it and
// refuses the whole file.
//
// Names of pictures, fonts and files are kept inside the resource folders (ResourceName):
// a layout may come with an update and must not make the game open a file elsewhere.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

namespace platform::ui {

class LayoutFields {
public:
    struct Error {
        std::string message;
    };

    // `where` names the node for error texts ("root.children[2](btnOk)").
    LayoutFields(const Json& node, std::string where);

    const Json& json() const { return _node; }
    const std::string& where() const { return _where; }
    bool has(const char* key) const;

    std::string text(const char* key) const;
    float number(const char* key) const;
    int integer(const char* key) const;
    bool flag(const char* key) const;
    uint8_t byte(const char* key) const;  // 0 to 255
    Vec2 vec2(const char* key) const;
    Size size(const char* key) const;  // neither side negative
    Rect rect(const char* key) const;
    Color4B color(const char* key) const;  // [r, g, b] or [r, g, b, a]
    // A file or font name inside the resource folders; "" when absent or empty (none named).
    std::string fileName(const char* key) const;
    // A picture: a file name, or "#frame" whose frame name keeps the same rule; "" when
    // absent or empty.
    std::string picture(const char* key) const;
    // One of the named options.
    template <class E>
    E choice(const char* key, const std::map<std::string, E>& options) const {
        std::string s = text(key);
        auto it = options.find(s);
        if (it == options.end()) {
            std::string all;
            for (auto& [name, _] : options) all += (all.empty() ? "" : ", ") + name;
            failAt(key, "\"" + s + "\" is not one of " + all);
        }
        return it->second;
    }
    // The object under `key` as fields of its own; a key beyond `known` is refused.
    LayoutFields object(const char* key, std::initializer_list<const char*> known) const;

    // "<where>: problem" and "<where>.<key>: problem".
    [[noreturn]] void fail(const std::string& problem) const;
    [[noreturn]] void failAt(const char* key, const std::string& problem) const;

private:
    std::string at(const char* key) const { return _where + "." + key; }
    const Json& value(const char* key) const;

    const Json& _node;
    std::string _where;
};

}  // namespace platform::ui
