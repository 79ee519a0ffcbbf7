#include "app/views/sacred/SacredInviteFriendCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/sacred/c_SacredIcon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/SacredManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

void setText(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }

}  // namespace

std::shared_ptr<SacredInviteFriendCell> SacredInviteFriendCell::create(const Json& entry) {
    auto cell = std::make_shared<SacredInviteFriendCell>();
    cell->init(entry);
    return cell;
}

SacredInviteFriendCell::SacredInviteFriendCell() : _entry(std::make_unique<Json>(Json::object())) {
    setName("SacredInviteFriendCell");
}
SacredInviteFriendCell::~SacredInviteFriendCell() = default;

std::shared_ptr<platform::Node> SacredInviteFriendCell::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void SacredInviteFriendCell::fillPlayer(const std::shared_ptr<platform::Node>& root, const Json& entry,
                                        const char* levelKey, const char* titleKey) {
    if (!root) return;
    auto find = [&root](const char* name) { return root->findByName(name); };
    // Names, titles and guilds are other players' words: plain labels, never
    // markup.
    auto name = find("lblName");
    setText(name, JsonField::textOr(entry, "name", ""));
    if (auto level = find("lblLevel")) {
        setText(level, "Lv." + std::to_string(JsonField::wholeOr(entry, levelKey, 0)));
        if (name) level->setPositionX(name->getPositionX() + name->getContentSize().width + kLevelGap);
    }
    auto title = std::dynamic_pointer_cast<platform::ui::Text>(find("lblTitle"));
    setText(title, "");
    if (title && g_sacredManager)
        if (auto look = g_sacredManager->getTitleNameAndColor(JsonField::wholeOr(entry, titleKey, 0))) {
            title->setString("[" + look->name + "]");
            title->setTextColor(platform::Color4B(look->color.r, look->color.g, look->color.b, 255));
        }
    setText(find("lblPower"), lazy::intToString(static_cast<double>(JsonField::wholeOr(entry, "power", 0))));
    const std::string guild = JsonField::textOr(entry, "alliance_name", "");
    setText(find("lblGuild"), guild.empty() ? texts::get(kTextNoGuild) : guild);
    setText(find("lblCapTitle"), texts::get(kTextCapTitle));
    setText(find("lblCapPower"), texts::get(kTextCapPower));
    setText(find("lblCapGuild"), texts::get(kTextCapGuild));
    if (auto vip = find("imgVip")) vip->setVisible(JsonField::wholeOr(entry, "vip", 0) > 0);
    if (auto holder = find("head")) {
        holder->removeAllChildren();
        if (auto made = c_Base::createNode_ccs("c_Icon")) {
            holder->addChild(made);
            const auto code = c_SacredIcon::headCodeOf(entry.value("face", Json()));
            const Json* pet =
                code && code->size() > 3 && g_clientDB
                    ? g_clientDB->table("pet").findById(JsonField::wholeFromText(code->substr(3, 5)).value_or(0))
                    : nullptr;
            if (auto* icon = c_Base::viewOf<c_Icon>(made.get()))
                icon->setItemId(pet ? JsonField::wholeOr(*pet, "ID", 0) : 0, c_Icon::ShowNoName);
        }
    }
}

void SacredInviteFriendCell::init(const Json& entry) {
    *_entry = entry.is_object() ? entry : Json::object();
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    addChild(_root);
    setContentSize(_root->getContentSize());
    fillPlayer(_root, *_entry, "lvl", "titleID");
    const bool offline =
        lazy::isPlayerOffline(static_cast<double>(now() - JsonField::wholeOr(*_entry, "heartbeat", 0)));
    setText(part("lblOnline"), offline ? "" : texts::get(kTextOnline));
    if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(part("btnInvite"))) {
        button->setTitleText(texts::get(kTextInvite));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { invite(); }));
    }
    setText(part("lblRest"), "");
    const int64_t passed = now() - JsonField::wholeOr(*_entry, "invite_time", 0);
    if (passed <= kRest) rest(kRest - passed);
}

void SacredInviteFriendCell::invite() {
    if (!g_svrManager || _left > 0) return;
    g_svrManager->s_httpRequest("Wonderinvite", whileAlive([this](const Json&, const std::string&) {
                                    (*_entry)["invite_time"] = now();
                                    rest(kRest);
                                }),
                                Json{{"fID", _entry->value("roleID", Json())}});
}

void SacredInviteFriendCell::rest(int64_t left) {
    _left = left;
    auto button = std::dynamic_pointer_cast<platform::ui::Button>(part("btnInvite"));
    if (left <= 0) {
        _timer = platform::Registration();
        setText(part("lblRest"), "");
        if (button) button->setEnabled(true);
        return;
    }
    if (button) button->setEnabled(false);
    setText(part("lblRest"), texts::get(kTextRest, left));
    if (!_timer.isRegistered())
        _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
}

void SacredInviteFriendCell::tick() { rest(_left - 1); }

void SacredInviteFriendCell::onExit() {
    _timer = platform::Registration();
    ScopedNode::onExit();
}
