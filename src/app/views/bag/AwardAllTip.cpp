/*
 * Lets the player pick how many stones to decompose and shows the yield beside the count. The
 * opener registered below builds the tip from the caller's data and wraps the caller's reply as
 * the callback. The step buttons go through change(), which bounds the count and redraws both
 * labels, and onConfirm() hands the count on.
 */
#include "app/views/bag/AwardAllTip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/views/bag/OneKeyChooseReward.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(AwardAllTip::kOpener, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto reply = args.reply;
        // The reply is captured by value because the callback runs at a later tap, when args may
        // be gone.
        return std::make_shared<AwardAllTip>(args.arg("data"), [reply](const Json& count) {
            if (reply) reply(count);
        });
    });
    return true;
}();

}  // namespace

AwardAllTip::AwardAllTip(const Json& data, Callback callback) : _callback(std::move(callback)) {
    const int64_t stone = JsonField::wholeOr(data, "sprID", 0);
    _held = std::max<int64_t>(0, JsonField::wholeOr(data, "num", 0));
    const std::optional<Json> row = g_clientDB ? g_clientDB->getBaseDataByID(stone).first : std::nullopt;
    // Without a row the yield per stone stays 0 and the gain shows as "x0".
    if (row) _perStone = JsonField::wholeOr(*row, "starCoin1", 0);
    if (!loadContent(kLayout)) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblCaption", texts::get(kTextHowMany));
    setText("btnConfirm", texts::get(kTextConfirm));
    if (row) setText("lblName", texts::name(row->value("name", Json())));
    if (auto holder = part("iconHolder"))
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setScale(100.f / 152.f);
            icon->setPosition(platform::Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(stone, c_Icon::ShowNoName);
                view->setCount(double(_held));
            }
        }
    for (const auto& step : OneKeyChooseReward::kCountSteps) onClick(step.button, [this, by = step.by] { change(by); });
    onClick("btnConfirm", [this] { onConfirm(); });
    onClick("btnClose", [this] { hide(); });
    showNumber();
}

AwardAllTip::~AwardAllTip() = default;

void AwardAllTip::change(int64_t by) {
    // A step past either end stops there: with 7 held, 5 plus 10 gives 7, and 5 minus 10 gives 1.
    // The inner max keeps the upper bound from falling below the lower one when none is held,
    // which std::clamp does not allow.
    _number = std::clamp<int64_t>(_number + by, 1, std::max<int64_t>(1, _held));
    showNumber();
}

void AwardAllTip::showNumber() {
    setText("lblCount", std::to_string(_number));
    setText("lblGain", "x" + std::to_string(gain()));
}

void AwardAllTip::onConfirm() {
    auto callback = _callback;
    const int64_t number = _number;
    hide();
    // With none held the count still reads 1, so the callback is left out and the tip just closes.
    if (callback && _held > 0) callback(Json(number));
}
