#pragma once
// The growth host of one battle pet, view "BattlePetFuncs" of folder "battlePet" (system
// 5210): level, star and refine, each a tab of its own class made from a table of tab
// number to maker. Every tab is open (each tab handles its own cap; the callers check the
// caps before they open the host); the host builds the chosen tab with the battle pet and
// the list handed in (`addition`), and leads back to the battle pet screen.
//
// Opened with {selViewIndex 1..3, data (the battle pet's server id), addition?}: the host
// looks the record up in the roster, so every tab shares the record the reply handlers
// update. Only the tab it was opened on gets the handed-in list: choosing a tab by its
// button empties it first. A tab whose class is not built yet shows an empty node and
// says so in the log.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class BattlePet;

class BattlePetFuncs : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "battlePet";
    static constexpr const char* VIEW = "BattlePetFuncs";
    static constexpr int kSystem = 5210;
    static constexpr int kListSystem = 5200;
    static constexpr const char* kHostBackground = "bg/Avatar_bg_001.png";
    static constexpr int kTabs = 3;
    static constexpr int kTabTag = 5211;

    // A tab's maker gets the battle pet and the list handed in (a list, empty when none).
    using TabMaker = std::function<std::shared_ptr<platform::Node>(const std::shared_ptr<BattlePet>& battlePet,
                                                                   const platform::Json& addition)>;
    // A maker for a tab; an empty maker takes the entry out again.
    static void registerTab(int tab, TabMaker maker);

    BattlePetFuncs();
    ~BattlePetFuncs() override;
    const char* kind() const override { return "BattlePetFuncs"; }
    // A tab press (the tab row's) and a tap on a named widget (the screen base's).
    using BaseListView::onClick;
    using ScreenType::onClick;

    void receive(const platform::Json& params);
    void showListByType(int tab) override;
    // Back to the battle pet screen: the host's back button, and what a tab calls.
    void closeBtnClick();

    const std::shared_ptr<BattlePet>& battlePet() const { return _battlePet; }
    std::optional<int> currentTab() const { return _curTab; }
    const std::shared_ptr<platform::Node>& currentLayer() const { return _curLayer; }
    // What the tab now shown was given.
    const platform::Json& tabAddition() const { return *_given; }
    const std::shared_ptr<platform::Node>& returnButton() const { return _returnButton; }

private:
    void init() override;

    std::shared_ptr<BattlePet> _battlePet;
    std::optional<int> _curTab;
    std::shared_ptr<platform::Node> _curLayer;
    std::unique_ptr<platform::Json> _given;
    std::shared_ptr<platform::Node> _returnButton;
};
