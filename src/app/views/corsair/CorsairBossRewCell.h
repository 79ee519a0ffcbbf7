#pragma once
// One row of the boss rewards (layout layer/l_Corsair/CorsairBossRewCell.json).
// Honour and server-kill rows (tabs 1 and 2): the first object with its count
// and name, what the row needs and how far the player is, and its state: taken
// (a mark; a tap says so), reachable (the take button) or not yet (a mark; a
// tap says so). Guild rows (tab 3): the place, the guild there and its honour,
// and whether the guild rewards have been handed out; tapping the object
// previews a gift's contents.
#include <cstdint>
#include <functional>
#include <memory>

#include "managers/PirateBossManager.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class CorsairBossRewCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/layer/l_Corsair/CorsairBossRewCell.json";
    static constexpr const char* kTakenMark = "ui/guild/Guild_icon_023.png";
    static constexpr const char* kNotReachedMark = "ui/guild/Guild_icon_024.png";
    static constexpr int kTextTake = 122117, kTextNote = 122118, kTextFragment = 105012, kTextNeedHonor = 122019,
                         kTextNeedLevel = 122020, kTextProgress = 122021, kTextNotReached = 122022, kTextTaken = 122023,
                         kTextPreview = 122024, kTextGuildPlace = 122016, kTextGuildName = 122014,
                         kTextGuildHonor = 122015, kTextSent = 122017, kTextNotSent = 122018, kTextNoGuild = 122145;
    static constexpr int kHonorTab = 1, kKillTab = 2, kGuildTab = 3;
    static constexpr int kHolyFragmentKind = 7;
    static constexpr float kIconSize = 100;
    enum class State { Taken, Reachable, NotReached, Guild };

    // The take of a row: (tab, award id).
    using Take = std::function<void(int tab, int64_t awardID)>;

    explicit CorsairBossRewCell(Take take);
    ~CorsairBossRewCell() override;
    const char* kind() const override { return "CorsairBossRewCell"; }

    // Tabs 1 and 2: a reward row with its standing.
    void setData(int tab, const PirateBossManager::RewardRow& row);
    // Tab 3: a guild rank reward row, the guild at its place ({alliance_name,
    // honor} or null) and whether the guild rewards have been sent.
    void setGuildData(const platform::Json& row, const platform::Json& guild, bool sent);
    // The take has succeeded: the row is taken.
    void markTaken();

    void onTap();
    void onTake();
    void onIcon();

    State state() const { return _state; }
    int64_t awardID() const { return _id; }
    std::string textOf(const char* name) const;

private:
    void init() override;
    void showObject(const platform::Json& row);
    void showState();

    Take _take;
    int _tab = kHonorTab;
    int64_t _id = 0;
    int64_t _objID = 0;
    State _state = State::NotReached;
};
