/*
 * Builds the whole tip in its constructor from one outfit entry, so nothing has to be called
 * afterwards to fill it. The entry's level and ID drive the content: the ID picks the talent rows,
 * and the level decides which of their cells count as unlocked. A static initializer registers an
 * opener under NAME, through which the tip manager can make the tip from its arguments.
 */
#include "app/views/fashions/MachaSkInfView.h"

#include <nlohmann/json.hpp>

#include "app/views/fashions/SkInfCell.h"
#include "config/Texts.h"
#include "managers/MechaManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The bool exists so that its initializer runs the registration at static initialization.
const bool registered = [] {
    TipManager::setOpener(MachaSkInfView::NAME, [](const TipManager::TipArgs& args) {
        // Without data or an "a" field the tip opens on an empty object, which reads below as
        // level 1 and ID 0.
        const Json* entry = args.data ? JsonField::find(*args.data, "a") : nullptr;
        return std::make_shared<MachaSkInfView>(entry ? *entry : Json::object());
    });
    return true;
}();

}  // namespace

MachaSkInfView::MachaSkInfView(const Json& entry) {
    if (!loadContent(kLayout)) return;
    const int64_t level = JsonField::wholeOr(entry, "level", 1);
    if (auto title = part<platform::ui::Text>("title")) title->setString(texts::get(kTextTitle));
    if (auto line = part<platform::ui::Text>("Text_18"))
        line->setString(texts::get(kTextLevel, level));
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto list = part<platform::ui::ListView>("ListView_1")) {
        if (g_mechaManager)
            for (const Json& talent : g_mechaManager->talentRowsOf(JsonField::wholeOr(entry, "ID", 0))) {
                auto cell = platform::ui::create<SkInfCell>();
                // Reaching the level is enough: at outfit level 5 a row with mechaLevel 5 is
                // unlocked and one with 6 is locked.
                cell->setData(talent, JsonField::wholeOr(talent, "mechaLevel", 0) <= level);
                _cells.push_back(cell);
                list->pushBackCustomItem(cell);
            }
        list->doLayout();
    }
    // The shared layout has no continue sign of its own.
    auto sign = platform::Sprite::create(kContinue);
    sign->setName("imgContinue");
    sign->setPosition(platform::Vec2(_node->getContentSize().width / 2, 12));
    _node->addChild(sign, 5);
    // One cycle takes two seconds, one out and one in.
    sign->runAction(platform::RepeatForever::create(
            platform::Sequence::create({platform::FadeOut::create(1), platform::FadeIn::create(1)})));
}

MachaSkInfView::~MachaSkInfView() = default;

bool MachaSkInfView::onTouch_(TouchType type) {
    if (type == TouchType::ENDED) hide();
    return true;
}
