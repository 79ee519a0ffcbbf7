#pragma once
// The mine base, view "MineBaseView" of folder "mineBase" (system 4000, reached from the
// adventure hub's mine cell): one base, the player's own or a friend's, as pages of three
// sites (private first, then by id), with the player's own scores and free diggers. Opened
// without sites it asks for the player's base; opened with the player's own sites it shows
// the stored ones (the fresher); a friend's sites show as passed. A tap on a site opens the
// site view, repairs it, asks the diamond repair or says why nothing opens.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class MineCell;

namespace platform::ui {
class PageView;
}  // namespace platform::ui

class MineBaseView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "mineBase";
    static constexpr const char* VIEW = "MineBaseView";
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseView.json";
    static constexpr const char* kBackground = "bg/Mining_bg_001.png";
    static constexpr int kTextTitle = 121001, kTextAllScore = 121062, kTextWeekScore = 121087, kTextFreePet = 121088,
                         kTextNextSlots = 121044, kTextMostSlots = 121045, kTextHall = 121039,
                         kTextOpensAt = 121040, kTextFriendPrivate = 121041, kTextFriendLocked = 121042,
                         kTextRepairAsk = 121043, kTextRepairLater = 112020, kTextRepairYes = 121090,
                         kTextRepaired = 121089, kTextHelpTitle1 = 121031, kTextHelpTitle2 = 121032,
                         kTextHelpContent1 = 121033;
    // The captions of the base's own buttons.
    static constexpr int kTextRank = 199902, kTextUpgrade = 199903, kTextGo = 199904, kTextBase = 199905,
                         kTextHallButton = 199906;
    static constexpr int64_t kHubSystem = 900, kUpgradeSystem = 4010, kSiteSystem = 4020, kHallSystem = 4100;
    static constexpr float kPressedScale = 1.1f, kUnderlineFontSize = 20;

    MineBaseView();
    ~MineBaseView() override;
    const char* kind() const override { return "MineBaseView"; }
    void receive(const platform::Json& params);

    // Draws the top, the pages and the bottom from the shown sites.
    void updateView();
    void onMineSiteClicked(const platform::Json& site);
    // Shows a friend's sites (the friends' dialog's choice) with the clouds.
    void showFriendBase(const platform::Json& mineDB);
    void onBack();
    void onHall();
    void onBase();
    void onFreePetTapped();

    bool isSelfMineBase() const;
    const platform::Json& mineDB() const { return *_mineDB; }
    const std::vector<std::shared_ptr<MineCell>>& cells() const { return _cells; }
    const std::shared_ptr<platform::ui::PageView>& pages() const { return _pages; }

private:
    void init() override;
    void askForOwnBase();
    void repair(const platform::Json& site);
    void playClouds();

    std::shared_ptr<platform::ui::PageView> _pages;
    std::vector<std::shared_ptr<MineCell>> _cells;
    std::unique_ptr<platform::Json> _mineDB;
};
