/*
 * Runs a batch of culture requests for one pet as a loop of callbacks. The constructor builds the
 * dialog, stores the values before the try and calls send. A successful reply goes to
 * cultureRandCallBack, which adds a cell and hands over to afterTry; that either ends the batch
 * through setDesc or waits, stores fresh values and calls send again. _petData must be filled
 * before a request leaves, because the reply's cell subtracts it from the pet's updated record.
 */
#include "app/views/genius/OneKeyTrain.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/genius/OneKeyTrainCell.h"
#include "app/views/genius/TrainPanels.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/ItemManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The order is a contract: entry n fills slot n of _petData and pairs with getMaxTrainValue(n +
// 1), and the cell reads the slots in the same order.
constexpr const char* kFields[4] = {"hp", "atk", "def", "spe"};

// The costs, read once when the module loads its first dialog.
struct Costs {
    int64_t normalItemId = 40531, normalItemNum = 0, diamondItemId = 40531, diamondItemNum = 0, diamonds = 0;
};
// The static keeps the first result for the rest of the run, so the first call has to come once
// g_clientDB is set; before that the fallback ids and zero costs would stay.
const Costs& costs() {
    static const Costs read = [] {
        Costs c;
        auto number = [](const char* name, int64_t fallback) {
            return g_clientDB ? static_cast<int64_t>(g_clientDB->getCtrlNumber(name).value_or(static_cast<double>(fallback)))
                              : fallback;
        };
        c.normalItemId = number("culture_normal_item_id", c.normalItemId);
        c.normalItemNum = number("culture_normal_item_num", 0);
        c.diamondItemId = number("culture_diamond_item_id", c.diamondItemId);
        c.diamondItemNum = number("culture_diamond_item_num", 0);
        c.diamonds = number("culture_diamond_use_diamond", 0);
        return c;
    }();
    return read;
}

// No item record counts as 0, and a negative count is raised to 0, so the cost check and the shown
// "x" number never go below zero.
int64_t itemCount(int64_t typeID) {
    auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(typeID) : nullptr;
    return item ? std::max<int64_t>(item->getCount(), 0) : 0;
}

// The trained value is the first element of the field's array. A missing field, a non-array or an
// empty array gives 0, and a fraction is rounded down, so 12.7 reads as 12.
int64_t trained(const Pet& pet, const char* field) {
    const Json* pair = JsonField::find(pet.getCulture(), field);
    if (!pair || !pair->is_array() || pair->empty()) return 0;
    return static_cast<int64_t>(std::floor(JsonField::number((*pair)[0]).value_or(0)));
}

// Runs during static initialisation, before any dialog is asked for. The opener reads g_petManager
// when it is called, not here, so the manager need not exist yet.
const bool registered = [] {
    OneKeyTrain::registerOpener();
    return true;
}();

}  // namespace

void OneKeyTrain::registerOpener() {
    // (a: the pet's server id, b: a callback nobody reads, c: the normal flag)
    TipManager::setOpener(TrainPanels::kOneKeyTrain, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto pet = g_petManager ? g_petManager->getPetByID(args.arg("a")) : nullptr;
        if (!pet) {
            platform::Log::warning("genius: the one-key culture was asked for a pet the roster lacks");
            return nullptr;
        }
        const Json& normal = args.arg("c");
        // Diamond mode needs an explicit boolean false; a missing or non-boolean "c" gives normal
        // mode.
        return std::make_shared<OneKeyTrain>(pet, !(normal.is_boolean() && !normal.get<bool>()));
    });
}

OneKeyTrain::OneKeyTrain(std::shared_ptr<Pet> pet, bool normal) : _data(std::move(pet)), _trainType(normal ? 0 : 1) {
    auto root = loadContent(LAYOUT);
    if (!root) return;
    if (auto t = part<platform::ui::Text>("title")) {
        t->setString(texts::get(kTextTitle));
        t->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    if (auto t = part<platform::ui::Text>("Text_1_22")) t->setString(texts::get(kTextItems));
    if (auto t = part<platform::ui::Text>("Text_1_26")) t->setString(texts::get(kTextDiamonds));
    if (auto desc = part("desc")) desc->setVisible(false);
    // Binds one button to one member function. A title of 0 keeps the caption from the layout, and
    // a button the layout lacks is passed over.
    auto wire = [this](const char* name, int title, void (OneKeyTrain::*fn)()) {
        auto b = part<platform::ui::Button>(name);
        if (!b) return;
        if (title) b->setTitleText(texts::get(title));
        b->addClickEventListener(whileAliveForLife([this, fn](platform::ui::Widget*) { (this->*fn)(); }));
    };
    wire("btnBuy", kTextStop, &OneKeyTrain::onStopClicked);
    wire("btn_continue", kTextDone, &OneKeyTrain::onDoneClicked);
    wire("btn_close", 0, &OneKeyTrain::onCloseClicked);
    if (auto done = part("btn_continue")) done->setVisible(false);
    if (auto holder = part("Panel_List")) {
        holder->setContentSize(platform::Size(kListWidth, kListHeight));
        _lv = platform::ui::ListView::create();
        _lv->setName("lv");
        _lv->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
        _lv->setContentSize(platform::Size(kListWidth, kListHeight));
        holder->addChild(_lv);
    }
    // The stored values must be taken before send. A layout that fails to load has already
    // returned above, so no try is paid for without a dialog to show it.
    updateItemInfo();
    setPreAttrValue();
    send();
}

OneKeyTrain::~OneKeyTrain() = default;

std::string OneKeyTrain::text(const std::string& name) const {
    auto t = part<platform::ui::Text>(name);
    return t ? t->getString() : std::string();
}

std::shared_ptr<OneKeyTrainCell> OneKeyTrain::cell(size_t index) const {
    return index < _cells.size() ? _cells[index] : nullptr;
}

// Slots 0 to 3 take the trained attributes and slot 4 the team's fight point. It has to run before
// each try, since afterwards the record holds the new values and the old ones are gone.
void OneKeyTrain::setPreAttrValue() {
    for (int n = 0; n < 4; ++n) _petData[static_cast<size_t>(n)] = _data ? trained(*_data, kFields[n]) : 0;
    _petData[4] = g_petManager ? g_petManager->getTeamFightPoint(true) : 0;
}

void OneKeyTrain::send() {
    if (!_data || !g_svrManager) return;
    _open = true;
    SvrManager::SendOptions options;
    // A failed try ends the batch instead of leaving it waiting for a reply that never comes.
    options.onFailure = whileAlive([this] {
        _open = false;
        setDesc(kTextFailed);
    });
    g_svrManager->s_httpRequest("PetOneKeyTrain", whileAlive([this](const Json& reply, const std::string& code) {
                                    if (code == "success") cultureRandCallBack(reply);
                                }),
                                Json{{"petID", _data->getID()}, {"senior", _trainType}, {"accu", 1}, {"oneKey", 1}}, options);
}

// Builds the cell from two sources: _petData as it was before the try, and the pet's record as it
// stands after the reply.
void OneKeyTrain::cultureRandCallBack(const Json& reply) {
    // After the dialog closed the reply has updated the records, and nothing more happens.
    if (!getParent()) return;
    _open = false;
    auto cell = platform::ui::create<OneKeyTrainCell>();
    cell->setPreData(_petData);
    cell->setData(_trainType, _count, _data, reply);
    _cells.push_back(cell);
    if (_lv) {
        _lv->pushBackCustomItem(cell);
        _lv->refreshView();
        // The first cell stays at the top; from the second on the list jumps down so that the
        // latest try is in view.
        if (_cells.size() > 1) _lv->jumpToBottom();
    }
    updateItemInfo();
    afterTry();
}

// Decides whether the batch goes on. Full attributes are checked before the cost, so a pet that is
// finished gets that message even when the player has also run out of items.
void OneKeyTrain::afterTry() {
    if (isAttrMax()) {
        setDesc(kTextAllMax);
        return;
    }
    const Costs& c = costs();
    // A request is a ten-times culture, so the player must hold ten times the single cost. With
    // normalItemNum at 3, a count of 30 goes on and 29 ends the batch; diamond mode needs both the
    // items and the diamonds.
    const bool short_ = _trainType == 0
                            ? itemCount(c.normalItemId) < 10 * c.normalItemNum
                            : itemCount(c.diamondItemId) < 10 * c.diamondItemNum ||
                                  (g_selfModel ? g_selfModel->getDiamond() : 0) < 10 * c.diamonds;
    if (short_) {
        setDesc(kTextTooFew);
        return;
    }
    // The number already belongs to the next try while the wait runs: after the first reply _count
    // is 2 although one cell exists, and a stop during the wait leaves it so.
    ++_count;
    delayCall(kWait, [this] {
        // The stop flag is read here and not when the button is pressed, so a try already sent
        // still gets its cell and its costs shown.
        if (_stop) {
            setDesc(kTextStopped);
            return;
        }
        setPreAttrValue();
        send();
    });
}

// True when all four values equal their maxima, so one attribute that can still grow keeps the
// batch going. Without a pet it is false.
bool OneKeyTrain::isAttrMax() const {
    if (!_data) return false;
    for (int n = 1; n <= 4; ++n)
        if (trained(*_data, kFields[n - 1]) != _data->getMaxTrainValue(n)) return false;
    return true;
}

// The common end of the batch for all four outcomes: it swaps the two panels for the message and
// the stop button for the done button. Nothing calls send after it.
void OneKeyTrain::setDesc(int textID) {
    _ended = true;
    for (const char* name : {"Panel_2_0", "Panel_2_1"})
        if (auto p = part(name)) p->setVisible(false);
    if (auto desc = part<platform::ui::Text>("desc")) {
        desc->setString(texts::get(textID));
        desc->setVisible(true);
    }
    if (auto stop = part("btnBuy")) stop->setVisible(false);
    if (auto done = part("btn_continue")) done->setVisible(true);
}

void OneKeyTrain::updateItemInfo() {
    if (auto t = part<platform::ui::Text>("Text_2_24"))
        t->setString("x" + lazy::intToString(static_cast<double>(itemCount(costs().normalItemId))));
    if (auto t = part<platform::ui::Text>("Text_2_28"))
        t->setString("x" + lazy::intToString(static_cast<double>(g_selfModel ? g_selfModel->getDiamond() : 0)));
}

// Changes the buttons at once but leaves the open request alone. If that try fills the attributes
// or uses up the items, afterTry shows that message instead of the stopped one.
void OneKeyTrain::onStopClicked() {
    _stop = true;
    if (auto done = part("btn_continue")) done->setVisible(true);
    if (auto stop = part("btnBuy")) stop->setVisible(false);
    updateItemInfo();
}

void OneKeyTrain::onCloseClicked() {
    hide();
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", GENIUS::TRAIN_UP}});
}

void OneKeyTrain::onDoneClicked() {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextDone));
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", GENIUS::TRAIN_UP}});
    hide();
}
