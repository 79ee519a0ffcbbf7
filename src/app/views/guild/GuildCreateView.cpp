/*
 * Builds the guild creation dialog in its constructor and carries the creation through in steps.
 * onCreate checks the name and asks for the cost, the confirmation sends the request, and the
 * reply runs onCreated. Each step starts only from the one before, so a refused name or an
 * unconfirmed cost ends the chain with nothing sent. The price read while building is the one
 * shown, asked for and passed to the confirmation.
 */
#include "app/views/guild/GuildCreateView.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_GuildIcon.h"
#include "app/utility/lazy.h"
#include "app/views/TipClass.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

using platform::Json;

namespace {

// Registers the dialog under its name at program start, so that it can be opened by that name.
const bool registered = TipClass::add<GuildCreateView>(GuildCreateView::NAME);

const platform::Color4B kOutline(0, 0, 0, 255);

std::string iconName(int i) { return "guildIcon" + std::to_string(i); }
std::string checkName(int i) { return "imgCheck" + std::to_string(i); }

}  // namespace

GuildCreateView::GuildCreateView() {
    auto root = loadContent(kLayout);
    // Without the layout the name box stays null and the price 0, so onCreate has to cope with a
    // missing box.
    if (!root) return;
    setText("lblTitle", texts::get(kTextTitle));
    if (auto title = part<platform::ui::Text>("lblTitle")) title->enableOutline(kOutline, 2);
    setText("lblNameCap", texts::get(kTextNameCap));
    setText("lblSymbolCap", texts::get(kTextSymbolCap));
    setText("lblPriceCap", texts::get(kTextPriceCap));
    // A missing control value gives a price of 0, and a fraction would be cut off.
    if (g_clientDB) _price = static_cast<int64_t>(g_clientDB->getCtrlNumber("guild_create_price_diamond").value_or(0));
    setText("lblPrice", std::to_string(_price));

    for (int i = 1; i <= kSymbols; ++i) {
        auto holder = part(iconName(i).c_str());
        if (!holder) continue;
        auto emblem = c_Base::createNode_ccs("c_GuildIcon");
        if (!emblem) continue;
        emblem->setName("emblem");
        holder->addChild(emblem);
        if (auto* icon = c_Base::viewOf<c_GuildIcon>(emblem.get())) {
            icon->setData(Json{{"frame", 1}, {"symbol", i}});
            // The number is captured by value, so each preview keeps its own symbol after the loop
            // has moved on.
            icon->enableIconClick(whileAlive([this, i](c_GuildIcon&) { chooseSymbol(i); }));
        }
    }
    // This comes after the previews and brings the check marks in line with the default symbol,
    // whatever the layout had visible.
    chooseSymbol(1);

    if (auto holder = part("nameBox")) {
        _nameBox = platform::ui::EditBox::create(platform::Size(340, 50));
        _nameBox->setName("editName");
        _nameBox->setFontSize(20);
        _nameBox->setPlaceHolder(texts::get(kTextPlaceholder));
        _nameBox->setReturnType(platform::ui::EditBox::KeyboardReturnType::SEND);
        // With the anchor in its middle, half the holder's size centres the box: a holder of 400
        // by 60 puts it at 200, 30.
        _nameBox->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        const platform::Size size = holder->getContentSize();
        _nameBox->setPosition(platform::Vec2(size.width / 2, size.height / 2));
        holder->addChild(_nameBox);
    }
    const struct {
        const char* name;
        // A text of 0 means the button gets no title, as with btnClose.
        int text;
        bool create;
    } buttons[] = {{"btnCancel", kTextCancel, false}, {"btnClose", 0, false}, {"btnCreate", kTextCreate, true}};
    for (const auto& b : buttons)
        if (auto button = part<platform::ui::Button>(b.name)) {
            if (b.text) button->setTitleText(texts::get(b.text));
            // The table is local to the constructor and gone by the time of a click, so the flag
            // is copied for the listener rather than read through b.
            const bool create = b.create;
            button->addClickEventListener(whileAlive([this, create](platform::ui::Widget*) {
                if (create) onCreate();
                else hide();
            }));
        }
}

GuildCreateView::~GuildCreateView() = default;

// A number outside 1 to 3 is ignored and the earlier choice stays. Otherwise each mark is set
// anew, so exactly the chosen one is on.
void GuildCreateView::chooseSymbol(int symbol) {
    if (symbol < 1 || symbol > kSymbols) return;
    _symbol = symbol;
    for (int i = 1; i <= kSymbols; ++i)
        if (auto check = part(checkName(i).c_str())) check->setVisible(i == symbol);
}

void GuildCreateView::onCreate() {
    const std::string name = _nameBox ? _nameBox->getString() : std::string();
    // The check gives 0 for a name that may be used and otherwise the id of the text that says why
    // not. A missing box counts as an empty name.
    if (const int refused = GuildManager::checkGuildName(name)) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(refused));
        return;
    }
    if (!g_tipManager) return;
    // Name and symbol are fixed here, before the question is shown, so the request carries what
    // the player was asked about even if the dialog's fields change meanwhile.
    const std::string encoded = lazy::encodeURI(name);
    const int symbol = _symbol;
    g_tipManager->showDiamondCostConfirmTips(whileAlive([this, encoded, symbol] {
                                                 if (!g_svrManager) return;
                                                 g_svrManager->s_httpRequest(
                                                     "AllianceCreate",
                                                     whileAlive([this](const Json&, const std::string&) { onCreated(); }),
                                                     Json{{"name", encoded}, {"symbol", symbol}});
                                             }),
                                             texts::get(kTextAsk, _price), _price);
}

// Once hide has run, only globals and constants are used, so these steps don't depend on the
// dialog's own fields.
void GuildCreateView::onCreated() {
    hide();
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kHallSystem);
    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextCreated));
}
