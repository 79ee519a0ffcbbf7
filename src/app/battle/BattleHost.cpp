#include "app/battle/BattleHost.h"

#include "app/battle/HeadlessCardLook.h"

std::unique_ptr<SoldierLook> BattleHost::createLook(const FightVo&) { return std::make_unique<HeadlessCardLook>(); }
