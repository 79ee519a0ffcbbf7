#pragma once
// A dialog a screen asks for by name, answered by a stand-in that records what it was
// handed: how often it was asked and the last arguments (press its buttons through them).
// The real opener of that name is put back to none when the stand-in goes.
#include <memory>
#include <string>
#include <utility>

#include "managers/TipManager.h"
#include "platform/scene/Node.h"

class AskedTip {
public:
    explicit AskedTip(std::string name) : _name(std::move(name)) {
        TipManager::setOpener(_name, [this](const TipManager::TipArgs& args) {
            ++asked;
            last = args;
            auto node = platform::Node::create();
            node->setName(_name);
            return node;
        });
    }
    ~AskedTip() { TipManager::setOpener(_name, nullptr); }
    AskedTip(const AskedTip&) = delete;
    AskedTip& operator=(const AskedTip&) = delete;

    int asked = 0;
    TipManager::TipArgs last;

private:
    std::string _name;
};
