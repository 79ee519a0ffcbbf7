#pragma once
// The hub's table of pages: an activity's `tp` to the maker of its page. Each page file
// adds its own types from that file, as views register with the city:
//
//     const bool registered = ActivityPageTable::add<Activity2>(2);
//
// where Activity2 is a node class deriving from ActivityPage, made by the screen base's
// `platform::ui::create<Activity2>(entry)` (its layout loaded, its init run). A type
// nobody added has no page: the hub leaves its entry out of the strip and the pages.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ActivityPage;

class ActivityPageTable {
public:
    // Makes the page of a control entry: a node that is also an ActivityPage.
    using Factory = std::function<std::shared_ptr<platform::Node>(const platform::Json& entry)>;

    // An empty factory takes the type out again. True, for the file's registration constant.
    static bool add(int64_t tp, Factory factory);
    template <class T>
    static bool add(int64_t tp) {
        return add(tp, [](const platform::Json& entry) -> std::shared_ptr<platform::Node> {
            return platform::ui::create<T>(entry);
        });
    }
    static bool has(int64_t tp);
    // The maker of a type, or an empty one (a test that stands in a page puts it back).
    static Factory factoryOf(int64_t tp);
    // The page of the entry's `tp`, made from the entry; null when the type has no page or
    // its maker made none.
    static std::shared_ptr<platform::Node> make(const platform::Json& entry);
    // The page contract of a node the table made; null for any other node.
    static ActivityPage* pageOf(platform::Node* node);
};
