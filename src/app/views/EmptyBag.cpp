/*
 * Fills an empty-list notice from a small table: a list type picks one text and one or two ways to
 * obtain the missing objects. init() finds the label and binds an l_ObtainCell view to each link
 * node, and setType() then writes the text and hands the way ids to those views. Parts the layout
 * lacks stay null and are skipped, so the notice still works with fewer of them.
 */
#include "app/views/EmptyBag.h"

#include <array>

#include "app/common/c_Base.h"
#include "app/layer/l_ObtainCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "platform/core/Log.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"

namespace {

// One row per list type; the row's place in the table is its type less one, so the order of the
// rows matters.
struct Kind {
    int text;
    int64_t firstWay;
    int64_t secondWay;  // 0: the list has one place to get its objects
};

// By type, from 1.
constexpr std::array<Kind, 5> kKinds{{
    {102039, 101000000, 361000000},  // equipment
    {102040, 101000000, 361000000},  // equipment pieces
    {103016, 131000000, 0},          // relics
    {101071, 381000000, 0},          // battle pets
    {101072, 381000000, 0},          // battle-pet pieces
}};

}  // namespace

void EmptyBag::init() {
    if (!hasLayout()) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    root()->setPosition(0, 0);
    _label = part("Text_1");
    if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(_label))
        text->getVirtualRenderer()->setMaxLineWidth(kTextWidth);
    // Gives null when the node is absent or the cell cannot be made on it, and then the link
    // counts as missing everywhere else. A node laid out at (50, 100) ends centred at (295, 160).
    auto bind = [this](const char* name) -> std::shared_ptr<platform::Node> {
        auto node = part(name);
        if (!node || !c_Base::createNodeFromNode_ccs(node, "l_ObtainCell")) return nullptr;
        node->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        node->setPosition(node->getPosition() + kLinkShift);
        return node;
    };
    _link1 = bind("ProjectNode_2");
    _link2 = bind("ProjectNode_3");
}

l_ObtainCell* EmptyBag::linkView(int n) const {
    auto node = link(n);
    return node ? c_Base::viewOf<l_ObtainCell>(node.get()) : nullptr;
}

void EmptyBag::setType(int type) {
    // Checked before the table is indexed: type 3 reads row 2, while 0 or 6 would fall outside it.
    if (type < 1 || type > static_cast<int>(kKinds.size())) {
        platform::Log::warning("emptyBag: no list of type {}", type);
        return;
    }
    const Kind& kind = kKinds[static_cast<size_t>(type - 1)];
    if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(_label))
        text->setString(texts::get(kind.text));
    // The links are shown whatever the ways' opening conditions: the notice points to
    // where the objects come from, open or not.
    if (auto* first = linkView(1)) first->setObtainWayId(kind.firstWay, true);
    // Set on each call, so a second link hidden for type 3 comes back when the same notice is
    // switched to type 1.
    if (_link2) _link2->setVisible(kind.secondWay != 0);
    if (auto* second = linkView(2); second && kind.secondWay != 0) second->setObtainWayId(kind.secondWay, true);
}

void EmptyBag::showOnPanel(const std::shared_ptr<platform::Node>& parent) {
    if (!parent) return;
    parent->addChild(shared_from_this(), kPanelZOrder);
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // With an extra height of 100 the notice stands at y 419.
    setPosition(320, 469 - static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) / 2);
}
