/*
 * Attaches a head view to a layout node and fills it from a player record, skipping parts the
 * layout lacks. bindHead gives the view for a node, setData writes a record into it and can be
 * called again for another player, and setDelegate decides whether the head takes taps. init
 * installs the tap listener but leaves touch off, so setDelegate has only to store the handler and
 * switch touch on. headImageOf and showSeen use no view state and work without a bound head.
 */
#include "app/common/c_friendIcon.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/PetManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

void c_friendIcon::init() {
    if (auto title = part<platform::ui::Text>("lblFightTitle")) title->setString(texts::get(kTextFightTitle));
    if (auto title = part<platform::ui::Text>("lblCorpsTitle")) title->setString(texts::get(kTextCorpsTitle));
    if (auto bg = part<platform::ui::Widget>("btnBg")) {
        bg->setTouchEnabled(false);
        bg->setSwallowTouches(false);
        lazy::scaleBtn(bg, kPressedScale);
        // The handler is looked up at tap time, so a later setDelegate replaces it without adding
        // a second listener.
        bg->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            if (_onIconClicked) _onIconClicked();
        }));
    }
}

std::string c_friendIcon::headImageOf(int64_t face) {
    int64_t pet = UIHelper::getFacePetID(face);
    // Pet 0 means the face names no pet, so face 1 stands in. If no pet row or code is found after
    // that, the result is empty and setData leaves the picture as it was.
    if (pet == 0) pet = UIHelper::getFacePetID(1);
    const auto row = g_petManager ? g_petManager->getPetItem(pet) : std::nullopt;
    const std::string code = row ? JsonField::textOr(*row, "code1", "") : std::string();
    return code.empty() ? std::string() : UIHelper::getIconResByCode(code, 2).value_or("");
}

void c_friendIcon::setData(const Json& record) {
    // A face that is no number shows face 1.
    const int64_t face = JsonField::wholeAt(record, "face").value_or(1);
    if (auto icon = part<platform::ui::ImageView>("icon")) {
        const std::string image = headImageOf(face);
        if (!image.empty()) icon->loadTexture(image);
    }
    auto name = part<platform::ui::Text>("lblName");
    if (name) name->setString(JsonField::shownTextAt(record, "name"));
    if (auto level = part<platform::ui::Text>("lblLevel")) {
        level->setString("Lv." + std::to_string(JsonField::wholeOr(record, "lvl", 0)));
        // Needs the name's text set first, since its new width counts: a name at x 100 and 80 wide
        // puts the level at 100 + 80 + 20 = 200.
        if (name) level->setPositionX(name->getPositionX() + name->getContentSize().width + kLevelGap);
    }
    if (auto fight = part<platform::ui::Text>("lblFight")) {
        fight->setString(lazy::intToString(JsonField::numberOr(record, "power", 0)));
    }
    if (auto guild = part<platform::ui::Text>("lblCorpsName")) {
        const std::string text = JsonField::shownTextAt(record, "alliance_name");
        guild->setString(text.empty() ? texts::get(kTextNoGuild) : text);
    }
    if (auto title = part<platform::Sprite>("Sprite_1")) {
        const int64_t id = JsonField::wholeOr(record, "title", 0);
        // Id 0, a missing manager, an unknown id and a row without a code all end in an empty
        // code, which hides the sprite. A head reused for another player thus drops the previous
        // title.
        const auto row = id != 0 && g_titleManager ? g_titleManager->getTitleInfoById(id) : std::nullopt;
        const std::string code = row ? JsonField::textOr(*row, "code", "") : std::string();
        title->setVisible(!code.empty());
        if (!code.empty()) title->setTexture(kTitleFolder + code + ".png");
    }
}

c_friendIcon* c_friendIcon::bindHead(const std::shared_ptr<platform::Node>& projectNode) {
    if (!projectNode) return nullptr;
    // A node that is already bound keeps its view, and with it the handler set earlier.
    if (auto* bound = viewOf<c_friendIcon>(projectNode.get())) return bound;
    createNodeFromNode_ccs(projectNode, NAME);
    return viewOf<c_friendIcon>(projectNode.get());
}

void c_friendIcon::showSeen(const std::shared_ptr<platform::ui::Text>& online,
                            const std::shared_ptr<platform::ui::Text>& offline, const Json& record) {
    // A record without `interval` counts as 0, which shows the player as online.
    const double interval = JsonField::numberOr(record, "interval", 0);
    const bool away = lazy::isPlayerOffline(interval);
    if (online) online->setVisible(!away);
    if (offline) {
        offline->setVisible(away);
        if (away) offline->setString(lazy::getOfflineFormatString(interval).value_or(""));
    }
}

void c_friendIcon::setDelegate(Handler onIconClicked) {
    _onIconClicked = std::move(onIconClicked);
    // An empty handler switches touch off again. The test reads the member because the argument
    // has been moved from.
    if (auto bg = part<platform::ui::Widget>("btnBg")) bg->setTouchEnabled(_onIconClicked != nullptr);
}
