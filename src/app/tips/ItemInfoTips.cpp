/*
 * Fills an information dialog for one type ID, all of it in the constructor. The client type picks
 * the table or manager that supplies name, description, picture and quality, and one shared block
 * then writes these into the layout, so the cases only collect values. knowsKind() tests for the
 * same four kinds as the switch, and a new kind has to be added to both.
 */
#include "app/tips/ItemInfoTips.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {



}  // namespace

// Tells beforehand whether the constructor would fill the dialog, since for any other kind it
// returns with the layout loaded but its fields untouched.
bool ItemInfoTips::knowsKind(int64_t typeID) {
    const int64_t kind = UIHelper::getClientTypeByTypeID(typeID);
    return kind == T_PET || kind == T_ITEM || kind == kPrizeKind || kind == T_MACHA;
}

ItemInfoTips::ItemInfoTips(int64_t typeID) {
    auto root = loadContent(kLayout);
    // The client tables are needed by most cases and by the title below, which uses g_clientDB
    // without a further check.
    if (!root || !g_clientDB) return;
    std::string name, description, picture;
    float pictureScale = 1;
    // Stays null when no row is found or the row has no quality, and fromJson() gets that null.
    Json quality;
    std::string count;
    switch (UIHelper::getClientTypeByTypeID(typeID)) {
        case T_PET:
            if (auto row = g_clientDB->getBaseVoById("pet", typeID)) {
                name = JsonField::textOr(*row, "name", "");
                description = JsonField::textOr(*row, "instruction", "");
                picture = UIHelper::getIconResByCode(JsonField::textOr(*row, "code1", ""), 2).value_or("");
                quality = row->value("quality", Json());
            }
            break;
        case T_ITEM: {
            // The player's own item is preferred because it has a count. If none is held, an item
            // created from the type ID supplies the base row only, and the count stays empty.
            auto held = g_itemManager ? g_itemManager->getMyItemByTypeID(typeID) : nullptr;
            auto item = held ? held : (g_itemManager ? g_itemManager->createItemByTypeID(typeID) : nullptr);
            if (const Json* row = item ? item->getBase() : nullptr) {
                name = JsonField::textOr(*row, "name", "");
                description = JsonField::textOr(*row, "instruction", "");
                picture = UIHelper::getIconResByCode(JsonField::textOr(*row, "code", ""), 2).value_or("");
                quality = row->value("quality", Json());
            }
            if (held) count = "x" + std::to_string(held->getCount());
            break;
        }
        case kPrizeKind:
            if (auto row = g_clientDB->getBaseVoById("esse", typeID)) {
                name = JsonField::textOr(*row, "name", "");
                description = JsonField::textOr(*row, "instruction", "");
                picture = "ui/activity/" + JsonField::textOr(*row, "logo", "") + ".png";
                pictureScale = 0.6f;
            }
            // Set outside the row check, so the frame and name colour are the same even when the
            // table has no such prize.
            quality = 2;  // prizes always wear the orange
            break;
        case T_MACHA:
            if (auto row = g_clientDB->getBaseVoById("mecha", typeID)) {
                name = JsonField::textOr(*row, "name", "");
                description = JsonField::textOr(*row, "instruction", "");
                picture = UIHelper::getIconResByCode(JsonField::textOr(*row, "icon", ""), 2).value_or("");
                quality = row->value("quality", Json());
            }
            break;
        default:
            return;
    }
    // One quality drives the icon frame, the plate behind it and the colour of the name, which
    // keeps the three in step.
    const auto q = UIHelper::Quality::fromJson(quality);
    if (auto title = part<platform::ui::Text>("lblTitle")) {
        title->setString(g_clientDB->getTextByID(105079));
        title->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto icon = part<platform::ui::ImageView>("icon")) {
        icon->loadTexture(picture);
        icon->setScale(pictureScale);
    }
    if (auto frame = part<platform::ui::ImageView>("iconFrame")) frame->loadTexture(UIHelper::getIconBgResByQuality(q));
    if (auto plate = part<platform::ui::ImageView>("public_500")) plate->loadTexture(UIHelper::getIconBottomRes(q));
    if (auto l = part<platform::ui::Text>("lblName")) {
        l->setString(name);
        l->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(q), 255));
        l->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto l = part<platform::ui::Text>("lblDescription")) {
        l->setTextAreaSize(platform::Size(370, 115));
        l->setString(description);
    }
    if (auto l = part<platform::ui::Text>("lblNum")) {
        // Written even when empty, so that text standing in the layout does not show as a count.
        // Three held items give "x3".
        l->setString(count);
        l->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto mark = part("ProjectNode_1"))
        if (auto bg = mark->findByName("bg")) lazy::fadeEver(bg);
}

// Only the beginning of a touch is answered with true. The end closes the dialog and returns
// false.
bool ItemInfoTips::onTouch_(TouchType type) {
    if (type == TouchType::ENDED) hide();
    return type == TouchType::BEGAN;
}
