#pragma once
// One row of today's feat rewards (layout l_Corsair/CorsairRedCell.json): the first object
// of the row with its name and count, the feats it needs and today's feats against them;
// below the need no button, reached and taken "taken" in grey, reached and not taken
// "ready" in green with the take button. The button, or a tap on a takeable row, calls
// the take listener with the row's id.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class CorsairRedCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/l_Corsair/CorsairRedCell.json";
    static constexpr int kTextCaption = 122133, kTextNeed = 122134, kTextReady = 122135, kTextTaken = 108004,
                         kTextTake = 199836;

    // `row`: a `piratefeatsreward` row; `feats`: today's; `taken`: claimed today.
    CorsairRedCell(const platform::Json& row, int64_t feats, bool taken, std::function<void(int64_t awardID)> take);
    ~CorsairRedCell() override;
    const char* kind() const override { return "CorsairRedCell"; }

    int64_t awardID() const { return _id; }
    bool takeable() const { return _takeable; }
    void onTake();

private:
    void init() override;

    std::unique_ptr<platform::Json> _row;
    int64_t _feats;
    bool _taken;
    std::function<void(int64_t)> _take;
    int64_t _id = 0;
    bool _takeable = false;
};
