/*
 * Fills a chapter's cell from a copy of its progress and answers taps on it, for both campaign and
 * elite chapters. The mode picks the background, the manager asked for prizes and for the chapter
 * being fought, and the view that a tap opens. The look is set once in init, so later progress
 * does not show in a cell already built. Tutorial steps and names belong to campaign cells alone.
 */
#include "app/views/level/MissionCell.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/EliteManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

const platform::Color4B kAllStars(0, 255, 0, 255);
const platform::Color4B kOutline(0, 0, 0, 255);

}  // namespace

MissionCell::MissionCell(const BarrierProgress::Chapter& chapter, Mode mode)
    : _chapter(chapter), _id(chapter.id), _open(chapter.isOpen), _mode(mode) {
    // Chapter 3 is named "MissionCell3", or "EliteCell3" in elite mode.
    setName((mode == Mode::Elite ? "EliteCell" : "MissionCell") + std::to_string(_id));
}

MissionCell::~MissionCell() = default;

bool MissionCell::hasRedPoint() const {
    auto point = part("imgRedPoint");
    return point && point->isVisible();
}

void MissionCell::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const BarrierProgress::Chapter& chapter = _chapter;
    // A chapter without a base row is treated as an empty object, giving an empty name and pet id
    // 0.
    const Json base = chapter.base ? *chapter.base : Json::object();

    auto background = part<platform::ui::ImageView>("imgBg");
    if (background) background->loadTexture(_mode == Mode::Elite ? kEliteBackground : kBackground);
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(JsonField::textOr(base, "name", ""));
        name->enableOutline(kOutline, 2);
    }
    auto petIcon = placePet(JsonField::wholeOr(base, "petId", 0));

    auto pass = part("nodePass");
    auto passed = part("imgPass");
    if (!_open) {
        if (pass) pass->setVisible(false);
        // Background and pet icon are greyed one by one, and the star row is hidden with nodePass.
        if (background) background->setProgram(platform::Program::Grey, true);
        if (petIcon) petIcon->setProgram(platform::Program::Grey, true);
    } else {
        if (pass) pass->setVisible(true);
        auto stars = part<platform::ui::Text>("lblStar");
        if (stars) stars->setString(std::to_string(chapter.curStar) + "/" + std::to_string(chapter.star));
        // The total must be above 0, or a chapter with no stars to win would count 0/0 as
        // complete. At 29/30 the text keeps its colour; at 30/30 it turns green and the passed
        // mark shows.
        const bool all = chapter.star > 0 && chapter.curStar >= chapter.star;
        if (all && stars) {
            stars->setTextColor(kAllStars);
            stars->enableOutline(kOutline, 2);
        }
        if (passed) passed->setVisible(all);
        if (chapter.isFight) showFighting(kSignBob);
    }
    // Set outside the branch above, so that a closed chapter hides its sign even if it is marked
    // as being fought.
    if (auto sign = part("Img_Sign")) sign->setVisible(_open && chapter.isFight);
    if (auto point = part("imgRedPoint")) {
        // A missing manager gives false, which hides the point.
        const bool prize = _mode == Mode::Elite ? g_eliteManager && g_eliteManager->haveStarPrize(_id)
                                                : g_levelManager && g_levelManager->haveStarPrize(_id);
        point->setVisible(prize);
    }

    listenToFrame([this](Widget* sender) {
        if (g_guideManager && _mode == Mode::Campaign) g_guideManager->nextStep();
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
        onClick();
    });
}

void MissionCell::onClick() {
    const bool elite = _mode == Mode::Elite;
    if (!_open) {
        std::string fought;
        const BarrierProgress::Chapter* chapter = nullptr;
        // The name shown is that of the last scene's chapter in this cell's own mode, not of the
        // tapped one. If the manager, chapter or base row is missing, the message goes out with an
        // empty name.
        if (elite && g_eliteManager) chapter = g_eliteManager->getChapterData(g_eliteManager->getLastScene());
        else if (!elite && g_levelManager) chapter = g_levelManager->getChapterData(g_levelManager->getLastScene());
        if (chapter && chapter->base) fought = JsonField::textOr(*chapter->base, "name", "");
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextClosed, fought));
        return;
    }
    if (g_sceneManager)
        g_sceneManager->NewChangeView(elite ? Json{{"folder", "elite"}, {"view", "EliteView"}}
                                            : Json{{"folder", "level"}, {"view", "LevelView"}},
                                      Json{{"chapterID", _id}});
}

void MissionCell::onEnter() {
    Node::onEnter();
    // guideName does not carry the mode, so an elite cell registering here would use the same name
    // as the campaign cell with its id.
    if (g_guideManager && _mode == Mode::Campaign) g_guideManager->register_(guideName(), part("Frame"));
}

void MissionCell::onExit() {
    if (g_guideManager && _mode == Mode::Campaign) g_guideManager->unregister(guideName());
    ScopedNode::onExit();
}
