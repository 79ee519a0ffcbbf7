/*
 * Lists the fighters of a sacred battle in two groups of five, reveals the outcome and then leads
 * on to the result tip. The constructor sorts the script's roles into own and other room, fills
 * the lines and works out the winner. show() animates what was filled in: lines first, then the
 * marks, then the prompt. Its last delayed step sets _ready, and until then onTouch_() ignores
 * taps. The script is kept as a copy because the result tip needs it after the constructor has
 * returned.
 */
#include "app/views/sacred/SacredBattleDetail.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/common/c_Base.h"
#include "app/common/c_ClickContinue.h"
#include "app/views/sacred/SacredBattleResult.h"
#include "config/Texts.h"
#include "managers/SacredManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScreenShake.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(SacredBattleDetail::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        return std::make_shared<SacredBattleDetail>(args.data ? args.data->value("a", Json()) : Json());
    });
    return true;
}();

const platform::Color4B kKilled(255, 162, 0, 255), kNoKills(240, 221, 188, 255);

// Picks one side's roles in slot order. The double comparison selects both ways: with room 7, an
// entry of room 7 passes when `own` is true and an entry of room 9 passes when it is false.
// Entries that are not objects are skipped, and a missing room id counts as 0.
std::vector<Json> room(const Json& roles, int64_t roomid, bool own) {
    std::vector<Json> entries;
    if (roles.is_object())
        for (auto it = roles.begin(); it != roles.end(); ++it)
            if (it.value().is_object() && (JsonField::wholeOr(it.value(), "roomid", 0) == roomid) == own)
                entries.push_back(it.value());
    // The stable sort keeps the script's order for equal slots; an entry without a slot counts as
    // 0 and comes ahead of positive slots.
    std::stable_sort(entries.begin(), entries.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "slot", 0) < JsonField::wholeOr(b, "slot", 0);
    });
    if (entries.size() > 5) entries.resize(5);
    return entries;
}

}  // namespace

SacredBattleDetail::SacredBattleDetail(const Json& script) : _script(std::make_unique<Json>(script)) {
    if (!loadContent(kLayout)) return;
    setText("lblCapName", texts::get(kTextName));
    setText("lblCapTitle", texts::get(kTextTitle));
    setText("lblCapKills", texts::get(kTextKills));
    const int64_t own = g_sacredManager ? g_sacredManager->getOwnRoom() : 0;
    // Without "roleDB" the roles stay null, room() returns nothing and all ten lines remain blank.
    const Json roles = JsonField::find(script, "roleDB") ? script["roleDB"] : Json();
    // Every line is blanked first, so places without a fighter do not keep the layout's sample
    // text.
    for (int k = 1; k <= 5; ++k)
        for (const char* prefix : {"Own", "Other"}) fillLine(prefix, k, Json());
    int k = 0;
    for (const Json& entry : room(roles, own, true)) fillLine("Own", ++k, entry);
    k = 0;
    for (const Json& entry : room(roles, own, false)) fillLine("Other", ++k, entry);
    const Json* result = JsonField::find(script, "result");
    // A result without a whole "win" value compares unequal to the room id and therefore shows as
    // a loss.
    _won = result && JsonField::whole(result->value("win", Json())) == own;
    if (auto mark = part<platform::ui::ImageView>("imgMarkOwn"))
        mark->loadTexture(_won ? kWinMark : kLossMark);
    // The other room gets the opposite mark, so the two always disagree and there is no draw.
    if (auto mark = part<platform::ui::ImageView>("imgMarkOther"))
        mark->loadTexture(_won ? kLossMark : kWinMark);
    if (auto prompt = part("clickContinue")) prompt->setVisible(false);
}

SacredBattleDetail::~SacredBattleDetail() = default;

// Fills one line, `prefix` and `k` forming the part names: "Own" and 3 address lblNameOwn3,
// lblTitleOwn3 and lblKillsOwn3. A null entry empties the line.
void SacredBattleDetail::fillLine(const std::string& prefix, int k, const Json& entry) {
    const std::string n = std::to_string(k);
    auto label = [this](const std::string& name) { return part<platform::ui::Text>(name); };
    if (auto name = label("lblName" + prefix + n)) name->setString(JsonField::textOr(entry, "name", ""));
    if (auto title = label("lblTitle" + prefix + n)) {
        // Cleared first, because the title stays empty when the manager has no name and colour for
        // it.
        title->setString("");
        if (g_sacredManager && entry.is_object())
            if (auto look = g_sacredManager->getTitleNameAndColor(JsonField::whole(entry.value("title", Json())))) {
                title->setString("[" + look->name + "]");
                title->setTextColor(platform::Color4B(look->color.r, look->color.g, look->color.b, 255));
            }
    }
    if (auto kills = label("lblKills" + prefix + n)) {
        const int64_t count = JsonField::wholeOr(entry, "kills", 0);
        // A fighter without kills shows "0", while an empty place shows nothing; both take the
        // plain colour.
        kills->setString(entry.is_object() ? std::to_string(count) : "");
        kills->setTextColor(count > 0 ? kKilled : kNoKills);
    }
}

void SacredBattleDetail::show() {
    TipBase::show();
    // Own places are lines 1 to 5, the other room's lines 6 to 10; each slides in from
    // 640 to the left in k x 0.1 s, all at once.
    for (int line = 1; line <= 10; ++line) {
        const std::string name = (line <= 5 ? "Own" : "Other") + std::to_string(line <= 5 ? line : line - 5);
        for (const char* column : {"lblName", "lblTitle", "lblKills"})
            if (auto label = part(column + name)) {
                // The layout position is read before the label is moved aside, because it is the
                // end point of the slide.
                const platform::Vec2 place = label->getPosition();
                label->setPosition(place - platform::Vec2(kSlide, 0));
                label->runAction(platform::MoveTo::create(kLineStep * static_cast<float>(line), place));
            }
    }
    // The marks already carry their textures but stay hidden until the delayed call, so the
    // outcome is not given away early.
    for (const char* name : {"imgMarkOwn", "imgMarkOther"})
        if (auto mark = part(name)) mark->setVisible(false);
    delayCall(kMarksAt, [this] {
        for (const char* name : {"imgMarkOwn", "imgMarkOther"})
            if (auto mark = part(name)) {
                mark->setVisible(true);
                // Starts at five times the size and shrinks to 0.7, which looks like a stamp
                // coming down.
                mark->setScale(5);
                mark->runAction(platform::ScaleTo::create(kMarkStamp, 0.7f));
            }
    });
    delayCall(kReadyAt, [this] {
        if (auto scene = platform::Director::getInstance().getRunningScene())
            scene->runAction(platform::ScreenShake::create(0.1f, 10));
        if (auto prompt = part("clickContinue")) {
            prompt->setVisible(true);
            // The blinking node is created only now and becomes a child of the prompt, so it
            // shares the prompt's position and visibility.
            if (auto blink = c_Base::createNode_ccs("c_ClickContinue")) {
                prompt->addChild(blink);
                if (auto* view = c_Base::viewOf<c_ClickContinue>(blink.get())) view->fadeEver();
            }
        }
        // Set outside the checks above, so the tip can still be left when the scene or the prompt
        // is missing.
        _ready = true;
    });
}

bool SacredBattleDetail::onTouch_(TouchType type) {
    // Touches that come too early, are not a release or follow the first accepted tap are still
    // reported as handled.
    if (type != TouchType::ENDED || !_ready || _left) return true;
    // Set before the next tip opens, so a second tap cannot open the result twice.
    _left = true;
    const auto self = shared_from_this();  // the tip outlives its own removal in this call
    // The script travels as the single element of an argument array, and the result tip is
    // requested before this one hides.
    if (g_tipManager) g_tipManager->showTipLayerWithParams(SacredBattleResult::NAME, Json::array({*_script}));
    _bAni = false;
    hide();
    return true;
}
