/*
 * Builds the reward popup once, in its constructor, and registers its class under the tip's name
 * at load time. Each tier becomes a cell that gets a reward row id and a title id and looks up its
 * own contents; the popup only places the cells.
 */
#include "app/views/guild/GuildBattleReward.h"

#include "app/views/TipClass.h"
#include "app/views/guild/GuildBattleRewardCell.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {
const bool registered = TipClass::add<GuildBattleReward>(GuildBattleReward::NAME);
}  // namespace

GuildBattleReward::GuildBattleReward() {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    setText("lblTitle", texts::get(kTextTitle));
    if (auto b = part<platform::ui::Button>("btnClose"))
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    _list = part<platform::ui::ScrollView>("listView");
    if (!_list) return;
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setContentSize({kWidth, kHeight});
    const float height = kRowStep * kTiers;
    _list->setInnerContainerSize({kWidth, height});
    // Row 101 (the first place, titled 203575) on top, down to row 110 (203566).
    for (int i = 0; i < kTiers; ++i) {
        // Reward ids rise while title ids fall, and y is measured from the bottom: with a height
        // of 1750, tier 0 sits at 1575 and tier 9 at 0.
        auto row = platform::ui::create<GuildBattleRewardCell>(kFirstReward + i, kFirstTierTitle - i);
        row->setPosition(platform::Vec2(0, height - kRowStep * static_cast<float>(i + 1)));
        _list->getInnerContainer()->addChild(row);
        _rows.push_back(row);
    }
    _list->jumpToTop();
}

GuildBattleReward::~GuildBattleReward() = default;
