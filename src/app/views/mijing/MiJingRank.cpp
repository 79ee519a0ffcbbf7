#include "app/views/mijing/MiJingRank.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/mijing/MijingRankCell.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener("MiJingRank", [](const TipManager::TipArgs& args) { return std::make_shared<MiJingRank>(args.arg("a")); });
    return true;
}();

}  // namespace

MiJingRank::MiJingRank(const Json& reply) {
    auto root = loadContent(kLayout);
    if (!root) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblRankHead", texts::get(kTextMyRank));
    const int64_t rank = JsonField::wholeOr(reply, "myrank", 0);
    setText("lblRank", rank == 0 ? texts::get(kTextNotRanked) : texts::get(kTextRank, rank));
    setText("lblScoreHead", texts::get(kTextScore));
    setText("lblScore", lazy::intToString(JsonField::numberOr(reply, "myscore", 0)));
    setText("lblThisHead", texts::get(kTextThisClimb));
    setText("lblThis", JsonField::shownTextAt(reply, "thisscore"));
    setText("lblNote", texts::get(kTextNote));
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->setTitleText(texts::get(kTextClose));
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
    auto panel = part("listPanel");
    if (!panel) return;
    auto list = platform::ui::ScrollView::create();
    list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setContentSize({kListWidth, kListHeight});
    list->setClippingEnabled(true);
    const Json entries = reply.value("rankinfo", Json::array());
    const size_t n = entries.is_array() ? entries.size() : 0;
    const float inner = std::max(kListHeight, static_cast<float>(n) * kCellHeight);
    list->setInnerContainerSize({kListWidth, inner});
    for (size_t i = 0; i < n; ++i) {
        auto cell = platform::ui::create<MijingRankCell>(entries[i]);
        cell->setPosition(platform::Vec2(0, inner - static_cast<float>(i + 1) * kCellHeight));
        list->getInnerContainer()->addChild(cell);
        _cells.push_back(cell);
    }
    list->jumpToTop();
    panel->addChild(list);
}
