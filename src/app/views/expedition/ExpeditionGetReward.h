#pragma once
// A finished expedition group's reward: the group's stars and up to four objects of the
// reward tier those stars reach, in a row centred on the screen, over the blinking prompt
// to tap on. Releasing a touch anywhere closes it and calls the function it was made with.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class ExpeditionGetReward : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionGetReward.json";
    static constexpr int kPlaces = 4;
    static constexpr float kIconGap = 120;
    static constexpr int kTextTitle = 120038;

    using Closed = std::function<void(const platform::Json&)>;
    // `data`: {star: the group stars, items: [{id, count}]}.
    ExpeditionGetReward(Closed closed, const platform::Json& data);
    const char* kind() const override { return "ExpeditionGetReward"; }
    bool onTouch_(TouchType type) override;

    int shownIcons() const { return _shown; }

private:
    Closed _closed;
    int _shown = 0;
    bool _done = false;
};
