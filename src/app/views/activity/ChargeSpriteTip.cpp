/*
 * Lets the player pick one pet per group and claims the reward with those picks. The constructor
 * filters and sorts the groups, then builds a cell for each. A pick arrives as a
 * TAKE_CHARGE_SPRITE event, which onChoose() stores in _chooseID and showLeft() turns into the
 * remaining count. onSure() compares the picks with _num, sends them, and on success announces the
 * claimed row and closes.
 */
#include "app/views/activity/ChargeSpriteTip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Border/Big.h"
#include "app/views/activity/SpriteChooseCell.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(ChargeSpriteTip::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<ChargeSpriteTip>(args.arg("a"), args.arg("b"));
    });
    return true;
}();

}  // namespace

ChargeSpriteTip::ChargeSpriteTip(Json award, Json data) : _award(Json::array()), _data(std::move(data)) {
    // An award that is not an array leaves the list empty and _num at 0.
    if (award.is_array())
        for (auto& group : award)
            if (SpriteChooseCell::isChoosable(group)) _award.push_back(std::move(group));
    // The sort is stable, so entries with equal group numbers keep the order they came in.
    std::stable_sort(_award.begin(), _award.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "group", 0) < JsonField::wholeOr(b, "group", 0);
    });
    // Only a group with a pet among its first three can be chosen; counting the others
    // would leave the dialog unable ever to confirm.
    _num = static_cast<int>(_award.size());

    // The groups and _num are settled before this point, so getNum() and leftToChoose() still
    // answer when the layout fails to load; the list is not built then.
    if (!loadContent(kLayout)) return;
    c_Border::Big::dress(part("ProjectNode_1"), texts::get(kTitleText), [this] { hide(); });
    if (auto sure = part<platform::ui::Button>("Button_13")) {
        sure->setTitleText(texts::get(kConfirmText));
        sure->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onSure(); }));
    }
    setText("Text_10", texts::get(kHintText));
    setText("Text_15", texts::get(kLeftText));
    buildList();
    showLeft();
}
ChargeSpriteTip::~ChargeSpriteTip() = default;

void ChargeSpriteTip::buildList() {
    auto list = platform::ui::ListView::create();
    list->setName("listView");
    list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setClippingEnabled(true);
    list->setContentSize(platform::Size(kListWidth, kListHeight));
    list->setPosition(platform::Vec2(kListX, kListY));
    for (const Json& group : _award) {
        auto item = platform::ui::Widget::create();
        item->setContentSize(platform::Size(kCellWidth, kCellHeight));
        auto cell = platform::ui::create<SpriteChooseCell>(group);
        cell->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        cell->setPosition(platform::Vec2(kCellWidth / 2, 80));
        item->addChild(cell);
        list->pushBackCustomItem(item);
        _cells.push_back(cell);
    }
    if (auto content = contentNode()) content->addChild(list);
}

void ChargeSpriteTip::onEnter() {
    TipBase::onEnter();
    if (g_gameContext)
        keep(g_gameContext->addEvt(ACTIVITY_MSG::TAKE_CHARGE_SPRITE, whileAlive([this](Json& event) { onChoose(event); })));
}

void ChargeSpriteTip::onChoose(const Json& event) {
    const Json* param = JsonField::find(event, "param");
    if (!param) return;
    const int64_t group = JsonField::wholeOr(*param, "group", 0);
    const int64_t pet = JsonField::wholeOr(*param, "petId", 0);
    // Zero stands for a missing value in either field, so an incomplete event is ignored and does
    // not count as a choice.
    if (group == 0 || pet == 0) return;
    // Keyed by group, so a changed mind is not counted twice: with 3 groups, picking pet 101 then
    // 102 in group 1 and 205 in group 2 leaves 1 to choose.
    _chooseID[group] = pet;
    showLeft();
}

int ChargeSpriteTip::leftToChoose() const { return std::max(0, _num - static_cast<int>(_chooseID.size())); }

void ChargeSpriteTip::showLeft() { setText("Text_16", std::to_string(leftToChoose())); }

void ChargeSpriteTip::onSure() {
    Json groups = Json::array(), chooses = Json::array();
    // One pass fills both lists, so equal positions belong together: choices 1 to 102 and 2 to 205
    // give groups [1, 2] and chooses [102, 205].
    for (const auto& [group, pet] : _chooseID) {
        groups.push_back(group);
        chooses.push_back(pet);
    }
    if (static_cast<int>(groups.size()) != _num) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kMissingText));
        return;
    }
    // A second tap while a claim is under way stops here. Both outcomes clear the flag, so a
    // refused claim can be sent again.
    if (!g_svrManager || _sending) return;
    _sending = true;
    SvrManager::SendOptions options;
    options.onFailure = whileAlive([this] { _sending = false; });
    g_svrManager->s_httpRequest(
        kRequest,
        whileAlive([this](const Json&, const std::string&) {
            _sending = false;
            // The event goes out before hide(), while the dialog and its row are still in use.
            if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", kDoneEvent}, {"param", {{"data", _data}}}});
            hide();
        }),
        Json{{"actID", JsonField::wholeOr(_data, "actID", 0)},
             {"topupID", JsonField::wholeOr(_data, "number_1", 0)},
             {"groups", groups},
             {"chooses", chooses}},
        options);
}
