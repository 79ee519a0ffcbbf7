#pragma once
// One row of the unopened campaign boxes: the barrier it belongs to, what the box holds,
// and its take button while it can be taken ("not earned yet" otherwise). A take's reply
// marks the box taken, turns the row to "taken" in place and tells the battle tab to
// recount its red point.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class LevelRewardCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/tips/LevelRewardCell.json";
    static constexpr float kItemSize = 100, kIconScale = 0.9f;
    static constexpr int kTextCondition = 117032, kTextName = 127046, kTextUnReward = 127206, kTextGot = 127045;

    LevelRewardCell(int position, const platform::Json& row);
    ~LevelRewardCell() override;
    const char* kind() const override { return "LevelRewardCell"; }
    void onEnter() override;
    void onExit() override;

    int64_t barrierID() const { return _barrierID; }
    bool canTake() const { return _status == 2 && !_taken; }
    bool showsTaken() const;
    void onTake();
    // The reply of this row's take.
    void takenHere(const platform::Json& drops);

private:
    void init() override;
    std::string guideName() const { return "app.tips.LevelRewardCell.Bt_Get" + std::to_string(_position); }

    int _position;
    std::unique_ptr<platform::Json> _row;
    int64_t _barrierID = 0;
    int _status = 3;
    bool _taken = false;
    bool _asked = false;
};
