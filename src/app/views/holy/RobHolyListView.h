#pragma once
// The opponent list, view "RobHolyListView" of folder "holy": the players and robots one
// fragment of one relic can be robbed from, one RobHolyCell each, with the role's MP, the
// MP a robbery costs and a change button that asks for new opponents at most once every
// 5 s. A fight starts a robbing battle; five robberies, against robots only, open the
// five-robbery result tip. The return button goes back to the robbing screen on the same
// relic.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/PanelBaseView.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"

namespace platform {
class Label;
namespace ui {
class Button;
class Layout;
class ListView;
class Text;
}  // namespace ui
}  // namespace platform

namespace holy {

class RobHolyCell;

class RobHolyListView : public platform::ui::Screen<PanelBaseView> {
public:
    static constexpr const char* FOLDER = "holy";
    static constexpr const char* VIEW = "RobHolyListView";
    static constexpr const char* kDarkBg = "bg/public_168.png";
    static constexpr const char* kGuideList = "views.holy.RobHolyListView.listView";
    static constexpr int kTextTitle = 119002, kTextMp = 119036, kTextCost = 119037, kTextChange = 119038,
                         kTextCountdown = 119039;
    static constexpr int kChangeSeconds = 5;
    static constexpr float kListWidth = 620, kListHeight = 570;
    static constexpr int64_t kMpItem = 42505;

    RobHolyListView();
    ~RobHolyListView() override;
    const char* kind() const override { return "RobHolyListView"; }

    // {protoID, fragmentID}: the target, and RobHolyOppo for it.
    void receive(const platform::Json& data);
    void onEnter() override;
    void onExit() override;
    // Where to come back to, unless the list left by its close button or for a fight.
    platform::Json wayBackRecord() const override;
    void closeBtnClick() override;

    void onChangeClicked();
    void onRobClicked(int index);
    void onMopupClicked(int index);
    // What the five-robbery tip hands back: the fragment its last row won, or none.
    void onMopupClosed(const platform::Json& fragmentID);

    // ---- what the screen holds ----
    int64_t protoID() const { return _protoID; }
    int64_t fragmentID() const { return _fragmentID; }
    int countdown() const { return _countdown; }
    const std::vector<std::shared_ptr<RobHolyCell>>& cells() const { return _cells; }
    const std::shared_ptr<platform::ui::Button>& changeButton() const { return _change; }
    std::string mpText() const;
    std::string countdownText() const;
    bool battleStarted() const { return _battleStarted; }

private:
    void init() override;
    void requestOpponents();
    void rebuild();
    void writeMp();
    void tick();
    const platform::Json* opponentAt(int index) const;
    bool mpShort() const;

    int64_t _protoID = 0;
    int64_t _fragmentID = 0;
    int _countdown = kChangeSeconds;
    bool _battleStarted = false;
    std::shared_ptr<platform::Json> _opponents;
    std::vector<std::shared_ptr<RobHolyCell>> _cells;
    std::shared_ptr<platform::ui::Layout> _area;
    std::shared_ptr<platform::ui::ListView> _list;
    std::shared_ptr<platform::Label> _mp, _cost, _countdownLabel;
    std::shared_ptr<platform::ui::Button> _change;
    platform::Registration _timer;
};

}  // namespace holy
