#pragma once
// The award of a completed temple task, put over the temple view with the completion's
// reply ({gold, believer, submitMission, dropData {name, code, quality}}): the gold and the
// believers gained, the name of the pet the task was about (its task looked up by
// `submitMission`) and the object given, with its picture and the background of its
// quality. Its close button removes it.
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScopedNode.h"

class TempleManager;

class TempleAward : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/templeAward.json";

    TempleAward(const platform::Json& reply, const TempleManager& temple);
    ~TempleAward() override;
    const char* kind() const override { return "TempleAward"; }

    std::shared_ptr<platform::Node> part(const char* name) const;

private:
    std::shared_ptr<platform::Node> _root;
};
