#pragma once
// The pet manager over the tables of tests/fixtures/pets/config: Aster (10001, quality 3,
// combo with Briar, fates: two of camp 1, with Cobalt, with Briar and Dune), Briar
// (10002, completes Aster's combo), Cobalt (10003, quality 4), Dune (10004, quality 2),
// Ember (10005, quality 5), Fern (10006, quality 6), Gale (10011, quality 3), and the exp
// pets Dewdrop (10007) and Glowdrop (10008). Four team slots are open at role level 5; the
// bag holds 50 pets there. The shipped texts are loaded beside the tables.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "platform/core/Registration.h"
#include "support/RosterPet.h"

class PetFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        ClientDB& db = loadFixtureTables("pets");
        db.loadTable("textNode", "TextNode.json", std::nullopt);
        makeManagers();
        _singletons->create({&g_tipManager});
        g_selfModel->getRoleVo() = {{"level", 5}, {"gold", 5000}};
        TipManager::setOpener("TipConfirm", [this](const TipManager::TipArgs& args) {
            confirms.push_back(args);
            return platform::Node::create();
        });
    }
    void TearDown() override {
        listening.clear();
        TipManager::setOpener("TipConfirm", nullptr);
        ConfigFixture::TearDown();
    }

    static std::vector<int64_t> ids(const PetManager::PetList& pets) {
        std::vector<int64_t> out;
        for (const auto& pet : pets) out.push_back(pet->getID());
        return out;
    }

    // Records every event of the bus under that name.
    void listen(const std::string& name) {
        listening.push_back(g_gameContext->addEvt(name, [this](Json& event) { events.push_back(event); }));
    }

    std::vector<TipManager::TipArgs> confirms;
    std::vector<Json> events;
    std::vector<platform::Registration> listening;
};
