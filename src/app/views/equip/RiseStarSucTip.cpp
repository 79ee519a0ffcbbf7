/*
 * Fills and plays the dialog that follows a gained star; the tip manager opens it by name through
 * the opener registered here. The constructor loads and places the layout, then setData prepares
 * both sides of the comparison and passes each to fillPanel. The old side is computed from the
 * star table and the state handed in, the new side is read from the piece. setData stores the
 * effect kind and the star count before it fills a panel, because fillPanel reads both. onEnter
 * adds the animations around that content, and the first touch hides the dialog.
 */
#include "app/views/equip/RiseStarSucTip.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/RefAndUpgActMg.h"
#include "app/common/c_Base.h"
#include "app/common/c_ClickContinue.h"
#include "app/components/EffectText.h"
#include "app/components/NodePath.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/equip/RiseStarFunc.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "launcher/LauncherConfig.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Set during static initialisation, so the opener is in place without any other code having to
// call into this one.
const bool registered = [] {
    TipManager::setOpener(RiseStarFunc::kSuccessTip, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto piece = std::dynamic_pointer_cast<Equip>(args.record);
        // The cast gives null for a missing record as well as for a record of another type, so
        // both end in the warning and no dialog.
        if (!piece) {
            platform::Log::warning("equip: the star dialog was asked for without a piece");
            return nullptr;
        }
        auto tip = std::make_shared<RiseStarSucTip>();
        tip->setData(piece, args.arg("oldStar"));
        return tip;
    });
    return true;
}();

}  // namespace

RiseStarSucTip::RiseStarSucTip() {
    auto root = loadContent(kLayout);
    if (!root) return;
    // Half of ADPAT_SUB_HEIGHT is taken off each part's y: with a value of 100 the three parts sit
    // 50 lower than the layout puts them.
    const float lower = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) / 2;
    for (const char* name : {"Image_1", "Panel_1", "ProjectNode_1"})
        if (auto node = part(name)) node->setPositionY(node->getPositionY() - lower);
}

platform::NodePtr RiseStarSucTip::part(const std::string& path) const {
    return NodePath::find(_node, path);
}

// A path that leads nowhere and a node that is not a text both give an empty string.
std::string RiseStarSucTip::text(const std::string& path) const {
    auto t = std::dynamic_pointer_cast<platform::ui::Text>(part(path));
    return t ? t->getString() : std::string();
}

void RiseStarSucTip::setData(const std::shared_ptr<Equip>& piece, const Json& oldStar) {
    _piece = piece;
    if (!_piece || !_node) return;
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(part("Image_1")))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code", ""), 2)) {
            auto picture = platform::Sprite::create(*res);
            picture->setName("picture");
            picture->setScale(1.5f);
            const platform::Size size = image->getContentSize();
            picture->setPosition(size.width / 2, size.height / 2);
            image->addChild(picture, 1);
        }
    std::map<int64_t, Json> rows;
    if (g_clientDB)
        g_clientDB->table("equipstar").forEachRow([&](const Json& r) {
            // Keying by star sorts the rows whatever their order in the table; if a star occurs
            // twice, the later row replaces the earlier.
            if (JsonField::wholeOr(r, "equipID", 0) == _piece->getConfigID()) rows[JsonField::wholeOr(r, "star", 0)] = r;
        });
    // The kind comes from the row with the lowest star and is 0 when the piece has no rows. It
    // decides both the caption and the percent format in the two panels.
    _effect = rows.empty() ? 0 : JsonField::wholeOr(rows.begin()->second, "effect", 0);
    _threeStars = _piece->getMaxStarLevel() == 3;
    const Json before = oldStar.is_object() ? oldStar : Json::object();
    // The piece supplies the new state, so the old one has to be passed in. Anything but an object
    // counts as level 0 without exp.
    const int64_t oldLevel = JsonField::wholeOr(before, "level", 0);
    fillPanel("Panel_1/Panel_3", oldLevel,
              RiseStarFunc::starEffectOf(rows, oldLevel, JsonField::numberOr(before, "exp", 0)));
    auto now = _piece->getStarEffect();
    fillPanel("Panel_1/Panel_4", _piece->getStarLevel(), now ? now->value : 0);
}

void RiseStarSucTip::fillPanel(const std::string& panel, int64_t level, double value) {
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    if (auto name = std::dynamic_pointer_cast<platform::ui::Text>(part(panel + "/Text_1"))) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
    }
    for (int k = 1; k <= 5; ++k) {
        auto star = std::dynamic_pointer_cast<platform::ui::ImageView>(part(panel + "/Image_" + std::to_string(k)));
        if (!star) continue;
        // A piece of three stars shows the middle three.
        if (_threeStars && (k == 1 || k == 5)) {
            star->setVisible(false);
            continue;
        }
        // Maps the image to its star number. With three stars, images 2, 3 and 4 are stars 1, 2
        // and 3, so level 2 lights images 2 and 3; with five, level 2 lights images 1 and 2.
        const int number = _threeStars ? k - 1 : k;
        star->loadTexture(number <= level ? kStarOn : kStarOff);
    }
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(panel + "/Text_2")))
        label->setString(texts::caption(EffectText::name(_effect)));
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part(panel + "/Text_3")))
        label->setString("+" + RefAndUpgActMg::numToString(EffectText::isPercent(_effect), value));
}

void RiseStarSucTip::onEnter() {
    TipBase::onEnter();
    if (!_node) return;
    if (auto top = part("Panel_1"))
        if (auto flash = getAnim("scene", "eft_ui_97", {}, true)) {
            flash->setPosition(top->getPositionX(), top->getPositionY() + top->getContentSize().height / 2);
            _node->addChild(flash, 5);
        }
    if (auto image = part("Image_1"))
        if (auto glow = getAnim("scene", "eft_ui_43")) {
            const platform::Size size = image->getContentSize();
            glow->setPosition(size.width / 2, size.height / 2);
            // Order 0 keeps the glow behind the picture, which setData adds to the same image at
            // order 1.
            image->addChild(glow, 0);
        }
    // onEnter can run again for the same dialog, so the hint is added only while its holder is
    // empty.
    if (auto holder = part("ProjectNode_1"); holder && holder->getChildren().empty())
        if (auto blink = c_Base::createNode_ccs("c_ClickContinue")) {
            holder->addChild(blink);
            if (auto* view = c_Base::viewOf<c_ClickContinue>(blink.get())) view->fadeEver();
        }
}

bool RiseStarSucTip::onTouch_(TouchType type) {
    // Hiding on the first phase means the later phases of the same touch change nothing.
    if (type == TouchType::BEGAN) hide();
    return true;
}
