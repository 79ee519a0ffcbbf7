#pragma once
// The development frame, view "FuncsView" of folder "genius": one pet on five tabs
// (level-up, advance, culture, potential, awakening), each a panel of its own class. The
// frame decides which tabs the pet may use, shows the chosen tab's panel, hands it the
// pet, the pet's index among the team pets, a chooser's result and the opener's tag,
// follows the panels when they move to another team pet, shows the red points of tabs 1
// and 2, and goes back where the player came from when it is closed.
//
// The frame always shows the roster's own record of its pet: every opener hands the pet's
// server id (`data`), and the record is looked up again when a panel moves to another team
// pet and when a growth reply reports, so what a tab's reply changes is what the frame and
// its next panel see.
//
// Panels are made from a table of tab number to class, each registered by the panel's own
// file; a tab whose panel is not built yet shows an empty panel and says so in the log.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/common/BaseListView.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class Pet;

class FuncsView : public platform::ui::Screen<BaseListView> {
public:
    static constexpr const char* FOLDER = "genius";
    static constexpr const char* VIEW = "FuncsView";
    static constexpr const char* kClipBg = "bg/public_123.png";
    static constexpr const char* kEffect = "eft_ui_208";
    static constexpr const char* kGuideTab = "views.genius.FuncsView.btn.";
    static constexpr int kTabs = 5;
    static constexpr int kPanelTag = 2101, kEffectTag = 2102;

    // new(pet, addition, source, idex)
    using PanelMaker = std::function<std::shared_ptr<platform::Node>(
        const std::shared_ptr<Pet>& pet, const platform::Json& addition, const platform::Json& source, int64_t idex)>;
    // A maker for a tab; an empty maker takes the entry out again.
    static void registerPanel(int tab, PanelMaker maker);
    static bool hasPanel(int tab);
    // The frame that holds `panel` (its nearest one above it); null outside a frame.
    static FuncsView* frameOf(const platform::Node& panel);

    FuncsView();
    ~FuncsView() override;
    const char* kind() const override { return "FuncsView"; }
    // A tab press (the tab row's) and a tap on a named widget (the screen base's).
    using BaseListView::onClick;
    using ScreenType::onClick;

    // {selViewIndex 1..5, data (the pet's server id), idex?, addition?, source?}
    void receive(const platform::Json& data);
    void showListByType(int tab) override;
    void closeBtnClick();
    void updateTabButtons();
    void updateRedPoint();
    void setIdex(const platform::Json& event);
    void setReturnTag(bool tag) { _returnTag = tag; }

    // ---- what the frame holds ----
    const std::shared_ptr<Pet>& getData() const { return _data; }
    int64_t getIdex() const { return _idex; }
    std::optional<int> getCurPageIdx() const { return _curPageIdx; }
    const std::shared_ptr<platform::Node>& getCurLayer() const { return _curlayer; }
    const platform::Json& getOpenSys() const { return *_openSys; }
    bool isTabDisabled(int tab) const;
    std::shared_ptr<platform::Node> redPoint(int tab) const;
    const std::shared_ptr<platform::Node>& returnButton() const { return _returnButton; }

    void onEnter() override;
    void onExit() override;

private:
    void init() override;
    void onGrowth();
    // The roster's record of that server id; null when the roster lacks it.
    static std::shared_ptr<Pet> rosterPet(const platform::Json& id);

    std::shared_ptr<Pet> _data;
    int64_t _idex = 0;
    std::unique_ptr<platform::Json> _source;
    std::optional<int> _curPageIdx;
    std::shared_ptr<platform::Node> _curlayer;
    std::unique_ptr<platform::Json> _openSys;
    std::map<int, std::weak_ptr<platform::Node>> _redPoints;
    std::map<int, bool> _disabled;
    bool _returnTag = false;
    std::shared_ptr<platform::Node> _returnButton;
};
