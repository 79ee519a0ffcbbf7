#pragma once
// What the culture and potential tabs open beyond themselves, in one place: the obtain-way
// panel of an item, the recharge offer (a confirmation whose second button opens the VIP
// dialog on its top-up page), the one-key culture dialog and the potential pop-up, the
// last two through the tip manager by their registry names.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class Pet;

class TrainPanels {
public:
    static constexpr const char* kOneKeyTrain = "app.views.genius.OneKeyTrain";
    static constexpr const char* kPotentialSuccess = "app.views.genius.PotentialSuccess";
    static constexpr int kVipTopUpPage = 2;

    static void openObtainWay(int64_t itemID);
    static void offerRecharge(int title, int body, int later, int topUp);
    // The one-key culture dialog for the pet, normal mode when `normal`.
    static std::shared_ptr<platform::Node> openOneKeyTrain(const std::shared_ptr<Pet>& pet, bool normal);
    static std::shared_ptr<platform::Node> openPotentialSuccess(const std::shared_ptr<Pet>& pet, const platform::Json& source);
};
