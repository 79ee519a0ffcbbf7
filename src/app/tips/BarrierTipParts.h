#pragma once
// What the campaign and the elite barrier dialogs share: the barrier record an opener's
// row names, the reward preview's icons and the bag counts they add up to, and the buying
// back of a barrier's used-up fights (the offer with its price and the resets left, then
// the reset request). Each dialog gives its own model, preview fields and texts.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class LevelData;

class BarrierTipParts {
public:
    static constexpr int64_t kResetCostType = 101;

    struct Bag {
        int64_t pets = 0;
        int64_t holies = 0;
        int64_t equips = 0;
    };
    struct ResetTexts {
        int usedUp;   // at the highest VIP level
        int nextVip;  // with the next VIP level and its limit
        int ask;      // with the price
        int left;     // with the resets left
    };

    // The barrier id of a row or record argument (its `base`, its mapNum and sceneNum, or
    // its `id`); 0 when it names none.
    static int64_t barrierIdOf(const platform::Json& argument);
    // The preview's icons (item ids in `iconsField`, counts in `countsField`) on `panel`.
    static void fillPreview(const platform::NodePtr& panel, const platform::Json& base, const char* iconsField,
                            const char* countsField);
    static Bag bagOf(const platform::Json& base, const char* iconsField, const char* countsField);
    // Whether the bags have room for the preview `factor` times; the first full bag shows
    // its own dialog and the others are not asked.
    static bool bagsHaveRoom(const Bag& bag, int64_t factor);
    // The price of the next reset of a record (0 without a table entry).
    static int64_t resetCost(const LevelData* record);
    // The offer to buy back the fights: resets used up float their message; otherwise the
    // confirmation whose yes runs `onReset`. With too few diamonds `sweep` is greyed.
    static void showResetOffer(const LevelData* record, const ResetTexts& texts, std::function<void()> onReset,
                               const platform::NodePtr& sweep);
    // The reset bought: too few diamonds open the top-up (and `close` runs), otherwise the
    // request goes with `fields` and `done` hears its reply.
    static void reset(const LevelData* record, const platform::Json& fields, std::function<void()> close,
                      std::function<void(const platform::Json&, const std::string&)> done);
};
