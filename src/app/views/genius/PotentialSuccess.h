#pragma once
// The pop-up after a potential level rise: the bonuses of the level before and of the new
// one side by side, the big skill's level before and after, over the pet's large picture.
// Made from "ccs/genius/potentialSuccessLayer.json"; a touch that ends on it closes it.
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class Pet;

class PotentialSuccess : public TipBase {
public:
    static constexpr const char* LAYOUT = "ccs/genius/potentialSuccessLayer.json";
    static constexpr int kTextRise = 101237, kTextSkillLevel = 101238;
    static constexpr int kTextAtk = 101156, kTextDef = 101087, kTextHp = 101157, kTextSpe = 101088;

    PotentialSuccess(std::shared_ptr<Pet> pet, const platform::Json& source);
    const char* kind() const override { return "PotentialSuccess"; }
    static void registerOpener();

    void updInfo(const std::shared_ptr<Pet>& pet);
    bool onTouch_(TouchType type) override;
    void onEnter() override;

    std::string text(const std::string& name) const;

private:
    std::shared_ptr<Pet> _data;
    std::unique_ptr<platform::Json> _source;
};
