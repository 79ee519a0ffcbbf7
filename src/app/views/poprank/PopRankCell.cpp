/*
 * Turns one board record into the texts, pictures and visible parts of a ranking row. setData
 * stores type, record and handlers first, because the face and info helpers and the later taps
 * read the stored values. A list may fill the same cell again with another record, so optional
 * parts are switched off as explicitly as on. Taps are wired once in init and act on the record
 * held at that moment.
 */
#include "app/views/poprank/PopRankCell.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/PlaceMedal.h"
#include "config/Texts.h"
#include "managers/PetManager.h"
#include "managers/RankManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// A record's field as its line shows it: a text as it stands, a number as a count.
std::string valueText(const Json& record, const char* key) {
    // A missing field, or a value that is neither text nor number, ends as an empty string, which
    // infoLine turns into the "none" text.
    if (auto text = JsonField::textAt(record, key)) return *text;
    const Json* value = JsonField::find(record, key);
    if (value && value->is_number()) return lazy::intToString(JsonField::numberOr(record, key, 0), 1e18);
    return "";
}

}  // namespace

// The record starts as an empty object, so roleID can be asked before the first setData and gives
// 0.
PopRankCell::PopRankCell() : _record(std::make_unique<Json>(Json::object())) { setName("PopRankCell"); }
PopRankCell::~PopRankCell() = default;

void PopRankCell::init() {
    setAnchorPoint(platform::Vec2(0, 0));
    if (auto icon = part<platform::ui::Widget>("icon")) {
        icon->setPressedActionEnabled(true);
        icon->setZoomScale(1.1f);
    }
    // A row the list takes off and puts back answers again: its taps are wired for its life.
    auto wire = [this](const char* name, void (PopRankCell::*action)()) {
        auto widget = part<platform::ui::Widget>(name);
        if (!widget) return;
        widget->setTouchEnabled(true);
        widget->addClickEventListener(whileAliveForLife([this, action](platform::ui::Widget*) { (this->*action)(); }));
    };
    wire("icon", &PopRankCell::onPortrait);
    wire("Button_8", &PopRankCell::onPraise);
    wire("Button_21", &PopRankCell::onEdit);
    setText("Button_8", texts::get(kTextPraise));
    setText("Text_2", texts::get(kTextEdit));
}

int64_t PopRankCell::roleID() const { return JsonField::wholeOr(*_record, "ID", 0); }

std::string PopRankCell::infoLine(int label, const Json& record, const char* key) {
    const std::string shown = valueText(record, key);
    return texts::get(label) + kWideColon + (shown.empty() ? texts::get(kTextNone) : shown);
}

Json PopRankCell::playerOf(const Json& record) {
    Json player = record.is_object() ? record : Json::object();
    // beat points into player itself, so its number is read out before the erase. A heartbeat of
    // 90 becomes interval 90, an unreadable one becomes 0, and without a heartbeat no interval is
    // added.
    if (const Json* beat = JsonField::find(player, "heartbeat")) {
        player["interval"] = JsonField::whole(*beat).value_or(0);
        player.erase("heartbeat");
    }
    return player;
}

void PopRankCell::setData(int64_t type, const Json& record, Handlers handlers) {
    _type = type;
    *_record = record.is_object() ? record : Json::object();
    _handlers = std::move(handlers);
    // roleID reads _record, so this has to follow the copy above. Without a self model no row
    // counts as own.
    _own = g_selfModel && roleID() == g_selfModel->getRoleID();
    const Json& row = *_record;

    if (auto bg = part<platform::ui::ImageView>("Image_1")) bg->loadTexture(_own ? kOwnBackground : kBackground);
    const int64_t rank = JsonField::wholeOr(row, "rank", 0);
    show("Image_3", g_rankManager && g_rankManager->isLuckSeat(rank));
    // The place number is shown exactly when PlaceMedal::show reports no badge, so a row has one
    // or the other.
    show("Text_9", !PlaceMedal::show(part<platform::ui::ImageView>("Image_34"), rank));
    setText("Text_9", std::to_string(rank));
    setText("name", JsonField::textOr(row, "name", ""));
    showFace();
    const int64_t vip = JsonField::wholeOr(row, "vip", 0);
    show("vip", vip > 0);
    setText("Text_47", std::to_string(vip));
    showInfo();

    const Json* notice = JsonField::find(row, "notice");
    // The field's presence alone opens the slogan: a notice that is empty or not a string still
    // shows, with the kTextEmptyNotice text.
    show("Image_78", notice != nullptr);
    if (notice) {
        const std::string text = notice->is_string() ? notice->get<std::string>() : "";
        setText("Text_66", text.empty() ? texts::get(kTextEmptyNotice) : text);
    }

    const bool popularity = type == RankManager::kPopularityBoard;
    show("Panel_5", !popularity);
    show("Panel_1", popularity);
    if (popularity) {
        setText("Text_1", std::to_string(JsonField::wholeOr(row, "praise", 0)));
        show("Text_2", _own);
        show("Button_21", _own);
        // The ranked value and the praise parts keep their former state here; filling the cell for
        // another board sets them again.
        return;
    }
    if (type == 1) {
        setText("Text_64", texts::get(kTextPower));
        setText("Text_65", lazy::intToString(JsonField::numberOr(row, "power", 0)));
    } else {
        setText("Text_64", texts::get(kTextLevelBoard) + ":");
        setText("Text_65", std::to_string(JsonField::wholeOr(row, "lvl", 0)));
    }
    // Without a rank manager the row counts as not praised and keeps its praise button.
    const bool praised = g_rankManager && g_rankManager->hasPraise(roleID());
    show("Button_8", !praised);
    show("Image_2", praised);
}

void PopRankCell::showFace() {
    auto head = part<platform::ui::ImageView>("Image_10");
    if (!head) return;
    const int64_t face = RankManager::boardFace(_record->value("face", Json()));
    std::string art;
    if (g_petManager)
        if (auto pet = g_petManager->getPetItem(UIHelper::getFacePetID(face)))
            if (auto code = JsonField::textAt(*pet, "code1")) art = UIHelper::getIconResByCode(*code, 2).value_or("");
    // An empty path is not loaded, and a picture that fails to load hides the head, so a reused
    // cell does not go on showing the former player's face.
    head->setVisible(!art.empty() && head->loadTexture(art));
}

void PopRankCell::showInfo() {
    const Json& row = *_record;
    std::string first, second;
    // The two lines leave out what the board ranks by: board 1 ranks power and lists level and
    // guild, board 2 ranks level and lists power and guild.
    switch (_type) {
        case 1:
            first = infoLine(kTextLevel, row, "lvl");
            second = infoLine(kTextGuild, row, "alliance_name");
            break;
        case 2:
            first = infoLine(kTextFightPower, row, "power");
            second = infoLine(kTextGuild, row, "alliance_name");
            break;
        default:
            first = infoLine(kTextLevel, row, "lvl");
            second = infoLine(kTextFightPower, row, "power");
    }
    setText("Text_49", first);
    setText("Text_49_51", second);
}

void PopRankCell::onPortrait() {
    if (!g_tipManager) return;
    if (_own) {
        g_tipManager->flyMsg(texts::get(kTextSelf));
        return;
    }
    g_tipManager->showPlayerInfo(playerOf(*_record));
}

void PopRankCell::onPraise() {
    // An unset handler is skipped, since calling an empty std::function throws.
    if (_handlers.praise) _handlers.praise(roleID());
}

void PopRankCell::onEdit() {
    if (_handlers.editNotice) _handlers.editNotice();
}
