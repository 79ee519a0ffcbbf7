#pragma once
// A page of the level hub's daily tab, made with its page position: the card of the daily
// map's pet pulsing in the pet panel and its line in a speech bubble, which grows in when
// the page becomes the one shown. Registered with the hub's cell makers under "dailyCell".
#include <cstdint>
#include <memory>

#include "app/common/LevelHubPiece.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class dailyCell : public platform::ui::Screen<platform::Node>, public LevelHubPiece {
public:
    static constexpr const char* kLayout = "ccs/scene/s_DailyCopy/dailyCell.json";
    static constexpr float kCardScale = 0.8f, kPulseScale = 0.75f, kPulseSeconds = 1, kBubbleSeconds = 0.5f;

    explicit dailyCell(int64_t page);
    ~dailyCell() override;
    const char* kind() const override { return "dailyCell"; }

    // The bubble grows from nothing to its size.
    void setMoveMent() override;
    std::shared_ptr<platform::Node> getPanelNode() const override { return part("petPanel"); }

    int64_t page() const { return _page; }
    int64_t mapID() const { return _mapID; }

private:
    void init() override;

    int64_t _page;
    int64_t _mapID = 0;
};
