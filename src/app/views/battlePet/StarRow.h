#pragma once
// The row of stars on the battle pet's screens ("star1" to "star5" and the like): the stars
// won are lit, the others dim. The stars only show what was won, so none takes a tap.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Widget.h"

class StarRow {
public:
    static constexpr int kStars = 5;
    // The star of a name, as the screen finds its own parts.
    using Find = std::function<std::shared_ptr<platform::ui::Widget>(const std::string&)>;

    // Lights the first `count` of the stars named `prefix` followed by 1 to kStars.
    static void light(const Find& find, const std::string& prefix, int64_t count);
};
