/*
 * Shows one box's contents and sends the request that takes it. The constructor resolves the
 * barrier id and record for campaign and elite boxes, then sets the button and the taken mark from
 * canTake() and showsTaken(); a dungeon box is looked up by its index instead. onTake() checks
 * canTake() again, sends the request for the kind and hides the dialog, so the reply reaches the
 * opener through a copied function and not through the dialog. placeRewards needs no dialog and
 * can lay out icons in any area.
 */
#include "app/tips/BattleBoxReward.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/LevelManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

void BattleBoxReward::installOpener() {
    // The opener's arguments are `a` for the row, `b` for the kind (campaign when missing) and `c`
    // for the index (0 when missing). A row that is not an object opens nothing. The dialog's two
    // reply values are packed into one object with `id` and `drops`, since the opener's reply
    // takes a single value.
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const Json& row = args.arg("a");
        if (!row.is_object()) return nullptr;
        auto reply = args.reply;
        return std::make_shared<BattleBoxReward>(
            row, static_cast<int>(JsonField::whole(args.arg("b")).value_or(Campaign)),
            JsonField::whole(args.arg("c")).value_or(0), [reply](int64_t id, const Json& drops) {
                if (reply) reply(Json{{"id", id}, {"drops", drops}});
            });
    });
}

std::vector<std::string> BattleBoxReward::placeRewards(const std::shared_ptr<platform::Node>& area, const Json& icons,
                                                       const Json& counts, bool ownCount) {
    std::vector<std::string> shown;
    if (!area || !icons.is_array()) return shown;
    area->removeAllChildren();
    const size_t n = icons.size();
    const float width = area->getContentSize().width;
    // x is the centre of an icon's slot. Three icons in an area 600 wide start at (600 - 240) / 2
    // = 180 and go on to 300 and 420; five start at 50, so the first slot touches the left edge.
    float x = n <= 4 ? (width - static_cast<float>(n - 1) * kIconStep) / 2 : kIconWidth / 2;
    bool twoLines = false;
    std::vector<std::shared_ptr<platform::Node>> made;
    // The step sits in the loop header so that it also runs after `continue`: an icon that could
    // not be created leaves a gap, and the later ones keep their places. It adds no entry to the
    // returned texts either.
    for (size_t i = 0; i < n; ++i, x += kIconStep) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (!icon) continue;
        icon->setScale(kIconWidth / 152.f);
        icon->setPosition(platform::Vec2(x - kIconWidth / 2, 30));
        const auto count = counts.is_array() && i < counts.size() ? JsonField::whole(counts[i]) : std::nullopt;
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            view->setItemId(JsonField::whole(icons[i]).value_or(0), c_Icon::ShowAll);
            // The name's height is read after setItemId, which gives the icon its item.
            if (view->getNameContentSize().height > kTwoLineHeight) twoLines = true;
            if (ownCount && count) view->setCount(static_cast<double>(*count));
        }
        area->addChild(icon);
        made.push_back(icon);
        shown.push_back(count ? "x" + std::to_string(*count) : std::string());
        if (!ownCount && count) {
            auto label = platform::Label::createWithSystemFont(shown.back(), "", 20);
            label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
            label->setAnchorPoint(platform::Vec2(1, 0));
            label->setPosition(platform::Vec2(x + kIconWidth / 2, 30));
            area->addChild(label, 5);
            made.push_back(label);
        }
    }
    // The lift waits until all icons are made, because a long name may come last. Icons and count
    // labels move together, so the row stays level.
    if (twoLines)
        for (const auto& node : made) node->setPositionY(node->getPositionY() + kTwoLineLift);
    return shown;
}

BattleBoxReward::BattleBoxReward(const Json& row, int kind, int64_t index, Reply reply)
    : _row(std::make_unique<Json>(row)), _kind(kind), _index(index), _reply(std::move(reply)) {
    setName(NAME);
    if (_kind != Dungeon) {
        const auto chapter = JsonField::wholeAt((*_row), "mapNum");
        const auto number = JsonField::wholeAt((*_row), "sceneNum");
        // mapNum 2 and sceneNum 5 give 205; a row without both falls back to its `id`, or 0.
        // onTake() splits the number again.
        _barrierID = chapter && number ? *chapter * 100 + *number : JsonField::wholeOr((*_row), "id", 0);
        if (_kind == Elite) _record = g_eliteManager ? g_eliteManager->getBarrierData(_barrierID) : nullptr;
        else _record = g_levelManager ? g_levelManager->getBarrierData(_barrierID) : nullptr;
    }
    auto root = loadContent(kLayout);
    if (!root) return;
    for (const char* hidden : {"Text_34", "Image_2", "Image_54"})
        show(hidden, false);
    if (auto taken = part<platform::ui::Text>("Text_33")) {
        taken->setString(texts::get(kTextTaken));
        taken->setVisible(showsTaken());
    }
    if (auto take = part<platform::ui::Button>("Button_1")) {
        take->setTitleText(texts::get(kTextTake));
        take->setVisible(!showsTaken());
        // This state is set once, when the dialog is built.
        take->setEnabled(canTake());
        take->setBright(canTake());
        take->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onTake(); }));
    }
    onClick("Button_2", [this] { hide(); });
    _counts = placeRewards(part("itemNodeBg"), JsonField::find((*_row), "boxRewardShowIcon") ? (*_row)["boxRewardShowIcon"] : Json(),
                           JsonField::find((*_row), "boxRewardShowCount") ? (*_row)["boxRewardShowCount"] : Json(), false);
}

bool BattleBoxReward::showsTaken() const {
    // In the dungeon model's status 1 means taken and 2, tested in canTake(), means ready. Any
    // other value shows the button greyed.
    if (_kind == Dungeon) return g_dungeonManager && g_dungeonManager->getIsGetDungeonBox(_index) == 1;
    if (_kind == Campaign) return g_levelManager && g_levelManager->isGotBarrierBoxReward(_barrierID);
    if (_kind == Elite) return g_eliteManager && g_eliteManager->isGotBarrierBoxReward(_barrierID);
    return false;
}

bool BattleBoxReward::canTake() const {
    if (_kind == Dungeon) return g_dungeonManager && g_dungeonManager->getIsGetDungeonBox(_index) == 2;
    // Without a record the box cannot be taken, nor while the barrier is closed to fights, before
    // it has a star, or once its box is taken.
    return _record && !_record->getForbidFight() && _record->getStar() > 0 && !showsTaken();
}

void BattleBoxReward::onTake() {
    if (!canTake() || !g_svrManager) return;
    // The request's function captures this copy and not the dialog, which is hidden before the
    // reply arrives.
    Reply reply = _reply;
    if (_kind == Dungeon) {
        g_svrManager->s_httpRequest("BioGetReward", [reply](const Json&, const std::string&) {
            if (reply) reply(0, Json());
        }, Json{{"bioID", _index}});
        hide();
        return;
    }
    // The id is split back into its parts: 205 gives mapID 2 and sceneID 5. This holds only while
    // scene numbers stay below 100.
    Json params{{"mapID", _barrierID / 100}, {"sceneID", _barrierID % 100}};
    if (_kind == Elite) params["mapType"] = 2;
    // The dialog closes at once; the reply goes to the opener's function, which outlives it.
    const int64_t id = _barrierID;
    g_svrManager->s_httpRequest("TakeSceneBox", [reply, id](const Json& got, const std::string&) {
        // The reply is read as an array of barrier id and drop list. Without a usable first entry
        // the id that was sent stands in, and without a second the drops are null, so the opener
        // is told in either case.
        const int64_t taken = got.is_array() && !got.empty() ? JsonField::whole(got[0]).value_or(id) : id;
        if (reply) reply(taken, got.is_array() && got.size() > 1 ? got[1] : Json());
    }, params);
    hide();
}
