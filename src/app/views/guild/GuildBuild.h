#pragma once
// One city of the guild's chain on a map, "GuildBuild": its building picture, and for a
// built city a bar and a number. On the territory map (mode 1) the bar is the building
// experience toward the next level and the number "LV." level "/" top level; on the war map
// (mode 2) both are the strength the city has left, rounded up, with the destroyed mark at
// 0 and a flag on each held defence position. An unbuilt city answers a touch with its
// prerequisites; a built one opens its information (territory) or asks for its garrison
// and opens the garrison dialog (war).
//
// The widget reads its record afresh from the guild store each time it draws: the guild's
// own cities, or on the enemy camp of the war map the scouted ones. A city whose full
// strength is 0 or missing shows no bar, no number and no destroyed mark.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class ImageView;
class LoadingBar;
class ScrollView;
class Text;
class Widget;
}  // namespace platform::ui

class GuildBuild : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildBuild.json";
    static constexpr int kTerritory = 1, kWar = 2;
    static constexpr const char* kBuiltImage = "ui/guild/guild_build.png";
    static constexpr const char* kUnbuiltImage = "ui/guild/guild_notBuild.png";
    static constexpr const char* kOwnFlag = "ui/guild/guild_flag1.png";
    static constexpr const char* kOtherFlag = "ui/guild/guild_flag2.png";
    static constexpr int kTextStrength = 203577;
    static constexpr int kTextNeedOne = 203617, kTextNeedTwo = 203618, kTextNeedThree = 203619;
    static constexpr float kPressScale = 1.1f, kFadeSeconds = 0.5f;
    static constexpr int kPositions = 3;

    // `index` the city's number, `record` its record, `side` kept as given, `mode` 1 or 2;
    // `scouted`: the record comes from the scouted cities.
    GuildBuild(int64_t index, const platform::Json& record, int side, int mode, bool scouted);
    ~GuildBuild() override;
    const char* kind() const override { return "GuildBuild"; }

    // Redraws from the stored city list.
    void updateView();
    // A defend-flag event ({params: {cityID, defendPos}}): the own flag on that position
    // when it names this city.
    void updateDefendFlag(const platform::Json& event);
    // What a release on the building does.
    void onTap();

    // The prerequisite message of an unbuilt city number, or nothing for a count of
    // prerequisites other than 1 to 3.
    static std::optional<std::string> prerequisiteText(int64_t index);
    // The strength left in whole per cent rounded up, at least 0 and with no upper bound;
    // nothing when the full strength is 0 or missing.
    static std::optional<int64_t> strengthPercent(const platform::Json& city);
    // Press grows the widget to 1.1, leaving shrinks it back, a release inside runs `action`.
    static void makePressable(const std::shared_ptr<platform::ui::Widget>& widget, std::function<void()> action,
                              bool clickSound);

    // Lays the city list out on a vertical map of the screen's size inside `view` (made
    // once, emptied and filled again later): content 640 wide and 300 + 200 x n + 130 high
    // (at least the screen), backgrounds of 1136 from the top, city k at x 200, 350 or 500
    // and 200 lower than the one before; the view opens at its top. Returns the widgets.
    static std::vector<std::shared_ptr<GuildBuild>> fillMap(platform::ui::ScrollView& view, const platform::Json& cities,
                                                            int mode, bool scouted);
    static float mapHeight(size_t cities, float screenHeight);
    static float cityX(int64_t k);
    static constexpr float kMapWidth = 640, kTileHeight = 1136;
    static constexpr const char* kFirstTile = "bg/territory_bg2.png";
    static constexpr const char* kOtherTile = "bg/territory_bg1.png";

    int64_t index() const { return _index; }
    int64_t cityID() const { return _cityID; }
    int mode() const { return _mode; }
    const platform::Json& record() const { return *_record; }
    std::shared_ptr<platform::ui::ImageView> flag(int position) const;

private:
    void init() override;
    void drawFlags();

    int64_t _index;
    int64_t _cityID;
    int _side;
    int _mode;
    bool _scouted;
    std::unique_ptr<platform::Json> _record;
};
