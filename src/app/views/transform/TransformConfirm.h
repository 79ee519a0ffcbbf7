#pragma once
// The transform's confirm dialog: the pet, what it becomes and what the change costs
// (diamonds, spirit and, when the cost has it, sprite essence). OK closes the dialog and
// then calls back; cancel and the frame's close mark only close it.
#include <functional>
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class Pet;

class TransformConfirm : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/transform/TransformConfirm.json";
    static constexpr int kTextTitle = 115002, kTextPet = 115025, kTextBecomes = 115026, kTextCancel = 200059,
                         kTextOK = 200058;

    TransformConfirm(std::function<void()> onConfirm, std::shared_ptr<Pet> source, const platform::Json& target);
    const char* kind() const override { return "TransformConfirm"; }

    void onOK();

private:
    std::function<void()> _onConfirm;
};
