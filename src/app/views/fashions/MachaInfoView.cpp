/*
 * Builds the outfit tip as a list of sections and leads from it to the enhance tab. The opener
 * registered with TipManager creates the view and hands it an entry; setData stores a copy, then
 * runs the fill methods, which read that copy and each append a section through addSection. The
 * order of those calls is the order on screen. The list is null when the layout fails to load, and
 * addSection then returns null so that each fill method stops early.
 */
#include "app/views/fashions/MachaInfoView.h"

#include <nlohmann/json.hpp>

#include "app/components/EffectText.h"
#include "app/views/fashions/MachaCell.h"
#include "app/views/fashions/SkInfCell.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "engine/VerticalLabel.h"
#include "managers/GAudioManager.h"
#include "managers/MechaManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::findPart;

namespace {

// Runs during static initialisation, so the tip can be opened by name without other code calling
// into this file. An "entry" in the arguments wins over the record's base data; with neither, the
// tip opens on an empty object.
const bool registered = [] {
    TipManager::setOpener(MachaInfoView::NAME, [](const TipManager::TipArgs& args) {
        Json entry = Json::object();
        if (const Json* given = args.data ? JsonField::find(*args.data, "entry") : nullptr)
            entry = *given;
        else if (args.record && args.record->getBase())
            entry = *args.record->getBase();
        auto tip = std::make_shared<MachaInfoView>();
        tip->setData(entry);
        return tip;
    });
    return true;
}();

std::string attrLine(int64_t type, double value) { return EffectText::name(type) + " " + EffectText::value(type, value); }

}  // namespace

MachaInfoView::MachaInfoView() : _entry(std::make_unique<Json>(Json::object())) {
    if (!loadContent(kLayout)) return;
    _list = part<platform::ui::ListView>("list");
    if (auto back = part<platform::ui::Button>("btnBack"))
        back->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onClickBack(); }));
}

MachaInfoView::~MachaInfoView() = default;

void MachaInfoView::show() {
    if (g_audioManager) g_audioManager->playViewOpenEffect();
    setVisible(true);
    showOver();
}

void MachaInfoView::hide() {
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    removeFromParent();
}

std::shared_ptr<platform::Node> MachaInfoView::section(const std::string& name) const {
    // Quiet: a section the outfit has not is no fault.
    return _list ? platform::ui::findPart<platform::Node>(_list, name, kind(), true) : nullptr;
}

// Wraps the section in a list item that is kItemGap taller and raises it by that gap, leaving the
// space below it: a section 100 high gets an item 120 high and sits at y 20. The name set on the
// root is what section() searches for.
std::shared_ptr<platform::Node> MachaInfoView::addSection(const char* layout, const char* name) {
    auto root = platform::ui::LayoutReader::load(layout);
    if (!root || !_list) return nullptr;
    root->setName(name);
    auto item = platform::ui::Layout::create();
    const platform::Size size = root->getContentSize();
    item->setContentSize(platform::Size(size.width, size.height + kItemGap));
    root->setPosition(platform::Vec2(0, kItemGap));
    item->addChild(root);
    _list->pushBackCustomItem(item);
    return root;
}

void MachaInfoView::setData(const Json& entry) {
    *_entry = entry;
    MachaCell::showHead(part<platform::ui::ImageView>("imgCard"), part("nameNode"), entry, kNameSize);
    // Dropping the old items lets setData be called again without doubling the sections.
    if (_list) _list->removeAllItems();
    const int64_t id = JsonField::wholeOr(entry, "ID", 0);
    fillBase();
    fillStg();
    // This test also protects fillTal, which uses g_mechaManager without checking it. The set
    // lookup below does the same for fillSuit.
    if (g_mechaManager && !g_mechaManager->talentRowsOf(id).empty()) fillTal();
    if (auto set = g_mechaManager ? g_mechaManager->setOf(id) : std::nullopt) fillSuit(*set);
    fillDes();
    // The layout pass comes last because fillTal changes its item's size after the item has joined
    // the list.
    if (_list) _list->doLayout();
}

void MachaInfoView::fillBase() {
    auto root = addSection(kBaseLayout, "MachaBase");
    if (!root) return;
    setText(findPart<platform::ui::Text>(root, "lblHead", kind()), texts::get(kTextBase));
    std::string line;
    if (g_mechaManager)
        for (const auto& e : g_mechaManager->getFashionAttValueByID(JsonField::wholeOr(*_entry, "ID", 0)).base)
            line += (line.empty() ? "" : "    ") + attrLine(e.effectType, e.effectValue);
    setText(findPart<platform::ui::Text>(root, "lblAttrs", kind()), line);
}

void MachaInfoView::fillStg() {
    auto root = addSection(kStgLayout, "MachaStg");
    if (!root) return;
    const int64_t id = JsonField::wholeOr(*_entry, "ID", 0);
    setText(findPart<platform::ui::Text>(root, "lblHead", kind()), texts::get(kTextStg));
    setText(findPart<platform::ui::Text>(root, "lblCaption", kind()), texts::get(kTextLevel));
    // With role level 30 and outfit level 12 the label reads "12/60"; without a self model the cap
    // shows as 0.
    const int64_t roleLevel = g_selfModel ? g_selfModel->getLevel() : 0;
    setText(findPart<platform::ui::Text>(root, "lblLevel", kind()),
            std::to_string(JsonField::wholeOr(*_entry, "level", 1)) + "/" + std::to_string(2 * roleLevel));
    const auto grown = g_mechaManager ? g_mechaManager->getFashionAttValueByID(id).add
                                      : std::vector<MechaManager::AttrEntry>{};
    // The layout is asked for four grown labels: with two attributes, the third and fourth are
    // hidden, and attributes past the fourth are not shown.
    for (size_t i = 0; i < 4; ++i) {
        auto label = findPart<platform::ui::Text>(root, "lblGrow" + std::to_string(i + 1), kind());
        if (!label) continue;
        label->setVisible(i < grown.size());
        if (i < grown.size()) setText(label, attrLine(grown[i].effectType, grown[i].effectValue));
    }
    if (auto button = findPart<platform::ui::Button>(root, "btnEnhance", kind())) {
        button->setTitleText(texts::get(kTextEnhance));
        button->setPressedActionEnabled(true);
        button->setZoomScale(0.1f);
        button->setEnabled(g_mechaManager && g_mechaManager->hasGetMecha(id));
        // The bright state follows the enabled state, so the button's look matches whether it can
        // be pressed.
        button->setBright(button->isEnabled());
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onStgCallback(); }));
    }
}

// Works in two passes: the first creates the labels and sums their heights, the second places them
// from the top once the total is known.
void MachaInfoView::fillTal() {
    auto root = addSection(kTalLayout, "MachaTal");
    if (!root) return;
    setText(findPart<platform::ui::Text>(root, "lblHead", kind()), texts::get(kTextTal));
    auto holder = findPart<platform::Node>(root, "talHolder", kind());
    if (!holder) return;
    const int64_t level = JsonField::wholeOr(*_entry, "level", 1);
    std::vector<std::shared_ptr<platform::ui::Text>> lines;
    float height = 0;
    for (const Json& talent : g_mechaManager->talentRowsOf(JsonField::wholeOr(*_entry, "ID", 0))) {
        auto label = platform::ui::Text::create(SkInfCell::lineOf(talent), "Arial", kTalentSize);
        label->setName("lblTalent");
        label->getVirtualRenderer()->setMaxLineWidth(kWrapWidth);
        // Anchored at the top left, so the y given below is a label's top edge.
        label->setAnchorPoint(platform::Vec2(0, 1));
        // A talent whose level equals the outfit's is already unlocked, and one without
        // "mechaLevel" counts as level 0.
        if (JsonField::wholeOr(talent, "mechaLevel", 0) <= level) {
            label->setTextColor(platform::Color4B(80, 230, 80, 255));
            label->enableOutline(platform::Color4B(20, 40, 20, 255), 1);
        } else {
            label->setTextColor(platform::Color4B(200, 150, 100, 255));
        }
        // Measured after the wrap width is set, so a talent that runs over several lines counts in
        // full. The placing loop must subtract the same amount per label.
        height += label->getVirtualRenderer()->getContentSize().height + kTalentGap;
        lines.push_back(label);
    }
    // The labels stack downward; the section grows to hold them.
    const platform::Size base = root->getContentSize();
    const float grownHeight = base.height + height;
    root->setContentSize(platform::Size(base.width, grownHeight));
    if (auto bg = findPart<platform::Node>(root, "imgSecBg", kind())) bg->setContentSize(platform::Size(base.width, grownHeight));
    // Positions count from the bottom, so the heading has to rise by the added height to stay at
    // the top.
    if (auto head = findPart<platform::Node>(root, "lblHead", kind())) head->setPositionY(head->getPositionY() + height);
    // Labels 24 and 48 high give a total of (24 + 6) + (48 + 6) = 84: the first hangs from y 84,
    // the second from 54, and the last gap ends at 0.
    float y = height;
    for (const auto& label : lines) {
        label->setPosition(platform::Vec2(0, y));
        holder->addChild(label);
        y -= label->getVirtualRenderer()->getContentSize().height + kTalentGap;
    }
    // addSection sized the item from the section before it grew; without this the item would keep
    // the old height.
    if (auto* item = root->getParent()) item->setContentSize(platform::Size(base.width, grownHeight + kItemGap));
}

void MachaInfoView::fillSuit(const Json& set) {
    auto root = addSection(kSuitLayout, "MachaSuit");
    if (!root) return;
    setText(findPart<platform::ui::Text>(root, "lblHead", kind()), texts::get(kTextSuit));
    setText(findPart<platform::ui::Text>(root, "lblName", kind()), JsonField::shownTextAt(set, "name"));
    setText(findPart<platform::ui::Text>(root, "lblCaption", kind()), texts::get(kTextSuitBonus));
    int slot = 0;
    if (const Json* need = JsonField::find(set, "needMecha"); need && need->is_array())
        for (const Json& id : *need) {
            // The slot number rises only for members found in the outfit table, so an unknown id
            // is logged and skipped and the next member takes its place.
            if (slot == 2) break;
            auto number = JsonField::whole(id);
            auto row = number && g_mechaManager ? g_mechaManager->entryOf(*number) : std::nullopt;
            if (!row) {
                platform::Log::warning("mecha: set {} names outfit {} that the outfit table lacks",
                                       JsonField::wholeOr(set, "ID", 0), id.dump());
                continue;
            }
            auto holder = findPart<platform::Node>(root, "cell" + std::to_string(++slot), kind());
            if (!holder) continue;
            (*row)["state"] = 1;
            (*row)["level"] = 0;
            // State 1 with level 0 makes the cell show neither "not owned", the worn mark nor a
            // level badge, whatever the player owns.
            auto cell = platform::ui::create<MachaCell>();
            cell->setData(*row);
            // Turns off the touch that the cell's init enabled; here it is only a picture.
            cell->setTouchEnabled(false);
            holder->addChild(cell);
        }
    std::string line;
    int count = 0;
    for (const auto& e : g_mechaManager->getMechaAttValueByID(JsonField::wholeOr(set, "ID", 0), true)) {
        line += EffectText::name(e.effectType) + "+" + EffectText::value(e.effectType, e.effectValue) + " ";
        // Breaks the line after every second bonus, so three bonuses give two on the first line
        // and one on the second.
        if (++count % 2 == 0) line += "\n";
    }
    // Drops the last separator: the space after an odd count, or the line break after an even one,
    // which would otherwise leave an empty line at the end.
    if (!line.empty()) line.pop_back();
    setText(findPart<platform::ui::Text>(root, "lblAttrs", kind()), line);
}

void MachaInfoView::fillDes() {
    auto root = addSection(kDesLayout, "MachaDes");
    if (!root) return;
    setText(findPart<platform::ui::Text>(root, "lblHead", kind()), texts::get(kTextDes));
    const std::string text = JsonField::shownTextAt(*_entry, "instruction");
    auto label = findPart<platform::ui::Text>(root, "lblDes", kind());
    if (!label) return;
    // The wrap width is set on the inner label before the text, so a long description breaks into
    // lines.
    label->getVirtualRenderer()->setMaxLineWidth(kWrapWidth);
    label->setString(text.empty() ? texts::get(kTextNoDes) : text);
}

void MachaInfoView::onStgCallback() {
    // A missing manager or an unknown state counts as closed. The tip then stays open and only a
    // message flies up, with level 0 when no system record is found.
    if (!g_systemModelManager || !g_systemModelManager->isSystemOpen(kEnhanceSystem).value_or(false)) {
        const auto record = g_systemModelManager ? g_systemModelManager->getSystemByID(kEnhanceSystem) : std::nullopt;
        if (g_tipManager)
            g_tipManager->flyMsg(texts::get(kTextClosed, record ? JsonField::wholeOr(*record, "teamLv", 0) : 0,
                                            texts::get(kTextEnhanceTab)));
        return;
    }
    // The entry is copied before the view changes, so what is passed on does not depend on this
    // tip. Removing the tip comes last, as nothing may use its members afterwards.
    const Json entry = *_entry;
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kEnhanceSystem, Json{{"macha", entry}});
    removeFromParent();
}

void MachaInfoView::onClickBack() { hide(); }
