#pragma once
// The transform's source picker, view "TransformSelectSource" (system 5110): the pets the
// transform view offered (`dataSource`, server ids in its order), each with a select
// button. Picking one goes back to the transform view with that pet as the source and no
// target; the return button goes back with the source and target the picker was given.
#include <memory>
#include <vector>

#include "app/views/transform/TransformPicker.h"
#include "platform/core/Json.h"

class Pet;

class TransformSelectSource : public TransformPicker {
public:
    static constexpr const char* FOLDER = "transform";
    static constexpr const char* VIEW = "TransformSelectSource";
    static constexpr int kTextCaption = 115004;

    TransformSelectSource();
    const char* kind() const override { return "TransformSelectSource"; }

    void receive(const platform::Json& data);
    void pick(size_t index);

    const std::vector<std::shared_ptr<Pet>>& list() const { return _list; }

private:
    void init() override;

    std::vector<std::shared_ptr<Pet>> _list;
};
