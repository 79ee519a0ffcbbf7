#pragma once
// The guild copy's top bar, on the chapter list and (flag 1) on the stage screen: the
// return button, the help, the name of the map shown (the map being fought when none is
// given) and the countdown to the copy's reset. Inside the server's 0:00 to 22:00 the
// countdown drops by one every second; outside it the bar names the chapter the copy will
// restart at. When the count reaches 0 the bar asks the server for the copy afresh and
// hands the reply to its reset listener (the chapter list rebuilds from it) rather than
// guessing what the reset did.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildCopyTop : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildCopyTop.json";
    static constexpr int64_t kHallSystem = 2900, kCopySystem = 2930;
    static constexpr int kTextRestart = 116156, kTextToReset = 116157, kTextHelpAttacks = 116154,
                         kTextHelpRewards = 116155, kTextHelpFirst = 116030, kTextHelpFirstLast = 116033,
                         kTextHelpSecond = 116034, kTextHelpSecondPlain = 116040, kTextHelpLast = 116044;
    static constexpr float kHelpGrow = 1.1f;

    GuildCopyTop();
    const char* kind() const override { return "GuildCopyTop"; }
    void onEnter() override;

    // 1: the stage screen's arrangement (its return goes back to the chapter list).
    void setFlag(int flag) { _flag = flag; }
    int flag() const { return _flag; }
    // The name shown: that map's, or the map being fought's.
    void setTopInfo(std::optional<int64_t> mapID = std::nullopt);
    void setResetListener(std::function<void()> listener) { _onReset = std::move(listener); }

    void tick();
    void onReturn();
    void onHelp();
    int64_t resetCount() const { return _count; }

private:
    void init() override;

    void showCount();

    int _flag = 0;
    int64_t _count = 0;
    bool _asking = false;
    std::function<void()> _onReset;
};
