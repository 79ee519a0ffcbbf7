/*
 * Builds one button of the daily strip from its page position and passes taps on. init resolves
 * the page to a map id and asks once whether that map is open; the grey picture, the lock texts
 * and the red point follow from that answer and are not refreshed later here. A tap runs from the
 * picture's touch listener through onClick to the handler, which is looked up at tap time and so
 * may be set after init.
 */
#include "app/views/dailycopy/dailyBtn.h"

#include <nlohmann/json.hpp>

#include "app/common/LevelHubCells.h"
#include "app/views/PageCellPress.h"
#include "config/Texts.h"
#include "managers/DailyCopyManager.h"
#include "managers/GAudioManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// Runs at start-up to register the maker. A page that is not a whole number becomes page 1.
const bool registered = [] {
    LevelHubCells::setMaker(LevelHubCells::kDailyButton, [](const Json& page) -> std::shared_ptr<platform::Node> {
        return platform::ui::create<dailyBtn>(JsonField::whole(page).value_or(1));
    });
    return true;
}();

}  // namespace

dailyBtn::dailyBtn(int64_t page) : _page(page) { setName("dailyBtn" + std::to_string(page)); }
dailyBtn::~dailyBtn() = default;

std::shared_ptr<platform::Node> dailyBtn::getImg() const { return part("imgPic"); }

// Answers from what the button shows, not from the manager, and is false when the layout has no
// red point.
bool dailyBtn::hasRedPoint() const {
    auto point = part("imgRedPoint");
    return point && point->isVisible();
}

void dailyBtn::init() {
    if (!hasLayout()) return;
    if (!g_dailyCopyManager) return;
    const auto order = g_dailyCopyManager->sortDailyMapId();
    // Positions count from 1, so page 3 takes order[2]. A page out of range keeps map id 0, and
    // the lookups below run with that.
    if (_page >= 1 && _page <= static_cast<int64_t>(order.size())) _mapID = order[static_cast<size_t>(_page - 1)];
    const Json row = g_dailyCopyManager->getConfigDailyMapById(_mapID);
    _open = g_dailyCopyManager->isCopyOpen(_mapID);

    auto picture = part<platform::ui::ImageView>("imgPic");
    if (picture) {
        // The key is looked for first because operator[] on a const nlohmann object must not be
        // given a missing key. With an empty icon text the layout's own picture stays.
        const std::string icon = JsonField::shownText(JsonField::find(row, "ICON") ? row["ICON"] : Json());
        if (!icon.empty()) picture->loadTexture("ui/dailycopy/Dungeons_" + icon + ".png");
        if (!_open) picture->setProgram(platform::Program::Grey, true);
    }
    // The map's name, as the strip has always shown it.
    setText("lblName", JsonField::textOr(row, "name", ""));
    for (const char* closedOnly : {"imgLock", "lblLocked", "lblDes"})
        show(closedOnly, !_open);
    auto locked = part<platform::ui::Text>("lblLocked");
    if (locked) locked->setString(texts::get(kTextLocked));
    if (auto description = part<platform::ui::Text>("lblDes"); description && !_open) {
        description->setString(g_dailyCopyManager->lockText(_mapID, texts::get(kTextLevel), texts::get(kTextDays),
                                                            texts::get(kTextSunday)));
    }
    show("imgRedPoint", _open && !g_dailyCopyManager->isMapPass(_mapID));

    // The picture is the touch target, so without it there is nothing to listen on.
    if (!picture) return;
    picture->setTouchEnabled(true);
    // The touch must also reach the page view, or a drag that begins on the picture could not
    // scroll the strip.
    picture->setSwallowTouches(false);
    // The page view carries the button sideways: its travel on the page makes a drag.
    picture->addTouchEventListener(whileAlive(PageCellPress::listener(
        {.measured = this, .axis = PageCellPress::Axis::X}, [this](Widget* sender) {
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
            onClick();
        })));
}

void dailyBtn::onClick() {
    if (_click) _click(_page);
}
