#pragma once
// "l_Guild.GuildRank": the guild ranking, opened from the guild hall's ranking sign on the
// tips layer. Two tabs (116219 by level, 116220 by guild copy) list the server's guilds in
// its order ("AllianceRank" {type}), one l_Guild.PopCell a row, made only as rows scroll into
// view and reused; the own-rank line shows the place of the player's guild (116222 and the
// number), or 116221 when it is not ranked.
//
// Each tab asks only the first time it is chosen and keeps its reply for the life of the
// layer; its rows fly in on that first showing only. Leaving a tab keeps the row at the top
// of the view and how far it has scrolled, and coming back shows the kept reply at that
// place without asking. A reply is kept under the tab chosen when it arrives; a refused one
// keeps nothing, so that tab asks again when chosen again.
//
// The layout is shared with the pirate boss's reward window, which has tabs and panels of
// its own: this layer hides them and shows its own frame.
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class SourceListView;
class UIGroup;

namespace platform::ui {
class Widget;
}  // namespace platform::ui

class GuildRank : public c_Base {
public:
    static constexpr const char* NAME = "l_Guild.GuildRank";
    static constexpr int kTextTitle = 116002, kTextClose = 116114, kTextTabs[] = {116219, 116220},
                         kTextUnranked = 116221, kTextPlace = 116222;
    static constexpr int kTabs = 2;
    static constexpr float kTableWidth = 516, kTableHeight = 394, kRowHeight = 160;
    static constexpr float kFlyTime = 0.25f, kFlyStep = 0.05f;

    GuildRank();
    ~GuildRank() override;
    void init() override;
    // The layer stands in the middle of the screen, as its layout does in the window.
    void onNodeEnter(platform::Node& node) override;
    // The group's select-changed listener: tab 1 or 2.
    void onSelectedChanged(int tab);
    // Shows the tab's rows: from a new reply (kept for the tab), else from the kept one.
    void updateView(const platform::Json& reply);
    void updateView();

    int selectedTab() const { return _tab; }
    const std::shared_ptr<SourceListView>& table() const { return _table; }
    const std::shared_ptr<UIGroup>& group() const { return _group; }
    // The tab's kept reply; null before one came.
    const platform::Json& keptReply(int tab) const;

private:
    void fillRow(platform::ui::Widget& holder, int index, bool reused);
    const platform::Json& rows() const;

    std::shared_ptr<UIGroup> _group;
    std::shared_ptr<SourceListView> _table;
    int _tab = 0;
    std::array<std::unique_ptr<platform::Json>, kTabs> _replies;  // null: nothing kept yet
    std::array<bool, kTabs> _shownOnce{};
    std::array<std::optional<std::pair<int, float>>, kTabs> _saved;
    bool _flying = false;
};
