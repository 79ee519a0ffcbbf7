/*
 * Shows the current task of the view's temple model and leads from it into the task's action. init
 * gathers the task row, the pet list and the level row, and keeps only the task type for later.
 * onHelp hands that type to the view, which owns the action layer, so the action outlives this
 * panel.
 */
#include "app/views/temple/TempleTaskInfo.h"

#include <nlohmann/json.hpp>

#include "app/views/temple/TempleView.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "config/Texts.h"
#include "managers/PetManager.h"
#include "managers/TempleManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

TempleTaskInfo::TempleTaskInfo(TempleView& view) : _view(&view) { setName("TempleTaskInfo"); }

void TempleTaskInfo::init() {
    const TempleView& view = *_view;
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    // The panel in the middle of the screen, which the node covers.
    if (!hasLayout()) return;
    root()->setPosition(platform::Vec2((screen.width - root()->getContentSize().width) / 2,
                                       (screen.height - root()->getContentSize().height) / 2));
    const auto& temple = view.temple();
    const auto task = temple ? temple->getMissionDataByTypeID(Json(temple->getMissionID())) : std::nullopt;
    // Without a task the row is an empty object, so the texts come out empty and the task type is
    // 0.
    const Json row = task ? *task : Json::object();
    _taskType = static_cast<int>(JsonField::wholeOr(row, "taskType", 0));
    const int64_t kind = JsonField::wholeOr(row, "cardID", 0);
    // One pet whose config ID equals the task's cardID is enough. Without a pet manager the player
    // counts as not owning it, and answer2 is shown.
    bool owned = false;
    if (g_petManager)
        for (const auto& pet : g_petManager->getPetList())
            if (pet && pet->getConfigID() == kind) owned = true;
    for (const char* area : {"txtOne", "txtTwo"})
        if (auto text = part<platform::ui::Text>(area)) text->setTextAreaSize({320, 300});
    setText("txtOne", JsonField::textOr(row, "taskQuestion", ""));
    setText("txtTwo", JsonField::textOr(row, owned ? "answer1" : "answer2", ""));
    // A level without a row shows 0 for both rewards.
    const auto level = temple ? temple->getConfigDataByTempleLv(temple->getTempleLevel()) : std::nullopt;
    setText("goldLabel", std::to_string(level ? JsonField::wholeOr(*level, "rewardGold", 0) : 0));
    setText("peopleLabel", std::to_string(level ? JsonField::wholeOr(*level, "rewardExp", 0) : 0));
    const auto pet = g_clientDB ? g_clientDB->getBaseVoById("pet", kind) : std::nullopt;
    auto name = part<platform::ui::Text>("petName");
    // The name has to be set before the widths are measured below, or the pair would be centred
    // for the old text.
    setText("petName", pet ? JsonField::textOr(*pet, "name", "") : std::string());
    if (auto explain = part("petNameExplain"); explain && name) {
        // The name and its explanation stand side by side, centred in their strip.
        const float total = name->getContentSize().width + kExplainGap + explain->getContentSize().width;
        const auto strip = part("Image_18_0");
        // Without the strip, the name's own x is the centre, so it must be read before the name is
        // moved.
        const float middle = strip ? strip->getPositionX() : name->getPositionX();
        name->setAnchorPoint({0, 0.5f});
        explain->setAnchorPoint({0, 0.5f});
        // With the centre at 300, a name 80 wide and an explanation 37 wide, the total is 120: the
        // name starts at 240 and the explanation at 323. The left anchors set above make these x
        // values left edges.
        name->setPositionX(middle - total / 2);
        explain->setPositionX(middle - total / 2 + name->getContentSize().width + kExplainGap);
    }
    if (auto help = part<platform::ui::Button>("btn_help")) {
        help->setTitleText(texts::get(kTextHelp));
        help->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onHelp(); }));
    }
    if (auto close = part<platform::ui::Button>("btn_close"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { delayCall(0, [this] { removeFromParent(); }); }));
}

TempleTaskInfo::~TempleTaskInfo() = default;

void TempleTaskInfo::onHelp() {
    // The panel goes on the next frame, not under its own button's tap.
    delayCall(0, [this] { removeFromParent(); });
    // The removal is only queued at this point, so the panel and its _taskType are still there for
    // this call.
    if (_view) _view->startAction(_taskType);
}
