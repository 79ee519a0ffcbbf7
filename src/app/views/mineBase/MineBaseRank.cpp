/*
 * Shares one list between three tabs. selectTab records the tab, restyles the buttons and empties
 * the list, then either fills it from the mine manager or sends a request whose reply goes to
 * onBoard. The current tab in _tab ties the two together: a reply carries the tab it was asked for
 * and is dropped when that is not the current one.
 */
#include "app/views/mineBase/MineBaseRank.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/utility/lazy.h"
#include "app/views/RankList.h"
#include "app/views/TipClass.h"
#include "app/views/mineBase/MineBaseRankCell1.h"
#include "app/views/mineBase/MineBaseRankCell2.h"
#include "app/views/mineBase/MineBaseRankCell3.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "managers/MineBaseManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = TipClass::add<MineBaseRank>(MineBaseRank::NAME);

}  // namespace

MineBaseRank::MineBaseRank() {
    if (!loadContent(kLayout)) return;
    setText("lblTitle", texts::get(kTextTitle));
    // The label names count from 1, so kFixedTexts[0] goes to "lblFixed1".
    for (size_t i = 0; i < std::size(kFixedTexts); ++i) setText("lblFixed" + std::to_string(i + 1), texts::get(kFixedTexts[i]));
    for (const char* name : {"btnClose", "btnCancel"})
        if (auto close = part<platform::ui::Button>(name))
            close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto cancel = part<platform::ui::Button>("btnCancel")) cancel->setTitleText(texts::get(kTextClose));
    const int titles[] = {kTextTab1, kTextTab2, kTextTab3};
    for (int tab = 1; tab <= 3; ++tab)
        if (auto button = part<platform::ui::Button>("btnTab" + std::to_string(tab))) {
            button->setTitleText(texts::get(titles[tab - 1]));
            // The tab is captured by value, so each button keeps its own number after the loop has
            // moved on.
            button->addClickEventListener(whileAlive([this, tab](platform::ui::Widget*) { selectTab(tab); }));
        }
    _list = RankList::inHolder(part("listHolder"));
    // Comes last because it restyles the buttons and fills the list made above.
    selectTab(kRewards);
}

MineBaseRank::~MineBaseRank() = default;

size_t MineBaseRank::rows() const { return _list ? _list->getItems().size() : 0; }

void MineBaseRank::clearList() {
    if (_list) _list->removeAllItems();
}

// Choosing the current tab again is not filtered out: it clears the list and draws or asks anew.
void MineBaseRank::selectTab(int tab) {
    // Set before the request goes out, since onBoard compares the reply's tab with it.
    _tab = tab;
    for (int t = 1; t <= 3; ++t)
        if (auto button = part<platform::ui::Button>("btnTab" + std::to_string(t))) {
            const bool chosen = t == tab;
            button->setTitleFontSize(chosen ? 22 : 20);
            button->setTitleColor(chosen ? platform::Color3B(255, 229, 151) : platform::Color3B(167, 130, 77));
        }
    if (auto mine = part("myPanel")) mine->setVisible(tab != kRewards);
    // Hidden until a reply proves the board empty; the rewards tab doesn't show it.
    if (auto empty = part("lblEmpty")) empty->setVisible(false);
    clearList();
    if (tab == kRewards) {
        drawRewards();
        return;
    }
    // Without the server manager a board stays blank, as the list is already cleared.
    if (!g_svrManager) return;
    // The weekly board asks for ranktype 1, the total board for 0.
    g_svrManager->s_httpRequest("MineGetRank",
                                whileAlive([this, tab](const Json& data, const std::string&) { onBoard(tab, data); }),
                                Json{{"ranktype", tab == kWeekly ? 1 : 0}});
}

// Only appends, so it relies on selectTab having cleared the list.
void MineBaseRank::drawRewards() {
    if (!_list || !g_mineBaseManager) return;
    for (const Json& row : g_mineBaseManager->getRankRewardList()) _list->pushBackCustomItem(platform::ui::create<MineBaseRankCell1>(row));
    _list->doLayout();
}

void MineBaseRank::onBoard(int tab, const Json& data) {
    // Going from tab 2 to 3 drops a reply for 2 that is still under way. Going 2, 3, 2 lets both
    // replies for 2 through, and each one redraws the whole board.
    if (tab != _tab) return;  // a late reply of a tab left already
    // Sets the visibility on each call, so a label hidden by an earlier draw comes back unless
    // shown is false. A node that isn't a text still shows or hides.
    auto set = [this](const char* name, const std::string& text, bool shown = true) {
        auto node = part(name);
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
        if (node) node->setVisible(shown);
    };
    const int64_t myRank = JsonField::wholeOr(data, "myrank", 0);
    // A place of 0, or none in the reply, means not ranked.
    const bool ranked = myRank > 0;
    set("lblMyRank", ranked ? std::to_string(myRank) : texts::get(kTextUnranked));
    const int64_t need = JsonField::wholeOr(data, "needscore", 0);
    const int64_t allScore = g_mineBaseManager ? g_mineBaseManager->getAllScore() : 0;
    std::vector<std::string> lines;
    if (tab == kWeekly) {
        if (ranked) lines = MineBaseRankCell2::rewardLines(myRank);
        // Hides the labels without a line: a rank with two rewards hides lblMine3. For an unranked
        // player this hides all three, and the calls below bring back the first two, so the loop
        // must run before them.
        for (size_t i = 0; i < 3; ++i) set(("lblMine" + std::to_string(i + 1)).c_str(), i < lines.size() ? lines[i] : "", ranked && i < lines.size());
        if (!ranked) {
            set("lblMine1", std::to_string(g_mineBaseManager ? g_mineBaseManager->getWeekScore() : 0));
            set("lblMine2", texts::get(kTextNeed, need));
        }
    } else {
        // A ranked player gets three figures; an unranked one gets the score and the points
        // needed, with the third label hidden.
        if (ranked) {
            set("lblMine1", texts::get(kTextAll, lazy::intToString(double(allScore))));
            set("lblMine2", texts::caption(kTextOpen) +
                                std::to_string(g_mineBaseManager ? g_mineBaseManager->getOpenMineNum() : 0));
            set("lblMine3", texts::get(kTextFree, g_mineBaseManager ? g_mineBaseManager->getFreePet() : 0));
        } else {
            set("lblMine1", std::to_string(allScore));
            set("lblMine2", texts::get(kTextNeed, need));
            set("lblMine3", "", false);
        }
    }
    // The players may come as an array or as an object. An object's values are visited in key
    // order, where "10" can stand before "2", so the sort by rank below is needed; entries that
    // are not objects are skipped.
    std::vector<Json> entries;
    if (const Json* info = JsonField::find(data, "rankinfo"); info && (info->is_object() || info->is_array()))
        for (const Json& entry : *info)
            if (entry.is_object()) entries.push_back(entry);
    // A missing rank counts as 0 and goes first; equal ranks keep the order they were read in.
    std::stable_sort(entries.begin(), entries.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "rank", 0) < JsonField::wholeOr(b, "rank", 0);
    });
    set("lblEmpty", texts::get(tab == kWeekly ? kTextEmptyWeek : kTextEmptyTotal), entries.empty());
    // Cleared again although selectTab did so, because a second reply for the same tab would
    // otherwise add its rows below the first one's.
    clearList();
    if (!_list) return;
    for (const Json& entry : entries) {
        if (tab == kWeekly)
            _list->pushBackCustomItem(platform::ui::create<MineBaseRankCell2>(entry));
        else
            _list->pushBackCustomItem(platform::ui::create<MineBaseRankCell3>(entry));
    }
    _list->doLayout();
}
