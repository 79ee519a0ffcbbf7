#pragma once
// The guild donation screen, view "GuildDonate" of folder "guild" (system 2910, opened by the
// hall's donation building): the top panel, the guild's donation bar with its four chests,
// the donors of the day, a guide and the three donation levels. A tap on a level donates at
// once when the member has not given today, the level is open to the player's VIP and the
// player holds its gold or diamonds; a tap on a chest opens its box dialog. The screen asks
// for the donation state as it opens and draws itself again from the guild store after each
// of the three donation replies. Its return goes to the recorded view, else the hall.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class DonateProgressPanle;
class GuildCheckBox;
class GuildGuide;
class GuildTopPanel;

class GuildDonate : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "guild";
    static constexpr const char* VIEW = "GuildDonate";
    static constexpr const char* kLayout = "ccs/guild/GuildDonate.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kCritImage = "pic/battle/buffer/crit.png";
    static constexpr const char* kBoxDialog = "l_Daily.DailyReward";
    static constexpr int kLevels = 3, kChests = 4, kGuildMode = 2;
    static constexpr int kTextDonated = 116054, kTextVipLocked = 116165, kTextHelpTitle = 116055;
    // The help: 116056 to 116061 as they stand, then 116062 to 116065 with the thresholds.
    static constexpr int kTextHelpFirst = 116056, kTextHelpPlainLast = 116061, kTextHelpMarks = 116062;
    // The guide: 116066 to 116069, each with one threshold.
    static constexpr int kTextGuideFirst = 116066;
    // The gains: 116070 on top, then 116071 to 116073 with the reply's first three values.
    static constexpr int kTextGainTitle = 116070, kTextGainFirst = 116071;
    static constexpr int kTextNoDiamondTitle = 112018, kTextNoDiamond = 112019, kTextLater = 112020,
                         kTextTopUp = 112021;
    static constexpr float kPressScale = 1.1f, kBottomBars = 170, kGainFont = 24, kGainBelowCentre = 100,
                           kGainPop = 0.1f, kGainWait = 0.5f, kGainFly = 0.5f, kCritStay = 2, kCritFade = 0.1f;
    static constexpr const char* kGainName = "donateGain";
    enum class Reply { kInfo, kDonation, kChest };

    GuildDonate();
    ~GuildDonate() override;
    const char* kind() const override { return VIEW; }
    // The city's data for the view: the screen takes none.
    void receive(const platform::Json&) {}

    // Draws the whole screen from the guild store, then what that reply adds.
    void refresh(Reply reply);
    void refresh(Reply reply, const platform::Json& data);
    // A tap on level cell `level` (1 to 3), and the donation it confirms.
    void tapLevel(int level);
    void confirm();
    // A tap on chest `box` (1 to 4): its box dialog.
    void tapBox(int box);
    void onHelp();
    void onReturn();
    // The help's paragraph for the donation state's guild level.
    std::string helpText() const;
    // The five marks of the bar: the four thresholds, then the members' whole day.
    std::array<int64_t, 5> marks() const;

    bool hasCharge() const { return _hasCharge; }
    GuildCheckBox* cell(int level) const;
    DonateProgressPanle* panel() const { return _panel.get(); }
    GuildGuide* guide() const { return _guide.get(); }
    GuildTopPanel* top() const { return _top.get(); }

private:
    void init() override;
    void playGains(const platform::Json& reward);
    void attach(const std::shared_ptr<platform::Node>& node, std::function<void(GuildDonate&)> action);

    std::unique_ptr<GuildTopPanel> _top;
    std::unique_ptr<DonateProgressPanle> _panel;
    std::unique_ptr<GuildGuide> _guide;
    std::array<std::unique_ptr<GuildCheckBox>, kLevels> _cells;
    bool _hasCharge = false;
    bool _guideBuilt = false;
};
