#include "app/views/corsair/CorsairBossRankCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<CorsairBossRankCell> CorsairBossRankCell::create(const Json& entry, int64_t place, int type) {
    auto cell = std::make_shared<CorsairBossRankCell>();
    cell->init(entry, place, type);
    return cell;
}

CorsairBossRankCell::CorsairBossRankCell() : _entry(std::make_unique<Json>(Json::object())) {
    setName("CorsairBossRankCell");
}
CorsairBossRankCell::~CorsairBossRankCell() = default;

std::shared_ptr<platform::Node> CorsairBossRankCell::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void CorsairBossRankCell::init(const Json& entry, int64_t place, int type) {
    if (entry.is_object()) *_entry = entry;
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
    auto set = [this](const char* name, const std::string& value) {
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(name))) label->setString(value);
    };
    const bool medal = place >= 1 && place <= 3;
    if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgMedal"))) {
        image->setVisible(medal);
        if (medal) image->loadTexture(kMedals[place - 1]);
    }
    if (auto label = part("lblPlace")) label->setVisible(!medal);
    set("lblPlace", std::to_string(place));

    const int64_t vip = JsonField::wholeOr(*_entry, "vip", 0);
    if (auto mark = part("imgVip")) mark->setVisible(vip != 0);
    set("lblName", JsonField::textOr(*_entry, "name", ""));
    set("lblPower", texts::get(kTextPower) + "：" + lazy::intToString(JsonField::numberOr(*_entry, "power", 0)));
    // The score of the board: `honor`, else `damage`.
    const Json* score = JsonField::find(*_entry, "honor");
    if (!score) score = JsonField::find(*_entry, "damage");
    const double value = score ? JsonField::number(*score).value_or(0) : 0;
    set("lblScore", texts::get(type == 2 ? kTextDamage : kTextHonor) + "：" + lazy::intToString(value));
    const std::string guild = JsonField::textOr(*_entry, "alliance_name", "");
    set("lblGuild", guild.empty() ? texts::get(kTextNoGuild) : "[" + guild + "]");

    const Json* roleID = JsonField::find(*_entry, "roleID");
    _self = g_selfModel && roleID && JsonField::whole(*roleID) == g_selfModel->getRoleID();
    if (auto bg = part("imgSelf")) bg->setVisible(_self);

    if (auto holder = part("faceHolder"))
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setName("face");
            icon->setScale(kHeadSize / 152.f);
            // The icon stands around its origin.
            icon->setPosition(platform::Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(UIHelper::getFacePetID(JsonField::wholeOr(*_entry, "face", 1)), c_Icon::ShowNoName);
                view->enableIconClick(whileAliveForLife([this](const std::shared_ptr<BaseData>&) { onFace(); }));
            }
        }
}

Json CorsairBossRankCell::playerOf(const Json& entry) {
    Json player = entry.is_object() ? entry : Json::object();
    if (auto heartbeat = player.find("heartbeat"); heartbeat != player.end()) {
        // A heartbeat the server wrote as text counts as its number.
        const Json& beat = *heartbeat;
        const auto number =
            beat.is_string() ? JsonField::numberFromText(beat.get<std::string>()) : JsonField::number(beat);
        const double seconds = number.value_or(0);
        if (seconds > -1e15 && seconds < 1e15 && seconds == static_cast<double>(static_cast<int64_t>(seconds)))
            player["interval"] = static_cast<int64_t>(seconds);
        else
            player["interval"] = seconds;
        player.erase("heartbeat");
    }
    if (auto role = player.find("roleID"); role != player.end()) {
        player["ID"] = *role;
        player.erase("roleID");
    }
    return player;
}

void CorsairBossRankCell::onFace() {
    if (!g_tipManager) return;
    if (_self) {
        g_tipManager->flyMsg(texts::get(kTextSelf));
        return;
    }
    g_tipManager->showPlayerInfo(playerOf(*_entry));
}
