#include "app/views/guild/GuildScoreCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/guild/GuildPress.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

GuildScoreCell::GuildScoreCell(int64_t rank, const Json& entry) : _entry(std::make_unique<Json>(entry)), _rank(rank) {
    setName("GuildScoreCell");
}

void GuildScoreCell::init() {
    if (!hasLayout()) return;
    const Json& entry = *_entry;
    const int64_t rank = _rank;
    auto set = [this](const char* name, const std::string& value) {
        setText(name, value);
    };
    const auto id = JsonField::whole(entry.value("ID", Json()));
    _own = id && g_selfModel && *id == g_selfModel->getRoleID();
    set("lblName", JsonField::textOr(entry, "name", ""));
    set("lblServer", texts::get(kTextAttacks) + " " + JsonField::shownTextAt(entry, "hitNum"));
    set("lblScore", texts::get(kTextDamage) + " " + JsonField::shownTextAt(entry, "hitDamage"));
    // `vip` may come as a number or as its text: "0" is no VIP.
    if (auto vip = part("imgVip")) vip->setVisible(JsonField::wholeOr(entry, "vip", 0) != 0);
    auto medal = part<platform::ui::ImageView>("imgMedal");
    const bool medalled = rank >= 1 && rank <= 3;
    if (medal) {
        medal->setVisible(medalled);
        if (medalled) medal->loadTexture(kMedals[rank - 1]);
    }
    show("lblRank", !medalled);
    set("lblRank", std::to_string(rank));

    auto head = part("headPanel");
    if (head && g_uiHelper) {
        const Json face = entry.value("face", Json());
        std::string code = g_uiHelper->getFaceResByID(face);
        if (JsonField::whole(face).value_or(0) < UIHelper::kFirstPetFaceID)
            code = g_uiHelper->setPlayerHead(code).value_or(std::string());
        if (auto res = code.empty() ? std::nullopt : UIHelper::getIconResByCode(code, 2)) {
            auto picture = platform::ui::ImageView::create(*res);
            picture->setContentSize(head->getContentSize());
            picture->setAnchorPoint(platform::Vec2(0, 0));
            head->addChild(picture);
        }
    }
    GuildPress::attach(head, kHeadGrow, whileAliveForLife([this] { onHeadTap(); }), kDragLimit, true);
}

void GuildScoreCell::onHeadTap() {
    if (!g_tipManager) return;
    if (_own) {
        g_tipManager->flyMsg(texts::get(kTextSelf));
        return;
    }
    g_tipManager->showPlayerInfo(*_entry);
}
