#pragma once
// The sacred ranks, in three tabs: the rank reward bands with the own rank, its rewards
// and the next rank to reach; the titles with the own title, the next one and every
// title's needs; and the leaderboard, whose heads show that player's team. The board is
// asked for as the dialog opens ("WonderleaderBoards", type 0); the lists are built when
// it answers, and the first tab shows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class SacredRank : public TipBase {
public:
    static constexpr const char* NAME = "SacredRank";
    static constexpr const char* kLayout = "ccs/sacred/SacredRank.json";
    static constexpr const char* kCellLayouts[] = {"ccs/sacred/SacredRankCell1.json", "ccs/sacred/SacredRankCell2.json",
                                                   "ccs/sacred/SacredRankCell3.json"};
    static constexpr const char* kTabOff = "ui/public/public_199_over.png";
    static constexpr const char* kTabOn = "ui/public/public_200_up.png";
    static constexpr int kTextTitle = 125006, kTextClose = 125095, kTextUnranked = 125096, kTextFirst = 125097,
                         kTextNoEffect = 125098, kTextHighestTitle = 125099, kTextBand = 125100, kTextOneRank = 125130,
                         kTextCellNoEffect = 125132, kTextNone = 125048, kTextHonor = 125013, kTextEmpty = 125090;
    static constexpr int kTabTexts[] = {125092, 125093, 125094};

    SacredRank();
    ~SacredRank() override;
    const char* kind() const override { return "SacredRank"; }

    void chooseTab(int tab);
    int tab() const { return _tab; }
    // The reply's lists, built into the three tabs.
    void onBoard(const platform::Json& reply);
    // A title's present effects: "<name> +<value / 100>%" each, joined by `between`.
    static std::string effectsOf(const platform::Json& titleRow, const std::string& between, bool second = true);

    std::string textOf(const char* name) const;
    size_t cellCount(int tab) const;
    std::shared_ptr<platform::Node> cell(int tab, size_t index) const;

private:
    void fillOwn(int64_t myRank);
    void fillTitles();
    void buildLists(const platform::Json& board);

    std::shared_ptr<platform::ui::ListView> _lists[3];
    int _tab = 0;
};
