#pragma once
// The guild hall, view "GuildMainView" of folder "guild" (system 2900): the top panel with
// the guild's name, level, experience and the player's honour, a notice board, the ranking
// button and six buildings, each with its mark, that open the guild's screens. The hall asks
// for the guild as it opens and fills itself from the reply; its marks follow the heartbeat.
// Leaving by any way but the return button records the hall as the last view, so the screen
// opened from it comes back here.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildTopPanel;

namespace platform {
class Armature;
namespace ui {
class ImageView;
}  // namespace ui
}  // namespace platform

class GuildMainView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "guild";
    static constexpr const char* VIEW = "GuildMainView";
    static constexpr const char* kLayout = "ccs/guild/GuildMainView.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr int kBuildings = 6;
    enum Building { kDonate = 1, kCopy, kMembers, kWar, kShop, kTerritory };
    static constexpr int64_t kDonateSystem = 2910, kCopySystem = 2930, kMembersSystem = 2970;
    static constexpr int kTextCopyLocked = 116082, kTextNoNotice = 116218, kTextHelpTitle = 116084;
    // The help's body: 116085 to 116092 as they stand, then 116093 to 116096 with the
    // donation thresholds of the guild's level.
    static constexpr int kTextHelpFirst = 116085, kTextHelpPlainLast = 116092, kTextHelpLast = 116096;
    // The building names; the war and the territory have captions of their own, as have the
    // war's registration question.
    static constexpr int kTextNames[kBuildings] = {116077, 116078, 116079, 199940, 116081, 199941};
    static constexpr int kTextWarTitle = 199942, kTextWarAsk = 199943;
    static constexpr const char* kBuildImages[kBuildings] = {
        "ui/guild/Guild_bt_013.png", "ui/guild/Guild_bt_014.png", "ui/guild/Guild_bt_015.png",
        "ui/guild/Guild_bt_016.png", "ui/guild/Guild_bt_017.png", "ui/guild/Guild_bt_018.png"};
    // The own icon of each building's mark (the copy's is its animation).
    static constexpr const char* kMarkImages[kBuildings] = {
        "ui/guild/Guild_icon_045.png", "", "ui/guild/Guild_icon_047.png",
        "ui/guild/Guild_icon_045.png", "ui/guild/Guild_icon_046.png", "ui/guild/Guild_icon_046.png"};
    static constexpr const char* kAwardImage = "ui/guild/Guild_icon_048.png";
    static constexpr const char* kCanSignImage = "ui/guild/Guild_icon_050.png";
    static constexpr const char* kSignedImage = "ui/guild/Guild_icon_051.png";
    static constexpr const char* kInBattleImage = "ui/guild/Guild_icon_052.png";
    static constexpr const char* kCopyEffect = "eft_ui_42";
    static constexpr float kPressScale = 1.1f, kEffectScale = 0.6f, kEffectBase = 64, kImageBase = 30, kBob = 12,
                           kNoticeWidth = 340, kNoticeTime = 0.2f;
    static constexpr int kBobTag = 2901, kPopTag = 2902;

    GuildMainView();
    ~GuildMainView() override;
    const char* kind() const override { return "GuildMainView"; }
    platform::Json wayBackRecord() const override;
    // The city's data for the view: the hall takes none.
    void receive(const platform::Json&) {}

    // The guild's reply: name, experience, honour, marks and notice.
    void onInfoRsp();
    // Every mark, or building `i`'s, from the guild store's flags.
    void drawMarks();
    void drawMark(int building);
    // What a tap on building `i` (1 to 6) asks for.
    void tapBuilding(int building);
    void onHelp();
    void onRank();
    void toggleNotice();
    void onReturn();

    std::shared_ptr<platform::Node> building(int i) const;
    // The node that is building i's mark just now (its image or, for the copy, its
    // animation), and whether it shows.
    std::shared_ptr<platform::Node> markOf(int i) const;
    std::shared_ptr<platform::ui::ImageView> markImage(int i) const;
    const std::shared_ptr<platform::Armature>& copyEffect() const { return _effect; }
    bool markShown(int i) const;
    GuildTopPanel* topPanel() const { return _top.get(); }

private:
    void init() override;
    // Press grows the node, leaving it shrinks it back, release on it runs `action`.
    void makeTouchable(const std::shared_ptr<platform::Node>& node, std::function<void(GuildMainView&)> action);
    void openWar();

    std::unique_ptr<GuildTopPanel> _top;
    std::array<std::shared_ptr<platform::Node>, kBuildings> _marks{};  // the mark that shows, per building
    std::shared_ptr<platform::Armature> _effect;
    bool _noticeMoving = false;
};
