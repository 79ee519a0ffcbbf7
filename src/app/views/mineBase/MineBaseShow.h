#pragma once
// One mine site, view "MineBaseShow" (system 4020): the site's kind, the reward cool-down
// of the player's VIP level and the site's extra reward rate. Idle, it shows the site's
// specialities and (where the player may dig) the add button that opens the pet choice
// (4030); with a pet chosen, the pet's card, the MP a dig costs, the reward preview and
// the dig button; digging, the digger's pet and name, the time left, what was gathered and
// the viewer's button (draw for the owner of a private site, tax for the owner of a public
// one, done for the friend who digs), enabled once the protection time has passed. After a
// reward or tax, or a refused one ("Mine_reward_error"), the scene takes no touches for
// 3 s and the base opens again; the touches come back when the view goes first.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class SceneTouchSwitch;

namespace platform::ui {
class PageView;
}  // namespace platform::ui

class MineBaseShow : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "mineBase";
    static constexpr const char* VIEW = "MineBaseShow";
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseShow.json";
    static constexpr const char* kBackground = "bg/Mining_bg_004.png";
    static constexpr int kTextPrivate = 121006, kTextPublic = 121007, kTextCoolDown = 121080, kTextLevelBonus = 121011,
                         kTextRate = 121081, kTextFriendsDig = 121073, kTextCoolDownCap = 121074,
                         kTextSpeciality = 121075, kTextTapToSend = 121076, kTextDig = 121077, kTextDraw = 121067,
                         kTextDone = 121078, kTextTax = 121079, kTextChoice = 121024, kTextDigger = 121025,
                         kTextGathered = 121026, kTextTimeLeft = 121027, kTextDigCost = 203524;
    static constexpr int64_t kBaseSystem = 4000, kPickSystem = 4030, kMpItem = 42505;
    static constexpr double kReturnSeconds = 3;
    static constexpr float kCardScale = 1.8f, kIconWidth = 140, kScreenWidth = 640;
    static constexpr size_t kItemsPerPage = 4;

    enum class Mode { Idle, Choice, Digging };

    MineBaseShow();
    ~MineBaseShow() override;
    const char* kind() const override { return "MineBaseShow"; }
    void onEnter() override;
    void onExit() override;

    void receive(const platform::Json& params);
    void onAddClicked();
    void onMineClicked();
    // The viewer's button: the reward dialog (draw, done) or the tax dialog.
    void onDrawClicked();
    void onTaxClicked();
    // The confirmations of the two dialogs.
    void takeReward();
    void takeTax();
    // The scene deaf for 3 s, then the base with the shown sites.
    void goMineBaseView();
    void onBack();

    Mode mode() const { return _mode; }
    double cd() const { return _cd; }
    const platform::Json& site() const { return *_data; }
    const platform::Json& mineDB() const { return *_mineDB; }
    bool touchesOff() const;
    // The items of a page list: type id and count, in id order.
    std::vector<std::pair<int64_t, int64_t>> itemsShown() const { return _items; }
    // The action button the viewer has in the digging state; null for none.
    std::shared_ptr<platform::ui::Widget> actionButton() const;

private:
    void init() override;
    void drawCommon();
    void showIdle();
    void showChoice();
    void showDigging();
    void tick();
    void showItems(const std::vector<std::pair<int64_t, int64_t>>& items);
    void showCard(const std::shared_ptr<platform::Node>& card);
    void showRich(const std::string& markup);
    void afterTaking(const platform::Json& data);
    bool isSelfMine() const;

    std::shared_ptr<platform::ui::PageView> _itemPages;
    std::unique_ptr<platform::Json> _mineDB;
    std::unique_ptr<platform::Json> _data;
    std::unique_ptr<platform::Json> _selectedPet;
    std::unique_ptr<SceneTouchSwitch> _touches;
    std::vector<std::pair<int64_t, int64_t>> _items;
    platform::Registration _timer;
    int64_t _mineID = 0;
    double _cd = 0;
    Mode _mode = Mode::Idle;
    bool _leaving = false;
};
