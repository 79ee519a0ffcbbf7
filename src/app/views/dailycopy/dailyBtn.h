#pragma once
// A button of the level hub's daily strip, made with its page position p: daily map
// sortDailyMapId()[p]'s picture, grey under a lock with the locked word and why while the
// map is not open (the level it needs, or the weekdays it opens on), and a red point while
// it is open and not won today. A press shrinks the picture; a press the strip carried more
// than 5 px sideways is a scroll, not a tap; a tap hands the page position to the hub.
// Registered with the hub's cell makers under "dailyBtn".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/common/LevelHubPiece.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class dailyBtn : public platform::ui::Screen<platform::Node>, public LevelHubPiece {
public:
    static constexpr const char* kLayout = "ccs/scene/s_DailyCopy/dailyBtn.json";
    static constexpr int kTextLocked = 108029, kTextLevel = 108030, kTextSunday = 108031, kTextDays = 108032;

    explicit dailyBtn(int64_t page);
    ~dailyBtn() override;
    const char* kind() const override { return "dailyBtn"; }

    void setClickHandler(std::function<void(int64_t page)> handler) override { _click = std::move(handler); }
    std::shared_ptr<platform::Node> getImg() const override;

    int64_t page() const { return _page; }
    int64_t mapID() const { return _mapID; }
    bool isOpen() const { return _open; }
    bool hasRedPoint() const;
    // The tap: hands the page position to the hub.
    void onClick();

private:
    void init() override;

    int64_t _page;
    int64_t _mapID = 0;
    bool _open = false;
    std::function<void(int64_t)> _click;
};
