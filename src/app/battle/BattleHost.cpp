/*
 * Keeps the look maker in a function-local static, built on first use, so installing one during
 * another file's static initialisation finds it ready.
 */
#include "app/battle/BattleHost.h"

#include "app/battle/HeadlessCardLook.h"

namespace {

BattleHost::LookMaker& defaultLook() {
    static BattleHost::LookMaker maker;
    return maker;
}

}  // namespace

std::unique_ptr<SoldierLook> BattleHost::createLook(const FightVo& record) {
    if (const auto& maker = defaultLook()) return maker(record);
    return std::make_unique<HeadlessCardLook>();
}

void BattleHost::setDefaultLook(LookMaker maker) { defaultLook() = std::move(maker); }
