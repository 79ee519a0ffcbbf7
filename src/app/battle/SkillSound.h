#pragma once
// The sounds of a skill: the start sound as the attacker's animation starts, the end sound
// with the first hit number of the action. Both are "audio/skill/" and the row's name, and
// none plays while the battle's sound scale is 0. A sound file that is not there is a log
// line of the sound manager.
class BattleContext;
class SkillVo;

class SkillSound {
public:
    static void playStart(const BattleContext& battle, const SkillVo& skill);
    static void playEnd(const BattleContext& battle, const SkillVo& skill);

    static constexpr const char* kFolder = "audio/skill/";
};
