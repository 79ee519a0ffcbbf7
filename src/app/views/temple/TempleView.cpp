/*
 * Runs the temple screen and the cycle of a task: openTaskInfo shows the panel, startAction puts
 * the action layer up, its end calls submitMission, and the reply reaches showAward. The children
 * are found again by the names their constructors set, which keeps a second panel or action from
 * opening. The figures on screen come from the shared temple model.
 */
#include "app/views/temple/TempleView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/views/temple/TempleAction.h"
#include "app/views/temple/TempleAward.h"
#include "app/views/temple/TempleTaskInfo.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TempleManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

TempleView::TempleView(std::shared_ptr<TempleManager> temple) : _temple(std::move(temple)) { setName("TempleView"); }

void TempleView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    auto background = platform::Sprite::create(kBackground);
    background->setPosition(platform::Vec2(screen.width / 2, screen.height / 2));
    // The larger ratio makes the picture cover the screen: a 500 by 500 picture on a 1000 by 600
    // screen is scaled by 2 and runs over in height. An empty picture is skipped to avoid dividing
    // by zero.
    if (const platform::Size size = background->getContentSize(); size.width > 0 && size.height > 0)
        background->setScale(std::max(screen.width / size.width, screen.height / size.height));
    addChild(background);
    // The layout over the background, in the middle of the screen's height.
    if (!loadLayout(kLayoutOverBackdrop, false)) return;
    root()->setLocalZOrder(1);
    root()->setPositionY((screen.height - root()->getContentSize().height) / 2);
    for (const auto& [name, title] : {std::pair{"Button_task", kTextTask}, std::pair{"Button_people", kTextBelievers}})
        if (auto button = part<platform::ui::Button>(name)) {
            button->setTitleText(texts::get(title));
            button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { openTaskInfo(); }));
        }
    refresh();
}

TempleView::~TempleView() = default;

void TempleView::refresh() {
    if (!_temple) return;
    // A level without a row still shows the believers, against a mark of 0, and leaves the name
    // empty.
    const auto level = _temple->getConfigDataByTempleLv(_temple->getTempleLevel());
    setText("templeLv", std::to_string(_temple->getTempleLevel()));
    setText("templeRank", std::to_string(_temple->getTempleRank()));
    setText("peopleCount", std::to_string(_temple->getBeliever()) + "/" +
                                     std::to_string(level ? JsonField::wholeOr(*level, "exp", 0) : 0));
    setText("templeName", level ? JsonField::textOr(*level, "name", "") : std::string());
}

void TempleView::openTaskInfo() {
    if (getChildByName("TempleTaskInfo")) return;
    // The layers stack by z-order: the panel at 5, the action at 10 and the award at 20, all above
    // the layout at 1.
    addChild(platform::ui::create<TempleTaskInfo>(*this), 5);
}

void TempleView::startAction(int taskType) {
    if (getChildByName("TempleAction")) return;
    addChild(std::make_shared<TempleAction>(taskType, whileAlive([this] { submitMission(); })), 10);
}

void TempleView::submitMission() {
    if (!_temple || !g_svrManager) return;
    // The mission ID is read from the model when the request is sent, not when the action began.
    g_svrManager->s_httpRequest("SubmitMission", whileAlive([this](const Json& reply, const std::string&) { showAward(reply); }),
                                Json{{"mission", _temple->getMissionID()}});
}

void TempleView::showAward(const Json& reply) {
    if (!_temple) return;
    // An award still open is replaced, so two never lie on top of each other.
    if (auto old = getChildByName("TempleAward")) old->removeFromParent();
    addChild(platform::ui::create<TempleAward>(reply, *_temple), 20);
    // This reads the model again and takes nothing from the reply itself.
    refresh();
}
