#pragma once
// The guild's territory, view "GuildTerritoryInfoView" of folder "guild": a top panel with
// the player's war score, the guild's name and war score and the player's contribution
// (which grows by the honour of each donation made while the screen is open), the help,
// ranking and back buttons, and below a map of the guild's cities, each a building widget
// in its territory form. The hall opens it once the guild's cities have come.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildBuild;

namespace platform::ui {
class ScrollView;
}

class GuildTerritoryInfoView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "guild";
    static constexpr const char* VIEW = "GuildTerritoryInfoView";
    static constexpr const char* kLayout = "ccs/guild/GuildTerritoryInfoView.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr int kTextRoleScore = 203556, kTextTitle = 203608, kTextHonour = 203607, kTextBattleScore = 203609,
                         kTextRanking = 203610;

    GuildTerritoryInfoView();
    ~GuildTerritoryInfoView() override;
    const char* kind() const override { return VIEW; }
    // The city's data for the view: the screen takes none.
    void receive(const platform::Json&) {}

    void onHelp();
    void onRank();
    void onBack();
    // The honour of a donation ({param: {honor}}) joins the contribution line.
    void onHonour(const platform::Json& event);

    const std::shared_ptr<platform::ui::ScrollView>& map() const { return _map; }
    const std::vector<std::shared_ptr<GuildBuild>>& buildings() const { return _buildings; }
    int64_t honourGained() const { return _gained; }

private:
    void init() override;
    void drawHonour();

    std::shared_ptr<platform::ui::ScrollView> _map;
    std::vector<std::shared_ptr<GuildBuild>> _buildings;
    int64_t _totalHonour = 0;
    int64_t _gained = 0;
};
