#pragma once
// The overview of a guild copy map's treasures, opened with the map row: a tab per group,
// what the chosen group's treasure holds with the boxes of each amount still closed, and
// the countdown to 22:00 (to midnight after it) on the server's clock, never below 0.
#include <cstdint>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class GuildBaoZangOverViewCell;

class GuildBaoZangOverViewTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildBaoZangOverViewTip.json";
    static constexpr const char* kTabOn = "ui/public/public_200_up.png";
    static constexpr const char* kTabOff = "ui/public/public_199_over.png";
    static constexpr int kTextTitle = 116005, kTextClose = 116114, kTextTabs[] = {116026, 116027, 116028},
                         kTextCaption1 = 116125, kTextCaption2 = 116126;

    explicit GuildBaoZangOverViewTip(const platform::Json& row);
    const char* kind() const override { return "GuildBaoZangOverViewTip"; }
    void onEnter() override;

    void selectTab(int group);
    void tick();
    int selected() const { return _group; }
    int64_t countdown() const { return _left; }
    GuildBaoZangOverViewCell* cell() const { return _cell.get(); }

private:
    void showTime();

    std::unique_ptr<platform::Json> _row;
    std::shared_ptr<GuildBaoZangOverViewCell> _cell;
    int _group = 1;
    int64_t _left = 0;
};
