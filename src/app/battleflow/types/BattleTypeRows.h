#pragma once
// The battle types' own files, each adding its row to BattleTypes. The table calls them
// once before its first lookup: the battle flow is a static library, and a file nothing
// names would be left out of the program, so its row is added through this list.
namespace battle_rows {
void addArena();
void addRobHoly();
void addExpedition();
void addCorsair();
void addCorsairBoss();
void addPlayer();
void addDungeonAndEpic();
void addLevel();
void addElite();
void addGuide();
void addDailyCopy();
void addGuild();
void addGuildFight();
void addEnergy();
void addScore();
void addMiJing();
void addAuto();
}  // namespace battle_rows
