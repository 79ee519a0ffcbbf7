/*
 * Shows the box as it stood when the dialog was built and hands the claim back to its opener. The
 * constructor reads the progress once and fills the icon, the rich line and the button from it;
 * later changes do not reach an open dialog. Both ways out, the take button and any other touch,
 * go through _closing, so whichever comes first is the one that counts.
 */
#include "app/views/activity/GoldMineTip.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_ClickContinue.h"
#include "app/common/c_Icon.h"
#include "app/components/RichLabel.h"
#include "app/views/activity/GoldMine.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    // The callback travels in the reply field of the opener's arguments, and no other argument is
    // used.
    TipManager::setOpener(GoldMineTip::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<GoldMineTip>(args.reply);
    });
    return true;
}();

}  // namespace

GoldMineTip::GoldMineTip(std::function<void(const Json&)> callback) : _callback(std::move(callback)) {
    setName(NAME);
    // Static, because progress is a reference to it when there is no manager; the dialog then
    // shows 0 gold and a box that is not ready.
    static const Json none = Json::object();
    const Json& progress = g_activityManager ? g_activityManager->getGoldMineDB() : none;
    const int64_t gold = JsonField::wholeOr(progress, "digAccu", 0);
    const int64_t round = JsonField::wholeOr(progress, "digRound", 0);
    if (!loadContent(kLayout)) return;
    if (auto blink = part("continue")) {
        c_Base::createNodeFromNode_ccs(blink, "c_ClickContinue");
        if (auto* view = c_Base::viewOf<c_ClickContinue>(blink.get())) view->fadeEver();
    }
    setText("lblTitle", texts::get(kTextTitle));
    if (auto place = part("ProjectNode")) {
        c_Base::createNodeFromNode_ccs(place, "c_Icon");
        if (auto* icon = c_Base::viewOf<c_Icon>(place.get())) {
            icon->setItemId(ITEM_GOLD, 2);
            icon->setCount(static_cast<double>(gold));
        }
    }
    if (auto text = part<platform::ui::Text>("Text_1")) {
        // The layout's text serves only as a place marker: it is emptied, and the rich label takes
        // its position under the same parent.
        text->setString("");
        RichLabel::Params params;
        params.fontSize = kRichFontSize;
        params.outline = false;
        params.dimensions = platform::Size(kRichWidth, kRichHeight);
        _state = RichLabel::create(params);
        _state->setName("richState");
        _state->setPosition(text->getPosition());
        if (auto parent = text->getParent()) parent->addChild(_state);
        // The second number is the digs still wanting: at round 4 it is 6 - 4 = 2, at round 6 it
        // is 0.
        _state->setLabelString(texts::get(kTextState, gold, GoldMine::kBoxRounds - round));
    }
    setText("lblDesc", texts::get(kTextDesc));
    if (auto draw = part<platform::ui::Button>("btnDraw")) {
        draw->setTitleText(texts::get(kTextDraw));
        // Tests equality, as the page's box-ready title does, so both agree on when the box is
        // ready.
        const bool ready = round == GoldMine::kBoxRounds;
        draw->setEnabled(ready);
        draw->setBright(ready);
        draw->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onDrawClicked(); }));
    }
}

GoldMineTip::~GoldMineTip() = default;

// The first tap wins: with _closing set, a second tap cannot run the callback again, nor can a
// touch that ends later hide the dialog twice. The callback runs before hide, while the dialog
// still stands, and may be empty.
void GoldMineTip::onDrawClicked() {
    if (_closing) return;
    _closing = true;
    if (_callback) _callback(Json());
    hide();
}

bool GoldMineTip::onTouch_(TouchType type) {
    if (type == TouchType::ENDED && !_closing) {
        _closing = true;
        hide();
    }
    // True is returned for the start of a touch alone, even when the dialog is already closing.
    return type == TouchType::BEGAN;
}
