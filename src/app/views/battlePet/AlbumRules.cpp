/*
 * Holds the album's shared answers, worked out afresh on each call from the set row, the client
 * tables and the manager's album, with no state kept here. kindsOf feeds the completeness check,
 * pictureOf and isCollected feed showKind, and cardLines and panelValue write the same effects in
 * two precisions. showKind also leaves a touch listener on the widget, which opens the details
 * long after the call has returned.
 */
#include "app/views/battlePet/AlbumRules.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/components/EffectText.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/common/c_Base.h"
#include "config/ClientDB.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"

using platform::Json;
using platform::JsonField;

namespace {
constexpr float kPressedScale = 1.1f;
constexpr int kDetailPage = 2;
}  // namespace

// Entries that do not read as whole numbers are dropped, so the result can be shorter than `need`,
// with later kinds moving up a place.
std::vector<int64_t> AlbumRules::kindsOf(const Json& setRow) {
    std::vector<int64_t> kinds;
    const Json* need = JsonField::find(setRow, "need");
    if (need && need->is_array())
        for (const Json& id : *need)
            if (auto kind = JsonField::whole(id)) kinds.push_back(*kind);
    return kinds;
}

bool AlbumRules::isCollected(int64_t kind) {
    if (!g_battlePetManager) return false;
    const auto& album = g_battlePetManager->getAlbumDB();
    return std::find(album.begin(), album.end(), kind) != album.end();
}

bool AlbumRules::isComplete(const Json& setRow) {
    const auto kinds = kindsOf(setRow);
    // all_of is true for an empty range, hence the separate check for a set without kinds.
    return !kinds.empty() && std::all_of(kinds.begin(), kinds.end(), isCollected);
}

std::vector<std::string> AlbumRules::cardLines(const Json& setRow) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 4; ++i) {
        const int64_t type = JsonField::wholeOr(setRow, "effectType" + std::to_string(i), 0);
        const double value = JsonField::numberOr(setRow, "effectValue" + std::to_string(i), 0);
        if (type <= 0 || value <= 0) continue;
        const std::string name = g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string();
        // Percent effects are stored in hundredths and cut, not rounded: 1250 is written "12%"
        // here, while panelValue writes the same number as "12.5%".
        const std::string shown = EffectText::isPercent(type)
                                      ? fmt::format("{}%", static_cast<int64_t>(std::trunc(value / 100)))
                                      : TextFormat::numberText(value);
        lines.push_back(name + "+" + shown);
    }
    return lines;
}

std::string AlbumRules::panelValue(int64_t type, double value) {
    return EffectText::isPercent(type) ? fmt::format("{:.1f}%", value / 100) : TextFormat::numberText(value);
}

std::string AlbumRules::pictureOf(int64_t kind) {
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("animal", Json(kind)) : std::nullopt;
    const std::string code = row ? JsonField::textOr(*row, "codeAnimalList", "") : std::string();
    return code.empty() ? std::string() : kPictureFolder + code + ".png";
}

void AlbumRules::showKind(const std::shared_ptr<platform::Node>& node, int64_t kind) {
    auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(node);
    if (!image) return;
    // Read before the new texture goes in, so that the picture can be fitted to the box the widget
    // had until now.
    const platform::Size box = image->getContentSize();
    const std::string picture = pictureOf(kind);
    if (!picture.empty()) {
        image->loadTexture(picture);
        image->ignoreContentAdaptWithSize(false);
        image->setContentSize(box);
    }
    // The grey is decided at this moment. A kind collected later keeps its grey picture until
    // showKind runs for it again.
    image->setProgram(isCollected(kind) ? platform::Program::Normal : platform::Program::Grey, true);
    image->setTouchEnabled(true);
    // This becomes the resting scale that the listener returns to, so it must be read while the
    // picture is not pressed. A resting scale of 0.8 gives 0.88 under the finger.
    const float scale = image->getScale();
    image->addTouchEventListener([kind, scale](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
        using Type = platform::ui::Widget::TouchEventType;
        if (type == Type::BEGAN) sender->setScale(scale * kPressedScale);
        // Sliding off the picture drops the enlargement, and sliding back onto it brings it back.
        if (type == Type::MOVED) sender->setScale(sender->hitTest(sender->getTouchMovePosition()) ? scale * kPressedScale : scale);
        if (type == Type::CANCELED) sender->setScale(scale);
        if (type != Type::ENDED) return;
        // The scale is reset before the checks below, so that none of their early exits can leave
        // the picture enlarged.
        sender->setScale(scale);
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
        if (!g_sceneManager || !g_battlePetManager) return;
        auto tips = g_sceneManager->getTipsLayer();
        // The dialog is opened only when there is a tips layer to carry it, and the battle pet for
        // it is created at the tap, from the kind the listener captured.
        auto dialog = tips ? g_sceneManager->showCCSView("l_DetailedInfo", tips) : nullptr;
        if (auto* detail = dialog ? c_Base::viewOf<l_DetailedInfo>(dialog.get()) : nullptr)
            detail->initWithData(g_battlePetManager->createBattlePet(kind), kDetailPage);
    });
}
