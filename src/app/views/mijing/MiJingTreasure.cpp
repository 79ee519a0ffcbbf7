/*
 * Presents the current scene's treasure draws and sends a draw to the server. The state lives in
 * the realm manager: fill reads the scene, the draws taken, the box state and the property row
 * from it, and derives which controls show and which rewards are listed. The constructor fills
 * once; after a draw the reply callback fills again and then dispatches kTreasureEvent. Because of
 * these repeated fills, each one must undo what the previous one left on the labels and in the
 * reward panel.
 */
#include "app/views/mijing/MiJingTreasure.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/views/TipClass.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/MiJingManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = TipClass::add<MiJingTreasure>("MiJingTreasure");

}  // namespace

MiJingTreasure::MiJingTreasure() {
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto draw = part<platform::ui::Button>("btnDraw")) {
        draw->setTitleText(texts::get(kTextDraw));
        draw->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onDraw(); }));
    }
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    fill();
}

// A hidden label reads as an empty string, the same as a missing one, so the result is what the
// player can see.
std::string MiJingTreasure::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label && label->isVisible() ? label->getString() : std::string();
}

std::vector<std::string> MiJingTreasure::rewardCounts() const { return _counts; }

void MiJingTreasure::fill() {
    if (!g_miJingManager) return;
    // Visibility is set along with the text, so a label hidden by an earlier fill comes back
    // unless shown is false.
    auto set = [this](const char* name, const std::string& value, bool shown = true) {
        if (auto label = part<platform::ui::Text>(name)) {
            label->setString(value);
            label->setVisible(shown);
        }
    };
    const int64_t scene = g_miJingManager->getSvrDataSceneID();
    set("lblTitle", texts::get(kTextTitle));
    set("lblExplain", texts::get(kTextExplain));
    set("lblScene", texts::get(kTextScene, std::to_string(scene)));
    set("lblFree", texts::get(kTextFree));

    const int64_t d = g_miJingManager->getDrawNum();
    const bool open = g_miJingManager->getBoxState();
    const auto row = g_miJingManager->getPropertyData().value_or(Json::object());
    // The row's fields are numbered from 1, and the number stops at the last draw: d = 0 reads
    // treasureCost1, d = 4 reads treasureCost5, and d = 5 still reads treasureCost5.
    const std::string next = std::to_string(std::min(d + 1, kMaxDraws));
    const int64_t cost = JsonField::wholeOr(row, "treasureCost" + next, 0);
    const bool drawing = open && d < kMaxDraws;
    set("lblStatus", !open ? texts::get(kTextBoxClosed) : texts::get(kTextAllDrawn), !drawing);
    if (auto draw = part("btnDraw")) draw->setVisible(drawing);
    if (auto panel = part("costPanel")) panel->setVisible(drawing && cost > 0);
    // This must come after set("lblFree", ...), which has just made the label visible. While a
    // draw is possible, cost 0 shows this label and a positive cost shows costPanel; with the box
    // closed or all draws taken both are hidden.
    if (auto free = part("lblFree")) free->setVisible(drawing && cost == 0);
    set("lblCost", "x" + std::to_string(cost));
    set("lblLeft", texts::get(kTextDrawsLeft, kMaxDraws - d));

    // The possible rewards of the next draw (of the last once all are taken), centred.
    auto panel = part("rewardPanel");
    if (!panel) return;
    // The old icons and labels go, together with their counts, or a second fill would draw over
    // the first and _counts would grow.
    panel->removeAllChildren();
    _counts.clear();
    const Json icons = row.value("treasureRewardShowIcon" + next, Json::array());
    const Json least = row.value("treasureRewardShowCountMin" + next, Json::array());
    const Json most = row.value("treasureRewardShowCountMax" + next, Json::array());
    if (!icons.is_array()) return;
    const float n = static_cast<float>(icons.size());
    const float width = n * kIconWidth + (n > 0 ? (n - 1) * kIconGap : 0);
    // x is the middle of the current slot. Three icons take 3 * 100 + 2 * 20 = 340; in a panel 600
    // wide the first middle is 130 + 50 = 180, followed by 300 and 420.
    float x = (panel->getContentSize().width - width) / 2 + kIconWidth / 2;
    for (size_t i = 0; i < icons.size(); ++i, x += kIconWidth + kIconGap) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        // A failed icon leaves its slot empty, since x still advances, and adds no count, so
        // _counts matches the icons shown.
        if (!icon) continue;
        icon->setScale(kIconWidth / 152.f);
        icon->setPosition(platform::Vec2(x - kIconWidth / 2, 20));
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(JsonField::whole(icons[i]).value_or(0), c_Icon::ShowNoName);
        panel->addChild(icon);
        // The count arrays may be shorter than the icon array; an index past their end gives no
        // value.
        const auto lo = least.is_array() && i < least.size() ? JsonField::whole(least[i]) : std::nullopt;
        const auto hi = most.is_array() && i < most.size() ? JsonField::whole(most[i]) : std::nullopt;
        std::string count;
        // Bounds 3 and 3 give "3", 2 and 5 give "x(2-5)", and a lower bound of 2 alone gives "2".
        // An upper bound alone leaves the label empty.
        if (lo && hi) count = *lo == *hi ? std::to_string(*lo) : "x(" + std::to_string(*lo) + "-" + std::to_string(*hi) + ")";
        else if (lo) count = std::to_string(*lo);
        _counts.push_back(count);
        auto label = platform::Label::createWithSystemFont(count, "", 18);
        // Anchored at its lower right corner, the label ends at the slot's right edge however long
        // the count is.
        label->setAnchorPoint(platform::Vec2(1, 0));
        label->setPosition(platform::Vec2(x + kIconWidth / 2, 20));
        panel->addChild(label, 5);
    }
}

void MiJingTreasure::onDraw() {
    if (!g_svrManager) return;
    // The reply's arguments are ignored: fill reads the manager, which must hold the new record by
    // the time this callback runs. whileAlive covers a dialog closed before the answer arrives.
    g_svrManager->s_httpRequest("TheFameTakeAward", whileAlive([this](const Json&, const std::string&) {
        fill();
        if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", kTreasureEvent}});
    }));
}
