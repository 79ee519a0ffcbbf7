/*
 * Runs one tab button of the level hub, from its caption to its press and selection. A release
 * passes the tab to the click callback and changes no selection itself; the pictures switch when
 * the update event names a tab, so buttons listening to it move together. The selection has no
 * field of its own: the visibility of imgSel is the state.
 */
#include "app/views/level/missionBtn.h"

#include <nlohmann/json.hpp>

#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::ui::Widget;

missionBtn::missionBtn(std::string tab, Click click) : _tab(std::move(tab)), _click(std::move(click)) {
    setName("missionBtn_" + _tab);
}

missionBtn::~missionBtn() = default;

int missionBtn::tabText(const std::string& tab) {
    // The position in LevelMainMapTag is the index into kTabTexts, so both must keep the same
    // order and length.
    for (size_t i = 0; i < LevelMainMapTag.size(); ++i)
        if (LevelMainMapTag[i] == tab) return kTabTexts[i];
    return 0;
}

void missionBtn::init() {
    if (!hasLayout()) return;
    if (auto name = part<platform::ui::Text>("Text_Name")) {
        if (const int text = tabText(_tab)) name->setString(texts::get(text));
        name->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    // Every button starts with the campaign tab chosen.
    setSelected(std::string(LevelMainMapName::Level));

    auto frame = part<Widget>("Frame");
    if (!frame) return;
    frame->setTouchEnabled(true);
    frame->setSwallowTouches(true);
    frame->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
        // The picture is looked up at each event, since the selection may change while a finger is
        // down.
        auto shown = part(isSelected() ? "imgSel" : "imgNor");
        switch (type) {
            case Widget::TouchEventType::BEGAN:
                if (shown) shown->setScale(kPressedScale);
                break;
            case Widget::TouchEventType::MOVED:
                if (shown) shown->setScale(sender->isHighlighted() ? kPressedScale : 1.f);
                break;
            case Widget::TouchEventType::ENDED:
            case Widget::TouchEventType::CANCELED:
                // Both pictures are reset, as the one enlarged at the press may no longer be the
                // one in use.
                if (auto normal = part("imgNor")) normal->setScale(1);
                if (auto selected = part("imgSel")) selected->setScale(1);
                if (type == Widget::TouchEventType::CANCELED) break;
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                if (_click) _click(_tab);
                break;
        }
    }));
}

bool missionBtn::isSelected() const {
    // Without imgSel the button counts as not selected.
    auto selected = part("imgSel");
    return selected && selected->isVisible();
}

void missionBtn::setSelected(const std::string& selTag) {
    const bool chosen = selTag == _tab;
    show("imgSel", chosen);
    show("imgNor", !chosen);
}

void missionBtn::onEnter() {
    Node::onEnter();
    if (g_gameContext)
        keep(g_gameContext->addEvt(kUpdateEvent, whileAlive([this](Json& event) {
            // An event without a text selTag leaves the selection alone.
            if (event.contains("selTag") && event["selTag"].is_string()) setSelected(event["selTag"].get<std::string>());
        })));
}

void missionBtn::onExit() { Screen::onExit(); }
