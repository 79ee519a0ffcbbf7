/*
 * Decides the state of a check-in day in init() and dresses the cell for it, with either the
 * glowing claim button or a coloured state label. A press goes to onClaim(), which sends the claim
 * and leaves `_state` as it is. The callback dispatches the event before it calls the page's
 * function.
 */
#include "app/views/activity/ActivityCell1.h"

#include <nlohmann/json.hpp>

#include "app/views/activity/ActivityPage.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureAnimation.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

ActivityCell1::ActivityCell1(Json row) : ActivityListCell(std::move(row)) {
    setName("ActivityCell1");
    setContentSize({kWidth, kHeight});
}

void ActivityCell1::init() {
    const int64_t p = JsonField::wholeOr(_row, "p", 0);
    const int64_t c = JsonField::wholeOr(_row, "c", 0);
    const bool today = JsonField::wholeOr(_row, "today", 0) == 1;
    // Example with `c` at 3: days 1 to 3 are taken and day 5 is not yet open. Day 4 is claimable,
    // unless `today` is 1, in which case it has to wait too.
    _state = p <= c ? State::Taken : (p == c + 1 && !today ? State::Claimable : State::NotYet);

    setText("lblDay", texts::get(kTextDay, p));
    setText("btnSign", texts::get(kTextClaim));
    setText("btnRecharge", texts::get(kTextTopUp));
    button("btnSign", [this] { onClaim(); });
    button("btnRecharge", [] { ActivityPage::openCharge(); });
    show("btnRecharge", false);
    show("btnSign", _state == State::Claimable);
    show("lblState", _state != State::Claimable);
    if (_state != State::Claimable) {
        setText("lblState", texts::get(_state == State::Taken ? kTextTaken : kTextNotYet));
        if (auto label = part<platform::ui::Text>("lblState")) {
            const platform::Color3B color = _state == State::Taken ? kTakenColor : kNotYetColor;
            label->setTextColor({color.r, color.g, color.b, 255});
        }
    } else if (auto sign = part("btnSign")) {
        const std::string file = std::string("animation/scene/") + kGlow + "/" + kGlow + ".json";
        // The animation file is registered first, since create() is given only the armature's
        // name.
        platform::ArmatureDataManager::getInstance().addArmatureFileInfo(file);
        if (auto glow = platform::Armature::create(kGlow)) {
            glow->setName("glow");
            // Centres the glow on the button, in the button's own coordinates, because it is added
            // as its child.
            glow->setPosition({sign->getContentSize().width / 2, sign->getContentSize().height / 2});
            glow->getAnimation().play("play", -1, 1);
            sign->addChild(glow);
        }
    }
    fillStrip();
}

void ActivityCell1::onClaim() {
    claim("checkNormal", Json{{"actID", actID()}}, [this](const Json&) {
        dispatchEvent();
        // Called last, and skipped when no function was set.
        if (_func) _func();
    });
}
