/*
 * Builds one chapter's screen: title, star row, scrolling map of barrier and box icons, and the
 * city's background picture. receive() stores the opening parameters and then either asks the
 * subclass to fetch a missing record or calls build(). build() sets _chapter and _barriers, on
 * which updateStarRow(), buildMap() and obtainJump() depend, and sets _built only at its end. The
 * map's clicks pass through onMapTap() to the icons in _items, which keep the placement order that
 * ChapterMapItems numbers from 1.
 */
#include "app/views/level/ChapterMapView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/level/ChapterMapItems.h"
#include "app/views/level/c_LevelIcon.h"
#include "app/views/level/c_LevelRewardIcon.h"
#include "app/views/level/starPrizeBtn.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "launcher/LauncherConfig.h"
#include "managers/ObtainManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

const platform::Color4B kAllStars(0, 255, 0, 255);
const platform::Color4B kSomeStars(255, 255, 255, 255);

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

// The box number is part of the key, so box 2 reads "startReward2Need"; 0 is the fallback when the
// row gives no number.
int64_t need(const Json& base, int box) {
    return JsonField::wholeOr(base, "startReward" + std::to_string(box) + "Need", 0);
}

// Reduces the records to the plain values ChapterMapItems works on. buildMap() and obtainJump()
// both go through here, so they agree on which barriers have a box and therefore on the item
// numbers.
std::vector<ChapterMapItems::Barrier> barriersOf(const std::vector<std::shared_ptr<LevelData>>& records) {
    std::vector<ChapterMapItems::Barrier> barriers;
    for (const auto& record : records) {
        const Json* row = record->getBase();
        const Json* icons = row ? JsonField::find(*row, "boxRewardShowIcon") : nullptr;
        // A box counts only when its icon list is a non-empty array; a record without a row, or a
        // row without the key, has none.
        barriers.push_back({record->getId(), record->getForbidFight(), icons && icons->is_array() && !icons->empty()});
    }
    return barriers;
}

}  // namespace

ChapterMapView::ChapterMapView(const char* folder, const char* view, const char* mapTag)
    : _params(std::make_unique<Json>(Json::object())), _folder(folder), _viewName(view), _mapTag(mapTag) {
    setName(view);
}
ChapterMapView::~ChapterMapView() = default;

void ChapterMapView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    // The view is the screen's size, its layout centred on it above the map's pictures.
    setContentSize(screen);
    // Without a layout there are no parts to fill, and build() makes the same check before it
    // touches any.
    if (!hasLayout()) return;
    // A layout 960 high on a screen 1136 high is raised by 88; a layout taller than the screen
    // gets a negative offset and overhangs equally at both ends.
    root()->setPositionY((screen.height - root()->getContentSize().height) / 2);
    root()->setLocalZOrder(1);
    for (int n = 1; n <= 3; ++n) {
        const std::string holder = "prize" + std::to_string(n);
        auto place = part(holder.c_str());
        if (!place) continue;
        auto box = platform::ui::create<starPrizeBtn>();
        box->setClickHandler(whileAlive([this](int index) { onStarBox(index); }));
        place->addChild(box);
        _starBoxes.push_back(box);
    }
    if (auto back = part<platform::ui::Button>("btnReturn")) {
        back->setTitleText(texts::get(kTextBack));
        back->addClickEventListener(whileAlive([this](Widget*) { onReturn(); }));
    }
    // The star row waits off screen for the first build to slide it in.
    if (auto row = part("Panel_Star")) row->setPosition(row->getPosition() + platform::Vec2(-screen.width, -subHeight()));
}

// Replaces the parameters of an earlier opening as a whole, so keys left out now do not linger
// from before.
void ChapterMapView::receive(const Json& params) {
    (*_params) = params.is_object() ? params : Json::object();
    if (const Json* jump = JsonField::find((*_params), "obwJumpParam"); jump && jump->is_array() && !jump->empty())
        if (auto barrier = JsonField::whole((*jump)[0]); barrier && *barrier > 100) {
            // The barrier's own chapter overrides any chapterID handed in: barrier 1203 opens
            // chapter 12. _jumpBarrier is kept until the map stands, because the jump needs the
            // placed items.
            _jumpBarrier = barrier;
            (*_params)["chapterID"] = *barrier / 100;
        }
    // A null record means the data has not been received yet. Building is then left to the reply's
    // callback in fetchRecord(); without the return, build() would run on a model with no record.
    if (progress() && progress()->record().is_null()) {
        fetchRecord();
        return;
    }
    build();
}

// Gives null when there is no model, so callers test the entry, and then its base, before reading
// the chapter's row.
const BarrierProgress::Chapter* ChapterMapView::chapterData(int64_t chapter) const {
    return progress() ? progress()->getChapterData(chapter) : nullptr;
}

// The order of the steps matters: the chapter is settled first, then the star row and the map are
// filled from it, and the jump comes after the map because it opens one of its icons. It can run
// again on the same view; the map and background are replaced and the slide is not repeated.
void ChapterMapView::build() {
    BarrierProgress* model = progress();
    if (!hasLayout() || !model) return;
    std::vector<int64_t> listed;
    for (const auto& entry : model->getChapterList(false)) listed.push_back(entry.id);
    // A missing chapterID is passed on as a null value, which leaves the choice to the model's
    // next chapter.
    const auto asked = JsonField::whole(JsonField::find((*_params), "chapterID") ? (*_params)["chapterID"] : Json());
    _chapter = ChapterMapItems::chapterToShow(asked, model->nextChapterID(), listed);
    const auto* entry = chapterData(_chapter);
    // Leaving here keeps _built as it was, so a view that never found its chapter records no way
    // back.
    if (!entry || !entry->base) {
        platform::Log::warning("chapter view: no chapter entry for chapter {} ({})", _chapter, _mapTag);
        return;
    }
    _barriers = model->getBarrierList(_chapter);
    const Json& base = *entry->base;

    if (auto title = part<platform::ui::Text>("lblTitle")) {
        title->setString("\xEF\xBC\x88" + texts::get(kTextTitle, _chapter) + "\xEF\xBC\x89" + JsonField::textOr(base, "name", ""));
        // The width is read after the text is set because it depends on the chapter's name. A
        // title 200 wide at x 320 puts the side sprites at 190 and 450.
        const float half = title->getContentSize().width / 2;
        const platform::Vec2 at = title->getPosition();
        if (auto left = part("Sprite_TitleLeft")) left->setPositionX(at.x - half - 30);
        if (auto right = part("Sprite_TitleRight")) right->setPositionX(at.x + half + 30);
    }
    if (auto description = part<platform::ui::Text>("lblDes")) {
        description->setTextAreaSize({560, 56});
        description->setString(JsonField::textOr(base, "instruction", ""));
    }
    updateStarRow();
    // MoveBy is relative to the current position: the first run undoes the one-screen shift made
    // in init(), and a second would push the row off the other side.
    if (!_slid) {
        _slid = true;
        if (auto row = part("Panel_Star"))
            row->runAction(platform::MoveBy::create(kSlideSeconds, platform::Vec2(getContentSize().width, 0)));
    }
    // The subclass adds its part here, before the map exists; what depends on the icons belongs in
    // afterMap().
    afterStarRow();
    buildMap();
    // The jump indexes _items, which buildMap() has just filled. An opening without a jump clears
    // the manager's battle flag instead.
    if (_jumpBarrier) obtainJump();
    else if (g_obtainManager) g_obtainManager->setOnBattle(false);

    // The background belongs to the city scene, not to this view, so it is touched only while that
    // scene is running. Its old children are removed first, otherwise each build would stack
    // another picture.
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        if (const auto& bg = city->getBgLayer()) {
            bg->removeAllChildren();
            const std::string name = JsonField::shownText(JsonField::find(base, "bj") ? base["bj"] : Json());
            auto picture = platform::Sprite::create("bg/" + name + ".jpg");
            const platform::Size screen = getContentSize();
            picture->setPosition(platform::Vec2(screen.width / 2, screen.height / 2 - subHeight() / 2));
            const platform::Size size = picture->getContentSize();
            // The larger ratio makes the picture cover the whole screen: 640 x 960 on a 640 x 1136
            // screen gives 1 and about 1.18, so it is scaled by 1.18 and its sides overhang. A
            // picture without a size is left unscaled, which avoids dividing by zero.
            if (size.width > 0 && size.height > 0)
                picture->setScale(std::max(screen.width / size.width, screen.height / size.height));
            bg->addChild(picture);
        }
    _built = true;
}

// Throws the old scroll view away and builds a new one, so icons, lines and listener always belong
// to the current _chapter and _barriers. _items must be emptied along with it, since taps and the
// jump go through that list.
void ChapterMapView::buildMap() {
    if (_map) {
        _map->removeFromParent();
        _map.reset();
    }
    _items.clear();
    const auto* entry = chapterData(_chapter);
    // An empty object stands in for a missing row, so the lookups below fall back to their
    // defaults.
    const Json base = entry && entry->base ? *entry->base : Json::object();
    const float height = kMapHeight + subHeight();
    _map = platform::ui::ScrollView::create();
    _map->setName("listView");
    _map->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _map->setContentSize({kMapWidth, height});
    _map->setPosition(platform::Vec2(0, kMapBottom - subHeight()));
    // The negative order draws the map beneath the layout's children of order 0 and above.
    root()->addChild(_map, -1);

    const Json row = g_clientDB ? g_clientDB->getBaseVoById("mapItemPoint", JsonField::wholeOr(base, "posId", 0)).value_or(Json())
                                : Json();
    const std::vector<ChapterMapItems::Barrier> barriers = barriersOf(_barriers);
    size_t dropped = 0;
    const auto placed = ChapterMapItems::place(barriers, ChapterMapItems::pointsOf(row), &dropped);
    if (dropped) platform::Log::info("chapter view: chapter {} leaves out {} items without a map point", _chapter, dropped);
    const float content = static_cast<float>(ChapterMapItems::contentHeight(placed, height));
    _map->setInnerContainerSize({kMapWidth, content});
    auto inner = _map->getInnerContainer();
    std::vector<platform::Vec2> points;
    const std::string tag = _mapTag;
    // Exactly one of made.barrier and made.box is set for each item; onMapTap() and obtainJump()
    // tell the kinds apart by which pointer is filled.
    for (const auto& item : placed) {
        std::shared_ptr<LevelData> record;
        for (const auto& r : _barriers)
            if (r->getId() == item.barrierID) record = r;
        const platform::Vec2 at(static_cast<float>(item.at.x), static_cast<float>(item.at.y));
        Item made;
        if (item.isBox) {
            made.box = platform::ui::create<c_LevelRewardIcon>();
            made.box->setData(record, _chapter, tag);
            made.box->setPosition(at);
            inner->addChild(made.box, 2);
        } else {
            made.barrier = platform::ui::create<c_LevelIcon>();
            made.barrier->setData(record, _chapter, tag);
            made.barrier->setPosition(at);
            inner->addChild(made.barrier, 2);
        }
        // Pushed in placement order for both kinds, so item number n is found at _items[n - 1].
        _items.push_back(made);
        points.push_back(at);
    }
    // Joins each point to the next, so five items get four lines. Writing i + 1 < size() instead
    // of i < size() - 1 matters for an empty map, where the unsigned subtraction would wrap round.
    // The lines use order 1 to stay under the icons at 2.
    if (g_uiHelper)
        for (size_t i = 0; i + 1 < points.size(); ++i) g_uiHelper->createLineToNode(points[i], points[i + 1], inner, 1);
    // Only a click is passed on; the other scroll view events, such as scrolling, never reach the
    // icons through this listener.
    _map->addEventListener(whileAlive([this](platform::ui::ScrollView* sender, platform::ui::ScrollView::EventType type) {
        if (type == platform::ui::ScrollView::EventType::CLICKED) onMapTap(sender->getClickedPosition());
    }));
    const size_t start = ChapterMapItems::startItem(barriers, placed);
    // The computed offset is only the default: a true `flag` together with a numeric `pos`
    // replaces it below, and a `pos` that is not a number leaves it in force.
    float offset = static_cast<float>(ChapterMapItems::startOffset(placed, start, height));
    const Json* flag = JsonField::find((*_params), "flag");
    if (flag && flag->is_boolean() && flag->get<bool>())
        if (const Json* pos = JsonField::find((*_params), "pos")) {
            // The city hands a saved offset as [x, y]; a return of the view as y alone.
            const Json& y = pos->is_array() && pos->size() >= 2 ? (*pos)[1] : *pos;
            if (auto value = JsonField::number(y)) offset = static_cast<float>(*value);
        }
    _map->setInnerContainerPosition(platform::Vec2(0, offset));
    // Runs last, when the icons are in place and the scroll position is set, so an override may
    // use both.
    afterMap();
}

// The first item to accept the tap ends the search, so where two overlap the one placed earlier
// wins.
void ChapterMapView::onMapTap(platform::Vec2 world) {
    for (const auto& item : _items) {
        if (item.barrier && item.barrier->onTouch(world)) return;
        if (item.box && item.box->onTouch(world)) return;
    }
}

float ChapterMapView::mapPosition() const { return _map ? _map->getInnerContainerPosition().y : 0; }

// Opens the level tip of the barrier asked for, as if the player had picked it on the map.
void ChapterMapView::obtainJump() {
    const size_t item = ChapterMapItems::jumpItem(barriersOf(_barriers), *_jumpBarrier);
    // The number is calculated, not looked up, so it may lie past the items when the layout had
    // too few points, or land on a box. In these cases nothing opens and _jumpIndex stays unset.
    if (item == 0 || item > _items.size() || !_items[item - 1].barrier) return;
    // Kept counting from 1, unlike the index used on _items.
    _jumpIndex = static_cast<int64_t>(item);
    if (g_obtainManager) g_obtainManager->setOnBattle(true);
    _items[item - 1].barrier->showLevelTip();
}

// Reads everything from the model afresh and does not touch the map, so it can be called alone
// when stars or boxes change.
void ChapterMapView::updateStarRow() {
    const auto* entry = chapterData(_chapter);
    if (!entry || !entry->base) return;
    const Json& base = *entry->base;
    for (int n = 1; n <= static_cast<int>(_starBoxes.size()); ++n) {
        starPrizeBtn::Data data;
        data.index = n;
        data.isFinished = progress() && progress()->isGetBoxReward(_chapter, n);
        data.curStar = entry->curStar;
        data.star = need(base, n);
        // Boxes are numbered from 1 in keys and labels but stored from 0.
        _starBoxes[static_cast<size_t>(n - 1)]->setData(data);
        const std::string label = "lblStar" + std::to_string(n);
        if (auto text = part<platform::ui::Text>(label.c_str()))
            text->setString(std::to_string(data.star));
    }
    if (auto stars = part<platform::ui::Text>("lblStar")) {
        stars->setString(std::to_string(entry->curStar) + "/" + std::to_string(entry->star));
        // Green needs an exact match: 30/30 is green and 29/30 white. A chapter whose total and
        // count are both 0 is green too, although its bar stays at 0.
        stars->setTextColor(entry->curStar == entry->star ? kAllStars : kSomeStars);
    }
    if (auto bar = part<platform::ui::LoadingBar>("loadingBar"))
        bar->setPercent(static_cast<float>(ChapterMapItems::starPercent(entry->curStar, entry->star)));
}

void ChapterMapView::openStarTip(int index, const std::string& source) {
    // A tip that is still attached and visible blocks a second one; one that was removed or hidden
    // does not.
    if (_openStarTip && _openStarTip->getParent() && _openStarTip->isVisible()) return;
    const auto* entry = chapterData(_chapter);
    if (!entry || !entry->base || !g_tipManager) return;
    const Json& base = *entry->base;
    const std::string n = std::to_string(index);
    const Json* icons = JsonField::find(base, "startReward" + n + "ShowIcon");
    const Json* counts = JsonField::find(base, "startReward" + n + "ShowCount");
    const int64_t needed = need(base, index);
    Json box{{"cotents", icons ? *icons : Json::array()},
             {"nums", counts ? *counts : Json::array()},
             {"mapID", _chapter},
             {"quality", index},
             {"enoughStars", needed <= entry->curStar},
             {"ndStars", needed}};
    // The key is left out for an empty source, so its presence alone tells the two cases apart.
    if (!source.empty()) box["opensrc"] = source;
    _openStarTip = g_tipManager->showTipLayerWithParams("TipBattleBoxReward", Json::array({box, index}));
}

Json ChapterMapView::wayBackRecord() const {
    // A battle replaces the city: the view is not recorded for it.
    const bool inCity =
        std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()) != nullptr;
    // Before the first complete build _chapter may still be 0, which would be no place to return
    // to.
    if (!inCity || !_built) return Json();
    // These keys are the ones receive() and buildMap() read back: chapterID picks the chapter, and
    // `flag` with `pos` restores the scroll position instead of centring on the next item.
    return Json{{"folder", _folder}, {"view", _viewName}, {"flag", true}, {"chapterID", _chapter}, {"pos", mapPosition()}};
}
