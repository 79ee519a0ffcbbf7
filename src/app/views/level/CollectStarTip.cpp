/*
 * Runs the dialog in which the player picks one pet of the big star award and claims it. The
 * constructor splits a control value into _choices, fills up to three icons and selects the first.
 * Taps on the marks go to select(), which keeps _selected within _choices, and onGet() relies on
 * that when it sends the chosen entry. The reply announces the award through an event and closes
 * the dialog.
 */
#include "app/views/level/CollectStarTip.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/views/TipClass.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

const bool registered = TipClass::add<CollectStarTip>(CollectStarTip::NAME);

int64_t chaptersNeeded() {
    return g_clientDB ? g_clientDB->getCtrlWhole("newbie_map_pet_reward_map").value_or(0) : 0;
}

// The last scene is the one still being played, so it is not counted: with scene 5 reached, 4
// chapters are done.
int64_t chaptersDone() { return g_levelManager ? g_levelManager->getLastScene() - 1 : 0; }

}  // namespace

CollectStarTip::CollectStarTip() {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblChoose", texts::get(kTextChoose));
    setText("lblJoins", texts::get(kTextJoins));
    setText("lblNeed", texts::get(kTextNeed, chaptersNeeded()));

    std::string content;
    if (g_clientDB)
        if (const Json* row = g_clientDB->getCtrlCfgBtName("newbie_map_pet_reward_content"))
            content = JsonField::shownText(JsonField::find(*row, "value") ? (*row)["value"] : Json());
    // Splits at semicolons and skips empty pieces: "101;;102" gives "101" and "102". Taking the
    // smaller of find() and the size turns "not found" into the end of the text, so end + 1 cannot
    // wrap round and the loop stops after the last piece.
    for (size_t start = 0; start <= content.size();) {
        const size_t end = std::min(content.find(';', start), content.size());
        if (end > start) _choices.push_back(content.substr(start, end - start));
        start = end + 1;
    }
    // The layout is filled for three choices at most; further entries stay in _choices but get no
    // icon or mark.
    for (size_t i = 0; i < _choices.size() && i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        if (auto place = part("iconNode" + n))
            if (auto icon = c_Base::createNode_ccs("c_Icon")) {
                icon->setScale(kIconWidth / 152.f);
                // Moves the icon back by half its width in both directions, so it is centred on
                // its node.
                icon->setPosition(platform::Vec2(-kIconWidth / 2, -kIconWidth / 2));
                if (auto* view = c_Base::viewOf<c_Icon>(icon.get()))
                    view->setItemId(JsonField::wholeFromText(_choices[i]).value_or(0), c_Icon::ShowNoName);
                place->addChild(icon);
            }
        if (auto mark = part<Widget>("choImg" + n)) {
            mark->setScale(kMarkScale);
            mark->setTouchEnabled(true);
            // The listener runs long after the loop, so it captures its own copy of the number,
            // counted from 1 as select() expects.
            const int index = static_cast<int>(i + 1);
            mark->addTouchEventListener(whileAlive([this, index](Widget* sender, Widget::TouchEventType type) {
                switch (type) {
                    case Widget::TouchEventType::BEGAN: sender->setScale(kMarkPressed); break;
                    case Widget::TouchEventType::MOVED:
                        // Dragging off the mark drops its highlight and shrinks it again; dragging
                        // back enlarges it.
                        sender->setScale(sender->isHighlighted() ? kMarkPressed : kMarkScale);
                        break;
                    case Widget::TouchEventType::ENDED:
                    // Both endings restore the size, but only a touch that ended on the mark plays
                    // the sound and selects.
                    case Widget::TouchEventType::CANCELED:
                        sender->setScale(kMarkScale);
                        if (type == Widget::TouchEventType::CANCELED) break;
                        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                        select(index);
                        break;
                }
            }));
        }
    }
    // Has to follow the splitting above, because select() ignores an index that _choices does not
    // cover.
    select(1);
    if (auto get = part<platform::ui::Button>("btnGet")) {
        get->setTitleText(texts::get(kTextGet));
        get->addClickEventListener(whileAlive([this](Widget*) { onGet(); }));
    }
    if (auto close = part<platform::ui::Button>("Button_close_2")) {
        close->addClickEventListener(whileAlive([this](Widget*) {
            if (g_guideManager) g_guideManager->nextStep();
            hide();
        }));
        if (g_guideManager) g_guideManager->register_("views.level.CollectStarTip.closeBtn", close);
    }
}

void CollectStarTip::select(int index) {
    // Out of range leaves the old selection and its frame as they are. This keeps _selected - 1 a
    // valid index in onGet() whenever there are choices.
    if (index < 1 || index > static_cast<int>(_choices.size())) return;
    _selected = index;
    for (int i = 1; i <= 3; ++i)
        if (auto frame = part("chooseNode" + std::to_string(i))) frame->setVisible(i == index);
}

void CollectStarTip::onGet() {
    const int64_t needed = chaptersNeeded();
    // The check is made at each tap, so the button stays active early on and explains how many
    // chapters are needed.
    if (chaptersDone() < needed) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextEarly, needed));
        return;
    }
    if (_asked || _choices.empty() || !g_svrManager) return;
    // Set before the request goes out and cleared in its callback, so repeated taps meanwhile send
    // nothing more.
    _asked = true;
    g_svrManager->s_httpRequest("takeStarBox", whileAlive([this](const Json&, const std::string&) {
        _asked = false;
        if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", LEVEL_MSG::GETSTARBOX}});
        hide();
    }), Json{{"petID", _choices[static_cast<size_t>(_selected - 1)]}});
}

void CollectStarTip::onExit() {
    // The guide was given the close button under this name in the constructor; it is withdrawn as
    // the dialog leaves.
    if (g_guideManager) g_guideManager->unregister("views.level.CollectStarTip.closeBtn");
    TipBase::onExit();
}
