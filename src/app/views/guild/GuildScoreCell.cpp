/*
 * Builds one ranking line from the entry held by the base cell, in init() rather than the
 * constructor, and leaves everything out when the layout is not there. The same entry later feeds
 * the player card opened by a head tap.
 */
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

using platform::Json;
using platform::JsonField;

GuildScoreCell::GuildScoreCell(int64_t rank, const Json& entry) : ScoreBoardCell(entry), _rank(rank) {
    setName("GuildScoreCell");
}

void GuildScoreCell::init() {
    if (!hasLayout()) return;
    const Json& entry = *_entry;
    showEntry(_rank);
    setText("lblServer", texts::get(kTextAttacks) + " " + JsonField::shownTextAt(entry, "hitNum"));
    setText("lblScore", texts::get(kTextDamage) + " " + JsonField::shownTextAt(entry, "hitDamage"));

    auto head = part("headPanel");
    if (head && g_uiHelper) {
        const Json face = entry.value("face", Json());
        std::string code = g_uiHelper->getFaceResByID(face);
        // Faces below the first pet ID pass through setPlayerHead as well, and one that is not a
        // whole number counts as 0 and takes this path too. If it gives no code, the text is
        // emptied and no picture is added.
        if (JsonField::whole(face).value_or(0) < UIHelper::kFirstPetFaceID)
            code = g_uiHelper->setPlayerHead(code).value_or(std::string());
        if (auto res = code.empty() ? std::nullopt : UIHelper::getIconResByCode(code, 2)) {
            auto picture = platform::ui::ImageView::create(*res);
            // Anchored at its lower left corner and sized to the panel, the picture covers the
            // panel exactly.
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
