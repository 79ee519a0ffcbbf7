/*
 * Registers a new reward router and a new facts object with the configuration store, or clears
 * both slots with null.
 */
#include "managers/ModelBinding.h"

#include <memory>

#include "config/ItemSink.h"
#include "config/PlayerFacts.h"
#include "managers/ItemRouter.h"
#include "managers/ModelFacts.h"

void ModelBinding::install() {
    ItemSink::setCurrent(std::make_shared<ItemRouter>());
    PlayerFacts::setCurrent(std::make_shared<ModelFacts>());
}

void ModelBinding::uninstall() {
    ItemSink::setCurrent(nullptr);
    PlayerFacts::setCurrent(nullptr);
}
