/*
 * Fills one row of a rank board. setData() keeps the entry and works out whether it is the
 * player's own; that result picks the background and later decides in onHead() what a tap on the
 * face does. It can be called again on the same cell, as each part is set anew.
 */
#include "app/views/league/LeagueRankCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kHeadSize = 90;

// Does nothing for a null node or one that is not a text, so a layout may lack any label.
void setText(const platform::NodePtr& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

}  // namespace

LeagueRankCell::LeagueRankCell() : _entry(std::make_unique<Json>(Json::object())) {}
LeagueRankCell::~LeagueRankCell() = default;

void LeagueRankCell::init() {
    setText(getUI("lblPowerCap"), texts::get(kTextPower) + ":");
    setText(getUI("lblWinsCap"), texts::get(kTextWins));
}

// An entry that is not an object is replaced by an empty one, because Json's value() throws on
// other types; the row then shows defaults.
void LeagueRankCell::setData(const Json& entry, int place) {
    *_entry = entry.is_object() ? entry : Json::object();
    const bool medal = place >= 1 && place <= 3;
    if (auto image = part<platform::ui::ImageView>("imgMedal")) {
        image->setVisible(medal);
        // The picture number follows the place: 1 loads public_211.png, 3 loads public_213.png.
        // From place 4 on the number label is shown in its stead.
        if (medal) image->loadTexture("ui/public/public_" + std::to_string(210 + place) + ".png");
    }
    if (auto number = getUI("lblPlace")) number->setVisible(!medal);
    setText(getUI("lblPlace"), std::to_string(place));
    setText(getUI("lblName"), JsonField::textOr(*_entry, "name", ""));
    setText(getUI("lblPower"), lazy::intToString(JsonField::numberOr(*_entry, "power", 0)));
    setText(getUI("lblScore"), lazy::intToString(JsonField::numberOr(*_entry, "Score", 0)));
    setText(getUI("lblServer"), LeagueManager::getServerNameById(_entry->value("server", Json())));
    setText(getUI("lblWins"), std::to_string(JsonField::wholeOr(*_entry, "winNum", 0)));
    if (auto vip = getUI("imgVip")) vip->setVisible(JsonField::wholeOr(*_entry, "vip", 0) > 0);
    _self = g_selfModel && JsonField::wholeAt(*_entry, "roleID") == g_selfModel->getRoleID();
    if (auto bg = part<platform::ui::ImageView>("imgBg"))
        bg->loadTexture(_self ? kOwnBackground : kOtherBackground);
    if (auto holder = getUI("faceHolder")) {
        // Removes the face of an earlier entry, which would otherwise stay under the new one.
        holder->removeAllChildren();
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setScale(kHeadSize / 152.f);
            icon->setPosition(platform::Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(UIHelper::getFacePetID(JsonField::wholeOr(*_entry, "face", 1)), c_Icon::ShowNoName);
                view->enableIconClick(whileAlive([this](const std::shared_ptr<BaseData>&) { onHead(); }));
            }
        }
    }
}

// The player's own row answers with a message; for others the role id kept by setData() is used to
// ask for the details.
void LeagueRankCell::onHead() {
    if (_self) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextSelf));
        return;
    }
    if (g_tipManager) g_tipManager->askOpponentInfo(_entry->value("roleID", Json()), kOpponentZ, &scope());
}
