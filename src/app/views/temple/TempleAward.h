#pragma once
// The award of a completed temple task, put over the temple view with the completion's
// reply ({gold, believer, submitMission, dropData {name, code, quality}}): the gold and the
// believers gained, the name of the pet the task was about (its task looked up by
// `submitMission`) and the object given, with its picture and the background of its
// quality. Its close button removes it.
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class TempleManager;

class TempleAward : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/templeAward.json";
    static constexpr bool kSizeToLayout = false;

    TempleAward(const platform::Json& reply, const TempleManager& temple);
    ~TempleAward() override;
    const char* kind() const override { return "TempleAward"; }

private:
    void init() override;

    platform::Json _reply;
    const TempleManager* _temple;
};
