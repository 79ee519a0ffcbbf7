/*
 * Shows a relic's current and next refine values with the cost of the step, and carries the refine
 * out. updInfo redraws the page and leaves one verdict in _error, which onPurify reads to decide
 * between sending the request and explaining why not. A successful reply runs onRefined, where
 * labels fly to the old values and count them up; the last count calls updInfo again. The lock set
 * before the request lasts through that animation, so one refine is finished on screen before the
 * next can start.
 */
#include "app/views/holy/PurifyFunc.h"

#include <nlohmann/json.hpp>

#include "app/RefAndUpgActMg.h"
#include "app/common/c_Base.h"
#include "app/components/EffectText.h"
#include "app/layer/l_ObtainWay.h"
#include "app/views/holy/FuncsView.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "managers/GAudioManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

const bool registered = [] {
    // Page 2 needs nothing but the relic; the addition is ignored.
    FuncsView::registerPage(2, [](std::shared_ptr<Holy> relic, const Json& addition) -> std::shared_ptr<platform::Node> {
        return platform::ui::create<PurifyFunc>(std::move(relic));
    });
    return true;
}();

// Kinds are the type id divided by 10000 with the rest dropped: 42505 gives 4, an item, and ids
// from 60000 to 69999 give 6, a relic.
constexpr int64_t kItemKind = 4, kRelicKind = 6;
constexpr int64_t kSkillQuality = 1;
const platform::Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255);
const platform::Color3B kYellow3(255, 255, 0), kGreen3(0, 255, 0);
// The relic refine master: kind 4 of the master levels.
constexpr int kRefineMaster = 4;

int64_t column(const Holy& holy, const char* name, int64_t fallback) {
    return holy.getBase() ? JsonField::wholeOr(*holy.getBase(), name, fallback) : fallback;
}

// The table row of a cost entry's type id, for its icon and name.
Json rowOf(int64_t typeID) {
    // A relic id the manager does not know falls through to the item table. An id found in neither
    // gives an empty object, so callers show a blank name and use quality 6.
    if (typeID / 10000 == kRelicKind && g_holyManager)
        if (auto row = g_holyManager->getHolyItem(typeID)) return *row;
    if (g_clientDB)
        if (auto* table = g_clientDB->findTable("item"))
            if (const Json* row = table->findById(ConfigKey(typeID))) return *row;
    return Json::object();
}

void openObtainWay(int64_t typeID) {
    if (!g_sceneManager || !g_tipManager) return;
    auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(typeID);
}

std::vector<int64_t> wholeList(const Json* value) {
    std::vector<int64_t> out;
    if (value && value->is_array())
        for (const Json& entry : *value) out.push_back(JsonField::whole(entry).value_or(0));
    return out;
}

}  // namespace

PurifyFunc::PurifyFunc(std::shared_ptr<Holy> relic) : _relic(std::move(relic)) {}

int64_t PurifyFunc::heldOf(int64_t typeID, const Holy& relic) {
    // Kinds other than items and relics count as none held, so a cost entry of such a kind shows
    // as short whenever it needs at least one.
    const int64_t kind = typeID / 10000;
    if (kind == kItemKind) {
        auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(typeID) : nullptr;
        return item ? item->getCount() : 0;
    }
    if (kind == kRelicKind) return g_holyManager ? g_holyManager->getNumOfID(typeID, relic.getID(), true, true) : 0;
    return 0;
}

std::optional<Json> PurifyFunc::costRow(const Holy& relic) {
    // The configured row for the current level comes first. Without one, a relic at its limit gets
    // a zero-cost row, since it has no further step to pay for. Below the limit the result is
    // empty, which updInfo turns into kNoRow.
    const int64_t refine = relic.getRefine();
    if (g_clientDB)
        if (const Json* row = g_clientDB->getHolyPurifyCfg(refine, relic.getConfigID())) return *row;
    if (refine >= column(relic, "refineLevelLimit", 0))
        return Json{{"needGold", 0}, {"needObj", {kFallbackItem}}, {"needNum", {0}}};
    return std::nullopt;
}

void PurifyFunc::init() {
    // The page is the screen's size; without a relic it shows nothing.
    setContentSize(platform::Size(640, 960));
    if (!_relic || !loadLayout(kPageLayout, false)) return;
    const Json row = _relic->getBase() ? *_relic->getBase() : Json::object();
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(column(*_relic, "quality", 6))));
    }
    FuncsView::showRelic(part("holyNode"),
                         "#" + JsonField::textOr(row, "folder", "holy") + "/" + JsonField::textOr(row, "code", "") + "_b.png",
                         nullptr, whileAlive([this] { FuncsView::leaveFrom(*this); }));
    if (auto tips = part<platform::ui::Button>("btnTips")) {
        // The skill tip button appears only for quality 1 or lower; a relic without a quality
        // counts as 6 and hides it.
        tips->setVisible(column(*_relic, "quality", 6) <= kSkillQuality);
        tips->addClickEventListener(whileAlive([this](platform::ui::Widget*) { openSkillTips(); }));
    }
    // A worn relic's feedback names the wearer's relic refine master when it rises.
    if (_relic->getOwner() != 0 && g_petManager) {
        // The wearer's level is noted when the page opens, as the base that the first refine is
        // compared with. Master kinds count from 1 and the array from 0, hence the - 1.
        _owner = g_petManager->getPetBySvrID(Json(_relic->getOwner()));
        if (_owner && g_petCalculateManager) _masterLevel = g_petCalculateManager->getMasterLevels(*_owner)[kRefineMaster - 1];
    }
    if (auto button = part<platform::ui::Button>("btnPurify")) {
        button->setTitleText(texts::get(kTextButton));
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onPurify(); }));
    }
    // The obtain-way buttons name the refining item and the relic itself, whatever the row.
    if (auto first = part<platform::ui::Button>("btnIconBg_1"))
        first->addClickEventListener(whileAlive([](platform::ui::Widget*) { openObtainWay(kFallbackItem); }));
    if (auto second = part<platform::ui::Button>("btnIconBg_2"))
        second->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            if (_relic) openObtainWay(_relic->getConfigID());
        }));
    // Comes last, because it fills in the parts of the layout loaded above.
    updInfo();
}

std::string PurifyFunc::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    // The marker tells a missing label apart from one that is present but empty.
    return label ? label->getString() : std::string("(none)");
}

void PurifyFunc::updInfo() {
    // This is also where a successful refine releases its lock, after the final count has ended.
    _locked = false;
    if (!_relic) return;
    const int64_t r = _relic->getRefine();
    const int64_t cap = column(*_relic, "refineLevelLimit", 0);
    const int64_t type1 = column(*_relic, "refineEffectType1", 0), type2 = column(*_relic, "refineEffectType2", 0);
    setText("lblCurLevel", texts::get(kTextLevel, r));
    for (const char* name : {"lblAttrDesc_1", "lblAttrDesc_2"}) setText(name, EffectText::name(type1) + " ");
    for (const char* name : {"lblAttr2Desc_1", "lblAttr2Desc_2"}) setText(name, EffectText::name(type2) + " ");
    // At the limit both columns show the same level. With a limit of 5, level 4 is compared with
    // 5, and level 5 with itself.
    const int64_t next = r >= cap ? r : r + 1;
    setText("lblAttrValue_1", EffectText::signedValue(type1, _relic->getPurifyValue(r, 1)));
    setText("lblAttr2Value_1", EffectText::signedValue(type2, _relic->getPurifyValue(r, 2)));
    setText("lblAttrValue_2", EffectText::signedValue(type1, _relic->getPurifyValue(next, 1)));
    setText("lblAttr2Value_2", EffectText::signedValue(type2, _relic->getPurifyValue(next, 2)));

    _error = kNone;
    _errorType = 0;
    auto row = costRow(*_relic);
    // A missing row below the limit is drawn as costing nothing, but kNoRow keeps onPurify from
    // sending a request on the strength of that zero cost.
    if (!row) {
        platform::Log::warning("holy: relic {} has no refine row for level {}", _relic->getConfigID(), r + 1);
        row = Json{{"needGold", 0}, {"needObj", {kFallbackItem}}, {"needNum", {0}}};
        _error = kNoRow;
    }
    const int64_t gold = JsonField::wholeOr(*row, "needGold", 0);
    setText("lblCostGold", std::to_string(gold));
    const auto objects = wholeList(JsonField::find(*row, "needObj"));
    const auto counts = wholeList(JsonField::find(*row, "needNum"));
    for (size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        show("ItemNode_" + n, i < objects.size());
        if (i >= objects.size()) continue;
        const int64_t type = objects[i];
        // An entry without a matching count needs 0 and so is never short.
        const int64_t need = i < counts.size() ? counts[i] : 0;
        const int64_t held = heldOf(type, *_relic);
        const Json entry = rowOf(type);
        const int64_t quality = JsonField::wholeOr(entry, "quality", 6);
        if (auto icon = part<platform::ui::ImageView>("icon_" + n))
            if (auto res = UIHelper::getIconResByCode(JsonField::textOr(entry, "code", ""), 2)) icon->loadTexture(*res);
        if (auto frame = part<platform::ui::ImageView>("iconBg_" + n))
            frame->loadTexture(UIHelper::getIconBgResByQuality(quality));
        if (auto name = part<platform::ui::Text>("lblItemName_" + n)) {
            name->setString(JsonField::textOr(entry, "name", ""));
            name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
        }
        if (auto count = part<platform::ui::Text>("lblItemCount_" + n)) {
            count->setString(std::to_string(held) + "/" + std::to_string(need));
            count->setTextColor(held < need ? kRed : kGreen);
        }
        // The first short entry is kept, so a tap on the button opens the obtain way for that one
        // even when the second is short too.
        if (held < need && _error == kNone) {
            _error = kShortEntry;
            _errorType = type;
        }
    }
    // One entry stands in the middle; two side by side.
    if (auto first = part("ItemNode_1")) first->setPositionX(objects.size() == 1 ? 320 : 220);
    // The later checks override the earlier ones: short gold replaces a short entry, and the limit
    // replaces both. Holding 2 of 5 items and 100 of 500 gold ends as kShortGold, so the player is
    // sent for gold first. kNoRow is left standing, and without a role model the gold check is
    // skipped.
    if (_error != kNoRow) {
        if (g_selfModel && gold > g_selfModel->getGold()) _error = kShortGold;
        if (r >= cap) _error = kAtCap;
    }
}

void PurifyFunc::onPurify() {
    if (_locked || !_relic) return;
    // Relies on the verdict of the last updInfo and checks nothing anew. These cases return before
    // the lock is set, so the button stays usable.
    switch (_error) {
        case kShortEntry: openObtainWay(_errorType); return;
        case kShortGold: openObtainWay(ITEM_GOLD); return;
        case kAtCap:
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextAtCap));
            return;
        case kNoRow:
            platform::Log::warning("holy: no refine sent for relic {} without a cost row", _relic->getConfigID());
            return;
        default: break;
    }
    if (!g_svrManager) return;
    // Set before the request leaves, so a second tap cannot pay for another refine while the reply
    // is on its way.
    _locked = true;
    SvrManager::SendOptions options;
    // The reply of an error never reaches the page: the request's own failure frees it.
    options.onFailure = whileAlive([this] { _locked = false; });
    g_svrManager->s_httpRequest(
        "HolyRefine",
        whileAlive([this](const Json& result, const std::string&) {
            // The levels are in the reply's second element. A reply of another shape passes an
            // empty object, and onRefined then takes the levels from the relic itself.
            const Json data = result.is_array() && result.size() > 1 ? result[1] : Json::object();
            onRefined(_relic, data);
        }),
        Json{{"holyID", _relic->getID()}}, options);
}

void PurifyFunc::openSkillTips() {
    if (!_relic || !g_tipManager) return;
    TipManager::TipArgs args;
    args.record = _relic;
    g_tipManager->showTipLayer("HolySkillTips", args);
}

void PurifyFunc::onRefined(const std::shared_ptr<Holy>& relic, const Json& result) {
    if (relic) _relic = relic;
    if (!_relic) return;
    // Held until the last count ends in updInfo; a refine sent sooner would start while the labels
    // still show the old values.
    _locked = true;
    if (g_audioManager) g_audioManager->playEffectByConfig("PUIRFY_SOUND");
    // Without levels in the reply, a rise of one is assumed: a relic now at refine 5 is shown
    // going from 4 to 5.
    const int64_t pre = JsonField::wholeOr(result, "preRefine", _relic->getRefine() - 1);
    const int64_t now = JsonField::wholeOr(result, "nxtRefine", _relic->getRefine());
    const std::string name = _relic->getBase() ? JsonField::textOr(*_relic->getBase(), "name", "") : "";
    const int64_t type1 = column(*_relic, "refineEffectType1", 0), type2 = column(*_relic, "refineEffectType2", 0);
    // Both ends are worked out from the levels and kept as numbers: their difference is the gain
    // shown, and the counts below run from old to new.
    const double old1 = _relic->getPurifyValue(pre, 1), new1 = _relic->getPurifyValue(now, 1);
    const double old2 = _relic->getPurifyValue(pre, 2), new2 = _relic->getPurifyValue(now, 2);
    auto gainLine = [](int64_t type, double gain) {
        return EffectText::name(type) + " +" + RefAndUpgActMg::numToString(EffectText::isPercent(type), gain);
    };
    std::shared_ptr<platform::Node> level = RefAndUpgActMg::createLabel(texts::get(kTextRefined, name, now), kYellow3, 26);
    std::shared_ptr<platform::Node> first = RefAndUpgActMg::createLabel(gainLine(type1, new1 - old1), kGreen3, 24);
    std::shared_ptr<platform::Node> second = RefAndUpgActMg::createLabel(gainLine(type2, new2 - old2), kGreen3, 24);
    // Lowest first: the second effect, the first, the level, then the master's lines.
    std::vector<std::shared_ptr<platform::Node>> column{second, first, level};
    // From its declaration on, `column` is this vector and hides the lookup function of the same
    // name, so table values have to be read before it. The call may append lines for a risen
    // master, and the level it returns becomes the base for the next refine.
    if (_owner) _masterLevel = RefAndUpgActMg::createMasterLabels(_owner, _masterLevel, &column, kRefineMaster);
    // The first three entries are the fixed labels that fly to their targets; whatever follows
    // came from the master and is removed in place instead. For a relic without a wearer this list
    // is empty.
    std::vector<std::shared_ptr<platform::Node>> masters(column.begin() + 3, column.end());
    auto holder = part("holyNode");
    // The labels start half the holder's height above its position: a holder at (320, 600) and 200
    // high gives (320, 700).
    platform::Vec2 at = holder ? holder->getPosition() + platform::Vec2(0, holder->getContentSize().height / 2)
                               : platform::Vec2(320, 750);
    RefAndUpgActMg::addNodeList(root(), at, &column);
    for (const auto& line : masters) RefAndUpgActMg::showAndRemove(line);
    const bool percent1 = EffectText::isPercent(type1), percent2 = EffectText::isPercent(type2);
    std::string levelFormat = texts::get(kTextLevel);
    // The level text is written for a number, but the count fills a string into its format, as in
    // "+%s" below, so the first %d becomes %s. A text without %d is left as it is.
    if (auto mark = levelFormat.find("%d"); mark != std::string::npos) levelFormat.replace(mark, 2, "%s");
    // Each count is started by the end of its label's flight, so the old value stays readable
    // until the gain reaches it.
    RefAndUpgActMg::flyTxt(root(), level, part("lblCurLevel"), whileAlive([this, pre, now, levelFormat] {
        RefAndUpgActMg::scrollTxt(part("lblCurLevel"), static_cast<double>(pre), static_cast<double>(now), false, levelFormat);
    }));
    RefAndUpgActMg::flyTxt(root(), first, part("lblAttrValue_1"), whileAlive([this, old1, new1, percent1] {
        RefAndUpgActMg::scrollTxt(part("lblAttrValue_1"), old1, new1, percent1, "+%s");
    }));
    // The last count redraws the page, which frees it.
    RefAndUpgActMg::flyTxt(root(), second, part("lblAttr2Value_1"), whileAlive([this, old2, new2, percent2] {
        RefAndUpgActMg::scrollTxt(part("lblAttr2Value_1"), old2, new2, percent2, "+%s", whileAlive([this] { updInfo(); }));
    }));
}

void PurifyFunc::onExit() { Screen::onExit(); }

}  // namespace holy
