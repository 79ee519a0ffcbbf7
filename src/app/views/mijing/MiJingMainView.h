#pragma once
// The secret realm, view "MiJingMainView" of folder "mijing" (system 5300): the current
// scene's map of twelve nodes under its treasure box, the bar of the four scenes, the
// challenges and resets left, and the buttons to reset, to go on to the next scene, to
// see the rank, to get help and to go to the battle-pet shop. Every opening asks the
// server for the realm's record and builds the map from the reply; a reset or a change of
// scene builds it again.
//
// Opened with {index: 1} (back from a realm fight) the map comes back at the scroll
// offset it was left at and lights only the nodes the fight opened; with {index: 2}
// (from the hub's treasure icon) the treasure dialog opens after every build.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class MiJingCenter;

namespace platform::ui {
class ScrollView;
}  // namespace platform::ui

class MiJingMainView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "mijing";
    static constexpr const char* VIEW = "MiJingMainView";
    static constexpr const char* kLayout = "ccs/mijing/mijingMainView.json";
    static constexpr const char* kBackground = "bg/Uncharted_bg_001.png";
    static constexpr const char* kResetEvent = "resetInfo";
    static constexpr int64_t kShopSystem = 1450, kBattlePetShop = 5;
    static constexpr int kTextTitle = 124003, kTextCoins = 124026, kTextReset = 124027, kTextNextScene = 124028,
                         kTextNoReset = 124029, kTextAskReset = 124030, kTextOpenTreasure = 124031,
                         kTextHelpTitle = 124032, kTextChallenges = 124033, kTextResets = 124034,
                         kTextResetsGone = 124035, kTextLastScene = 124006, kTextRank = 106001, kTextBack = 115032,
                         kTextHelp = 200003, kTextShop = 199660;
    static constexpr int kTextSceneNames[] = {203525, 203526, 203527, 203528};

    MiJingMainView();
    ~MiJingMainView() override;
    const char* kind() const override { return "MiJingMainView"; }

    void receive(const platform::Json& data);
    void onEnter() override;
    void onExit() override;
    platform::Json wayBackRecord() const override;

    // Builds the map and the bars from the realm's record.
    void build();
    void onReset();
    void onNextScene();
    void onRank();
    void onReturn();
    void onHelp();
    void onShop();

    bool isBuilt() const { return _built; }
    bool fightReturn() const { return _fightReturn; }
    const std::shared_ptr<platform::ui::ScrollView>& listView() const { return _list; }
    const std::shared_ptr<MiJingCenter>& mainContent() const { return _mainContent; }

private:
    void init() override;
    void sendAndBuild(const char* key);
    void showBars();

    bool _fightReturn = false, _showTip = false, _built = false;
    std::shared_ptr<platform::ui::ScrollView> _list;
    std::shared_ptr<MiJingCenter> _mainContent;
    std::shared_ptr<platform::Node> _sceneMark;
};
