#pragma once
// The development host of one piece of equipment, view "FuncsView" of folder "equip":
// enhance, refine and star rise, each a tab of its own class made from a table of tab
// number to maker. The host greys the tabs the piece's development entries close, builds
// the chosen tab and hands it the piece, its slot and the wearing pet, follows a tab that
// steps to another slot of the pet (re-greying without rebuilding), and leads back to the
// screen that opened it.
//
// Every opener hands the piece's server id (`data`) and, for a worn piece, the pet's
// server id (`petData`) and the slot (`idex`); the host looks the records up in the bags.
// A tab whose class is not built yet shows an empty node and says so in the log.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Equip;
class Pet;

class EquipFuncsView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "equip";
    static constexpr const char* VIEW = "FuncsView";
    static constexpr const char* kClipBg = "bg/public_131.png";
    static constexpr const char* kEffect = "eft_ui_60";
    static constexpr int kTabs = 3;
    static constexpr int kTabTag = 3101, kEffectTag = 3102;

    using TabMaker = std::function<std::shared_ptr<platform::Node>()>;
    // A maker for a tab; an empty maker takes the entry out again.
    static void registerTab(int tab, TabMaker maker);

    EquipFuncsView();
    ~EquipFuncsView() override;
    const char* kind() const override { return "EquipFuncsView"; }
    // A tab press (the tab row's) and a tap on a named widget (the screen base's).
    using BaseListView::onClick;
    using ScreenType::onClick;

    // {selViewIndex 1..3, data (the piece's server id), petData?, idex?}
    void receive(const platform::Json& params);
    void showListByType(int tab) override;
    void setIdex(const platform::Json& event);
    void closeBtnClick();

    // ---- what the host holds ----
    const std::shared_ptr<Equip>& piece() const { return _piece; }
    const std::shared_ptr<Pet>& pet() const { return _pet; }
    std::optional<int> slot() const { return _slot; }
    std::optional<int> currentTab() const { return _curTab; }
    const std::shared_ptr<platform::Node>& currentLayer() const { return _curLayer; }
    bool isTabDisabled(int tab) const;
    const std::shared_ptr<platform::Node>& returnButton() const { return _returnButton; }

    void onEnter() override;
    void onExit() override;
    platform::Json wayBackRecord() const override;

private:
    void init() override;
    void updateTabButtons();

    std::unique_ptr<platform::Json> _params;
    std::shared_ptr<Equip> _piece;
    std::shared_ptr<Pet> _pet;
    std::optional<int> _slot;
    std::optional<int> _curTab;
    std::shared_ptr<platform::Node> _curLayer;
    std::map<int, bool> _disabled;
    std::shared_ptr<platform::Node> _returnButton;
};
