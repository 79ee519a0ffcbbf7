/*
 * Draws the star row first, then splits on the star count: at the top it shows the note and stops,
 * below it the fragment count, bar and obtain button are filled. The count comes from the
 * manager's fragment record, the need from the next star's row in the "animalstar" table.
 */
#include "app/views/battlePet/BattlePetInfoCell2.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_ObtainWay.h"
#include "app/views/battlePet/StarRow.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/BattlePetFragment.h"
#include "managers/BattlePetManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"

using platform::Json;
using platform::JsonField;

namespace {
constexpr int kTopStars = 5;
}  // namespace

BattlePetInfoCell2::BattlePetInfoCell2(std::shared_ptr<BattlePet> battlePet) { _battlePet = std::move(battlePet); }

float BattlePetInfoCell2::barWidth(int64_t held, int64_t need) {
    // Nothing left to gather is a full bar (and nothing is divided by 0).
    const double share = need <= 0 ? 1.0 : std::min(1.0, double(std::max<int64_t>(0, held)) / double(need));
    // With 30 held of 80 the bar is 168 * 0.375 = 63 wide; with 5 of 80 it would be 10.5 and is
    // raised to 20.
    return std::max(kBarMin, static_cast<float>(kBarWidth * share));
}

void BattlePetInfoCell2::updateView() {
    if (!_battlePet || !hasLayout()) return;
    setText("lbl2", texts::get(kTextTitle));
    const int64_t stars = _battlePet->getStar();
    StarRow::light([this](const std::string& name) { return part<platform::ui::Widget>(name); }, "star", stars);
    const bool top = stars >= kTopStars;
    show("lbl1", top);
    if (top) setText("lbl1", texts::get(kTextFull));
    for (const char* name : {"lbl3", "img1", "img2", "img3", "btnAdd"})
        show(name, !top);
    if (auto button = part<platform::ui::Button>("btnStar")) {
        button->setTitleText(texts::get(kTextStar));
        button->setEnabled(!top);
        button->setBright(!top);
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { openGrowth(2); }));
    }
    // The top star has no next row to gather for, so the rest is skipped.
    if (top) return;
    const int64_t kind = BattlePetManager::kindOf(*_battlePet);
    const int64_t fragmentID = BattlePetManager::getBattlePetFragmentID(kind);
    const auto fragment = g_battlePetManager ? g_battlePetManager->getBattlePetFragment(fragmentID) : nullptr;
    const int64_t held = fragment ? fragment->getCount() : 0;
    const Json* next = g_clientDB ? g_clientDB->table("animalstar").findById(stars + 1) : nullptr;
    const int64_t quality = JsonField::wholeOr(_battlePet->getBase(), "quality", 0);
    // The need is read from the column of the pet's quality, then from the plain one, then taken
    // as 0. At star 2 and quality 3 that is row 3, "needFragment3" before "needFragment".
    const int64_t need = next ? JsonField::wholeOr(*next, "needFragment" + std::to_string(quality),
                                                   JsonField::wholeOr(*next, "needFragment", 0))
                              : 0;
    setText("lbl3", std::to_string(held) + "/" + std::to_string(need));
    if (auto bar = part("img3")) bar->setContentSize(platform::Size(barWidth(held, need), bar->getContentSize().height));
    if (auto add = part<platform::ui::Button>("btnAdd")) {
        add->setPressedActionEnabled(true);
        // The listener keeps its own copy of the fragment id and needs nothing else of the cell.
        add->addClickEventListener(whileAlive([fragmentID](platform::ui::Widget*) {
            auto tips = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
            auto panel = tips ? g_sceneManager->showCCSView("l_ObtainWay", tips) : nullptr;
            if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(fragmentID);
        }));
    }
}
