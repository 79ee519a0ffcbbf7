/*
 * Shows one stone with the count held against the "soulNum" needed, and offers summoning when
 * there are enough or the pet's details when there are not. setData fills the row, and stone
 * events received after onEnter either recount it or, once the stone is used up, ask the owner to
 * rebuild its list. The owner is reached through _delegate, which is locked for each call and may
 * be gone.
 */
#include "app/views/genius/SpiriteCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/tips/DragGuard.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "data/PetSpirit.h"
#include "engine/Context.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kPressedScale = 1.1f;
constexpr int kStonePage = 1;
const platform::Color4B kEnough(0, 255, 0, 255);
const platform::Color4B kShort(255, 255, 255, 255);

// A stone without a base row, or a row without the field, needs 0.
int64_t soulNum(const PetSpirit& stone) {
    return stone.getBase() ? JsonField::wholeOr(*stone.getBase(), "soulNum", 0) : 0;
}

// Stone ids and pet ids differ; the converted id is what stone events are compared with and what
// the details dialog's pet is created from.
int64_t petTypeOf(const PetSpirit& stone) { return UIHelper::convertStoneIDToPetID(stone.getID()); }

// A click on a button that was no drag of the list.
void onTap(const std::shared_ptr<platform::ui::Widget>& button, std::function<void()> action) {
    DragGuard::watch(button, [action = std::move(action)](bool dragged) {
        if (!dragged) action();
    });
}

}  // namespace

SpiriteCell::SpiriteCell(int position) { setIndex(position); }

void SpiriteCell::init() {
    // The list lays its cells out by the cell's own size, not the layout's.
    setContentSize(platform::Size(kWidth, kHeight));
    // The size is set before this check, so a cell without a layout still takes up its place in
    // the list.
    if (!hasLayout()) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    for (const char* name : {"name", "count", "count_0", "lblnotenough"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline({0, 0, 0, 255}, 1);
    setText("count", texts::get(kTextCount));
    setText("lblnotenough", texts::get(kTextNotEnough));
    for (const char* name : {"btn_right", "btn_get"})
        if (auto button = part<platform::ui::Widget>(name)) {
            button->setPressedActionEnabled(true);
            // The zoom is the amount added to the normal size, so a pressed scale of 1.1 is passed
            // as about 0.1.
            button->setZoomScale(kPressedScale - 1);
        }
    if (auto summon = part<platform::ui::Button>("btn_right"))
        summon->setTitleText(texts::get(kTextSummon));
    // The cell's buttons belong to it and go with it.
    onTap(part<platform::ui::Widget>("btn_right"), [this] { onSummon(); });
    onTap(part<platform::ui::Widget>("btn_get"), [this] { onGet(); });
    onTap(part<platform::ui::Widget>("Button_iconBg"), [this] { onGet(); });
}

// The stone is stored even when there is no layout to fill. A row without a quality is treated as
// quality 6.
void SpiriteCell::setData(std::shared_ptr<PetSpirit> stone) {
    _stone = std::move(stone);
    if (!_stone || !hasLayout()) return;
    const Json row = _stone->getBase() ? *_stone->getBase() : Json::object();
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    if (auto name = part<platform::ui::Text>("name")) {
        name->setString(JsonField::textOr(row, "name", "") + texts::get(kTextFragment));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    if (auto icon = part<platform::ui::ImageView>("icon"))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code1", ""), 2)) icon->loadTexture(*res);
    if (auto bg = part<platform::ui::ImageView>("iconBg"))
        bg->loadTexture(UIHelper::getIconBgResByQuality(quality));
    showCount();
}

// Exactly enough counts as enough: 50 of 50 shows a green "50/50" with the summon button, while 30
// of 50 shows a white "30/50" with the get button and the shortage label.
void SpiriteCell::showCount() {
    if (!_stone) return;
    const int64_t count = _stone->getCount(), need = soulNum(*_stone);
    const bool enough = count >= need;
    if (auto label = part<platform::ui::Text>("count_0")) {
        label->setString(std::to_string(count) + "/" + std::to_string(need));
        label->setTextColor(enough ? kEnough : kShort);
    }
    show("btn_right", enough);
    show("btn_get", !enough);
    show("lblnotenough", !enough);
}

// The owner may drop this cell while it handles the call, so keep holds the cell and owner holds
// the list until the call returns.
void SpiriteCell::onSummon() {
    auto owner = _delegate.lock();
    auto* list = dynamic_cast<Owner*>(owner.get());
    if (!list || !_stone) return;
    auto keep = shared_from_this();
    list->getPetBySpirite(_stone);
}

// Serves both the get button and the icon, whether or not there are enough stones. Without a tips
// layer no dialog is opened.
void SpiriteCell::onGet() {
    if (!_stone || !g_petManager || !g_sceneManager) return;
    auto tips = g_sceneManager->getTipsLayer();
    auto record = g_petManager->createPetByTypeID(petTypeOf(*_stone));
    auto dialog = tips ? g_sceneManager->showCCSView("l_DetailedInfo", tips) : nullptr;
    if (!dialog) return;
    if (auto* detail = c_Base::viewOf<l_DetailedInfo>(dialog.get())) detail->initWithData(record, kStonePage);
}

// The event only tells which pet's stone changed; the number is read from _stone, which must
// therefore be updated before the event is sent. Events for other pets are ignored.
void SpiriteCell::onStoneChanged(const Json& event) {
    if (!_stone || JsonField::wholeOr(event, "petID", 0) != petTypeOf(*_stone)) return;
    if (_stone->getCount() <= 0) {
        // The rebuild removes this cell; the list is held through the call and nothing of
        // the cell is touched after it.
        auto owner = _delegate.lock();
        if (auto* list = dynamic_cast<Owner*>(owner.get())) list->showListByType(2);
        return;
    }
    showCount();
}

// Without a game context nothing is subscribed, and the count then changes only through setData.
void SpiriteCell::onEnter() {
    Screen::onEnter();
    if (g_gameContext)
        keep(g_gameContext->addEvt(MODIFY_MSG::STONE, whileAlive([this](Json& event) { onStoneChanged(event); })));
}

void SpiriteCell::onExit() {
    Screen::onExit();
}
