#pragma once
// "l_Daily.DailyReward": the box dialog of a reward chest, in a small frame with its close
// button. In guild mode (type 2) it shows one of the guild's four donation chests: the
// chest's rewards from the guild level row of the donation state's `allianceLvl` (level 1
// when absent), the progress it opens at and the chest's note; the get button is disabled
// while the chest is closed, enabled when it can be opened, and gives way to the "taken"
// label once opened. The get button sends "AllianceChargeAward" with the chest's number; on
// the reply the dialog shows the chest taken, closes and calls its callback with the reply.
// The daily tasks' mode (type 1) comes with the daily task screen.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

namespace platform::ui {
class Button;
}

class DailyReward : public c_Base {
public:
    static constexpr const char* NAME = "l_Daily.DailyReward";
    static constexpr int kDailyMode = 1, kGuildMode = 2;
    enum State { kClosed = 1, kCanOpen = 2, kOpened = 3 };
    static constexpr int kTextGuildTitle = 108002, kTextGet = 108006, kTextTaken = 108004, kTextNeed = 108022,
                         kTextNote = 108023;
    static constexpr float kCellWidth = 127.5f, kListWidth = 510, kIconScale = 0.9f;
    using Callback = std::function<void(const platform::Json& reply, bool)>;

    void init() override;
    void setType(int type);
    // Chest `index` (1 to 4) in `state`.
    void setData(int index, int state);
    void setCallback(Callback callback) { _callback = std::move(callback); }
    void onGetBtnClick();
    void onGetCallback(const platform::Json& reply);

    int type() const { return _type; }
    int index() const { return _index; }
    int state() const { return _state; }
    // The reward cells shown, in order.
    size_t rewardCount() const;
    std::shared_ptr<platform::ui::Button> getButton() const;

private:
    void showState(int state);

    int _type = 0;
    int _index = 0;
    int _state = 0;
    Callback _callback;
};
