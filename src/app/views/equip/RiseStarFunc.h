#pragma once
// The star tab of the equipment development host: each rise pays one cost of the player's
// choice (gold, diamonds or a fragment) for star exp and luck; a full bar gains a star.
// It shows the star effect now and at the next star, the exp bar, the luck grade and the
// cost rows of the next star's row, and plays the server's result: labels that fly into
// the luck, the bar and the effect value, which then count up and redraw the tab.
//
// The automatic mode rises again 0.5 s after each result's feedback starts (one pending
// rise), until a star is gained, a cost runs short, no next star is left, a rise is
// refused, or the player taps the button again. The chosen cost stays the player's
// choice across redraws while its row shows; when its row goes, the first shown row is
// chosen and the automatic mode stops, so it never pays with a cost nobody picked.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/views/equip/EquipFuncTab.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class RiseStarFunc : public platform::ui::Screen<platform::Node>, public EquipFuncTab {
public:
    // Loaded by init without taking its size.
    static constexpr const char* kLayout = "ccs/equip/riseStarLayer.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kHitEffect = "eft_ui_22";
    static constexpr const char* kCritImage = "pic/battle/buffer/crit.png";
    static constexpr const char* kStarOn = "ui/public/public_051.png";
    static constexpr const char* kStarOff = "ui/public/public_050.png";
    static constexpr const char* kSuccessTip = "app.views.equip.RiseStarSucTip";
    static constexpr int kAutoTag = 121, kEffectTag = 1211212;
    static constexpr float kAutoDelay = 0.5f, kBarLength = 380, kBarHeight = 17;
    static constexpr int kTextNow = 102002, kTextRise = 102037, kTextStarExp = 102059, kTextGold = 102060,
                         kTextDiamond = 102061, kTextFragment = 102062, kTextAuto = 102063, kTextMax = 102064,
                         kTextGrade1 = 102065, kTextGrade2 = 102066, kTextGrade3 = 102067, kTextLuck = 102068,
                         kTextStars = 102069, kTextNext = 102070, kTextStop = 102071, kTextHelpTitle = 102072,
                         kTextHelp = 102073, kTextLuckUp = 102074, kTextLuckRose = 102075, kTextExpUp = 102076,
                         kTextCritical = 102077, kTextSteady = 102078, kTextStarPart = 203522;

    RiseStarFunc();
    ~RiseStarFunc() override;
    const char* kind() const override { return "RiseStarFunc"; }

    void setData(std::shared_ptr<Equip> piece, std::optional<int> slot, std::shared_ptr<Pet> pet) override;
    void setData(std::shared_ptr<Equip> piece);
    void onRiseBtn();
    void onOneKey();
    // 1 gold, 2 diamonds, 3 fragment.
    void onCostSelected(int cost);
    void onHelp();
    void onRsp(const platform::Json& critical, const platform::Json& oldStar, const std::shared_ptr<Equip>& piece);
    void onEffAnimOver(const platform::Json& critical, const platform::Json& oldStar,
                       const std::shared_ptr<Equip>& piece);

    // The star effect of a state of the piece: every row up to `level` in full, and the
    // exp part of row level + 1 in proportion to `exp` (none when that row needs no exp).
    static double starEffectOf(const std::map<int64_t, platform::Json>& rows, int64_t level, double exp);
    // The luck grade 1 to 3 of `luck` against a row's thresholds.
    static int luckGrade(const platform::Json& row, int64_t luck);

    const std::shared_ptr<Equip>& piece() const { return _piece; }
    int chosenCost() const { return _cost; }
    bool isAuto() const { return _auto; }
    bool isPaused() const { return _pause; }
    // A node by a path of child names below the layout's root ("Panel_3/Panel_1/Text_1").
    template <class W = platform::Node>
    std::shared_ptr<W> at(const std::string& path) const {
        return std::dynamic_pointer_cast<W>(nodeAt(path));
    }
    std::string textAt(const std::string& path) const;

private:
    void init() override;
    platform::NodePtr nodeAt(const std::string& path) const;
    void bindPress(const platform::NodePtr& node, const platform::NodePtr& grows, std::function<void()> action);
    void makeIcon();
    void trimStars();
    void setCost(const platform::Json& next);
    void setAuto(bool on);
    void scheduleAuto();
    void clearFeedback();
    const platform::Json* nextRow() const;
    int64_t starLevel() const;
    platform::Json starState() const;

    std::shared_ptr<Equip> _piece;
    int64_t _shownFor = 0;  // the piece whose icon and star row are made
    std::map<int64_t, platform::Json> _rows;
    std::shared_ptr<platform::Node> _icon;
    int _cost = 1;
    bool _auto = false, _pause = false, _shown = false, _starGained = false;
    std::unique_ptr<platform::Json> _oldStar;
    double _shownValue = 0;
    std::vector<std::string> _flyNames;
};
