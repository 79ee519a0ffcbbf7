/*
 * Shows one reach reward and passes its claim on to the owner of the list. init sets the fixed
 * texts and the button's listener once, while setData stores the id, status and callback that the
 * listener reads at the moment of the click. The cell sends no request itself; the owner calls
 * onClaimed when the reply is in.
 */
#include "app/views/league/LeagueRewCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kIconSize = 100;

// A missing node, or one that is not a Text, is passed over.
void setText(const platform::NodePtr& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

void showNode(const platform::NodePtr& node, bool shown) {
    if (node) node->setVisible(shown);
}

// Accepts a list or a plain number: [501, 502] and 501 both give 501. A missing field gives 0.
int64_t entry(const Json& row, const char* name) {
    const Json* list = JsonField::find(row, name);
    if (list && list->is_array() && !list->empty()) return JsonField::whole((*list)[0]).value_or(0);
    return list ? JsonField::whole(*list).value_or(0) : 0;
}

}  // namespace

void LeagueRewCell::init() {
    setText(getUI("lblReward"), texts::get(kTextReward));
    setText(getUI("lblWinsCap"), texts::get(kTextWins));
    if (auto button = part<platform::ui::Button>("btnClaim")) {
        button->setTitleText(texts::get(kTextClaim));
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            // The status check keeps a click from claiming an unreached or already claimed reward,
            // and the test of `_claim` covers a click before setData, when calling the empty
            // function would throw.
            if (_claim && _status == 1) _claim(_id);
        }));
    }
}

void LeagueRewCell::setData(const Json& row, int status, int64_t wins, std::function<void(int64_t)> claim) {
    _claim = std::move(claim);
    _status = status;
    _id = JsonField::wholeOr(row, "id", 0);
    const int64_t need = JsonField::wholeOr(row, "needWinCount", 0);
    const int64_t objID = entry(row, "objID");
    const int64_t count = entry(row, "objNum");
    setText(getUI("lblTitle"), texts::get(kTextTitle, need));
    // The wins are not capped at the need: 7 wins for a reward at 5 show as "7/5".
    setText(getUI("lblProgress"), std::to_string(wins) + "/" + std::to_string(need));
    const auto item = g_clientDB ? g_clientDB->getBaseDataByID(objID).first : std::nullopt;
    // An item without a config row leaves the name empty, and the " X" and the count still show.
    setText(getUI("lblItem"), (item ? texts::name(item->value("name", Json())) : std::string()) + " X" +
                                  lazy::intToString(double(count)));
    if (auto holder = getUI("iconHolder"))
        if (auto* view = c_Icon::fillHolder(*holder, objID, kIconSize)) view->setCount(double(count));
    // The three tests exclude each other, so for a status of 0, -1 or 1 exactly one of these nodes
    // is visible.
    showNode(getUI("imgUnreached"), status == 0);
    showNode(getUI("imgClaimed"), status == -1);
    showNode(getUI("btnClaim"), status == 1);
}

// Setting the status to -1 also closes the click guard in init. The claimed mark is hidden as well
// and shows again with a later setData of status -1.
void LeagueRewCell::onClaimed() {
    _status = -1;
    showNode(getUI("btnClaim"), false);
    showNode(getUI("imgUnreached"), false);
    showNode(getUI("imgClaimed"), false);
}
