/*
 * Opens the pop-ups the pet-training tabs lead to; each call returns without opening when a
 * manager or argument it checks is missing.
 */
#include "app/views/genius/TrainPanels.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_ObtainWay.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"

using platform::Json;

void TrainPanels::openObtainWay(int64_t itemID) {
    if (!g_sceneManager || !g_tipManager || itemID <= 0) return;
    auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
    // The item is set only if the shown panel really holds an l_ObtainWay view.
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(itemID);
}

void TrainPanels::offerRecharge(int title, int body, int later, int topUp) {
    if (!g_tipManager) return;
    g_tipManager->showConfirm(
        [](int button) {
            // Runs after this function has returned, so the tip manager is checked again here.
            if (button == 2 && g_tipManager) g_tipManager->showVipTips(Json(kVipTopUpPage));
        },
        texts::get(title), Json(texts::get(body)), texts::get(later), texts::get(topUp));
}

std::shared_ptr<platform::Node> TrainPanels::openOneKeyTrain(const std::shared_ptr<Pet>& pet, bool normal) {
    if (!g_tipManager || !pet) return nullptr;
    // The dialog reads its parameters by position: null fills the second place so that the mode
    // stays third.
    return g_tipManager->showTipLayerWithParams(kOneKeyTrain, Json::array({pet->getID(), nullptr, normal}));
}

std::shared_ptr<platform::Node> TrainPanels::openPotentialSuccess(const std::shared_ptr<Pet>& pet, const Json& source) {
    if (!g_tipManager || !pet) return nullptr;
    return g_tipManager->showTipLayerWithParams(kPotentialSuccess, Json::array({pet->getID(), source}));
}
