#pragma once
// The information of a built guild city, "GuildInfo": its number, its experience bar and
// level, the bonus its level gives now and what the next level brings, and one cell per
// building item of the guild (the control value "guild_build_level_items"), stacked 127
// apart from the bottom. The record is read again from the guild store at every donation.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class GuildInfoCell;

class GuildInfo : public TipBase {
public:
    static constexpr const char* NAME = "GuildInfo";
    static constexpr const char* kLayout = "ccs/guild/GuildInfo.json";
    static constexpr int kTextTitle = 203578;
    static constexpr int kTextNoneNow = 203588, kTextNoneNext = 203589, kTextTwoNow = 203590, kTextTwoNext = 203591,
                         kTextOneNow = 203592, kTextOneNext = 203593, kTextPercentNow = 203615,
                         kTextPercentNext = 203616;
    static constexpr int64_t kTopLevel = 10, kPercentIds = 50;
    static constexpr float kCellStep = 127;

    // The two effect lines of a city record; `next` empty and `showNext` false at level 10.
    struct Lines {
        std::string current;
        std::string next;
        bool showNext = true;
    };
    static Lines effectLines(const platform::Json& city);
    // The donatable item ids, in the listed order.
    static std::vector<int64_t> itemIds();

    explicit GuildInfo(const platform::Json& city);
    ~GuildInfo() override;
    const char* kind() const override { return NAME; }

    // Reads the record again and redraws bar, level, effect lines and the cells' form.
    void updateView();

    const platform::Json& record() const { return *_record; }
    const std::vector<std::shared_ptr<GuildInfoCell>>& cells() const { return _cells; }

private:
    std::unique_ptr<platform::Json> _record;
    std::vector<std::shared_ptr<GuildInfoCell>> _cells;
};
