#pragma once
// The values of one node of a layout file, each read with its type checked. A value of the
// wrong type or out of its range throws LayoutFields::Error naming the place
// ("root.children[0](lbl).position: a number is expected"); the layout reader catches it and
// refuses the whole file.
//
// Names of pictures, fonts and files are kept inside the resource folders (ResourceName):
// a layout may come with an update and must not make the game open a file elsewhere.
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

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
    // Child `index` of the node `parent` reads: its place is the parent's with
    // ".children[index]" after it. The parent must outlive it.
    LayoutFields(const Json& node, const LayoutFields& parent, size_t index);
    // The same node, its place ending in "(name)" (a view over `name`, which must outlive it).
    LayoutFields named(std::string_view name) const;

    const Json& json() const { return _node; }
    // The place, put into words only when asked (an error text): reading a good file
    // builds none of them.
    std::string where() const;
    bool has(const char* key) const { return find(key) != nullptr; }
    // The value under `key`, or null.
    const Json* get(const char* key) const { return find(key); }
    // Which of `keys` (at most 32) the node has, bit i for keys[i], in one pass over its own
    // keys: for the readers that look for many keys of which a node has few.
    uint32_t presentOf(std::span<const std::string_view> keys) const;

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
    std::string at(const char* key) const { return where() + "." + key; }
    const Json& value(const char* key) const {
        if (const Json* v = find(key)) return *v;
        return missing(key);
    }
    // Throws, naming the key, as reading a missing one always did.
    [[noreturn]] const Json& missing(const char* key) const;
    // The node's value under `key`, or null. A node's keys are gathered once, when the
    // fields are made, so that the many keys looked for and not there cost a short scan
    // each rather than a search of the object.
    // Inline, so that the length and first bytes of a key written in the code are known
    // where it is looked for.
    const Json* find(const char* key) const {
        const std::string_view k(key);
        const uint64_t head = headOf(k);
        for (size_t i = 0; i < _keyCount; ++i) {
            const Key& c = _keys[i];
            if (c.head == head && c.name.size() == k.size() &&
                (k.size() <= sizeof head ||
                 std::memcmp(c.name.data() + sizeof head, k.data() + sizeof head, k.size() - sizeof head) == 0))
                return c.value;
        }
        return _allGathered ? nullptr : findInObject(k);
    }
    const Json* findInObject(std::string_view key) const;
    void gatherKeys();

    struct Key {
        std::string_view name;
        uint64_t head;  // the name's first eight bytes (zeros past its end), compared first
        const Json* value;
    };
    static uint64_t headOf(std::string_view name) {
        uint64_t head = 0;
        std::memcpy(&head, name.data(), name.size() < sizeof head ? name.size() : sizeof head);
        return head;
    }
    static constexpr size_t kGathered = 24;

    const Json& _node;
    std::string _base;                     // the place in words, for a node without a parent here
    const LayoutFields* _parent = nullptr;
    size_t _index = 0;
    std::string_view _name;
    std::array<Key, kGathered> _keys;
    size_t _keyCount = 0;
    bool _allGathered = true;  // false: more keys than gathered, the rest found in the object
};

}  // namespace platform::ui
