#pragma once
// What the album cards and the bonus panel share: a kind's picture and whether it is
// collected, a set's effect lines, its completeness, and the tap on a kind that opens its
// details. Values differ by place: the cards write a percent as a whole "%d%%", the bonus
// panel with one decimal.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class AlbumRules {
public:
    static constexpr const char* kPictureFolder = "ui/battlePet/";
    // The kinds of a set (its `need`), in order.
    static std::vector<int64_t> kindsOf(const platform::Json& setRow);
    static bool isCollected(int64_t kind);
    // Every kind of the set collected (a set without kinds is not complete).
    static bool isComplete(const platform::Json& setRow);
    // "name+value" for each effect slot 1 to 4 whose type and value are above 0.
    static std::vector<std::string> cardLines(const platform::Json& setRow);
    // The bonus panel's value: a percent as value / 100 with one decimal and "%".
    static std::string panelValue(int64_t type, double value);
    // The kind's album picture ("ui/battlePet/" + codeAnimalList + ".png"); empty without one.
    static std::string pictureOf(int64_t kind);
    // Shows the kind on an image widget: its picture, fitted, grey when not collected; a
    // tap opens its details.
    static void showKind(const std::shared_ptr<platform::Node>& image, int64_t kind);
};
