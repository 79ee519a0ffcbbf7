/*
 * Draws the star panel and guards its button. setData lights the stars, then looks through the
 * `equipstar` table for the row of the star to show and notes in _hasRow whether there was one, so
 * hasRow means something only after setData. onPress asks first whether the star step is open,
 * then whether the piece is already at its highest star, and only then calls the tip.
 */
#include "app/tips/EquipInfoRise.h"

#include <nlohmann/json.hpp>

#include "app/components/EffectText.h"
#include "app/tips/EquipInfo.h"
#include "app/tips/EquipInfoPanel.h"
#include "config/Captions.h"
#include "app/tips/GearInfoPanel.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

void EquipInfoRise::init() {
    if (!hasLayout()) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    if (auto button = part<platform::ui::Button>("Button_1")) {
        button->setTitleText(texts::get(kTextButton));
        button->setPressedActionEnabled(true);
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onPress(); }));
    }
}

void EquipInfoRise::setData(std::shared_ptr<Equip> piece) {
    _piece = std::move(piece);
    if (!_piece || !hasLayout()) return;
    EquipInfoPanel::setText(part<platform::ui::Text>("Text_1"), texts::get(kTextTitle));
    const int64_t level = _piece->getStarLevel();
    // Stars 1 to 5 are the images Image_3 to Image_7: at level 2, Image_3 and Image_4 are lit and
    // the others unlit.
    for (int k = 1; k <= 5; ++k)
        if (auto star = part<platform::ui::ImageView>("Image_" + std::to_string(k + 2))) {
            star->loadTexture(k <= level ? kLit : kUnlit);
            // A piece of three stars shows three.
            star->setVisible(!(k > 3 && _piece->getMaxStarLevel() == 3));
        }
    // The row shown: the current star's at the highest, else the next one's.
    const int64_t shown = _piece->isMaxStarLevel() ? level : level + 1;
    // Both results are reset before the search, so a piece without a matching row doesn't keep the
    // answer of the one before.
    int64_t effect = 0;
    _hasRow = false;
    if (g_clientDB)
        g_clientDB->table("equipstar").forEachRow([&](const Json& row) {
            // A row has to match both the piece and the star: a piece at star 2 with a higher one
            // to reach looks for star 3.
            if (JsonField::wholeOr(row, "equipID", 0) == _piece->getConfigID() && JsonField::wholeOr(row, "star", 0) == shown) {
                effect = JsonField::wholeOr(row, "effect", 0);
                _hasRow = true;
            }
        });

    // The attribute's name comes from the table row, the number from the piece itself, 0 when it
    // has no star effect.
    const auto gained = _piece->getStarEffect();
    EquipInfoPanel::setText(part<platform::ui::Text>("Text_2"), texts::caption(EffectText::name(effect)));
    EquipInfoPanel::setText(part<platform::ui::Text>("Text_3"), EffectText::signedValue(effect, gained ? gained->value : 0));
}

void EquipInfoRise::onPress() {
    if (!_piece || !g_tipManager) return;
    // An empty entry reads as not open, so the tap ends in the closed message with level 0.
    const Json entry = GearInfoPanel::stepOf("equip", _piece->getBase(), _piece->getEnhance(), 3);
    if (!entry.value("open", false))
        g_tipManager->flyMsg(texts::get(kTextClosed, JsonField::wholeOr(entry, "teamLv", 0)));
    else if (_piece->isMaxStarLevel())
        g_tipManager->flyMsg(texts::get(kTextFull));
    else if (auto tip = _delegate.lock())
        tip->onRiseBtnClick();
}
