#pragma once
// A pet's attribute set: the numbers with which it fights and which the development
// screens show. Percentages and ratios are in hundredths of a per cent (10000 is 100 %).
// Every field starts at 0; a set made elsewhere without the optional additions reads
// them as 0 as well.
struct PetAttr {
    double _atk = 0;     // attack (type 1)
    double _hp = 0;      // hit points (2)
    double _def1 = 0;    // defence (3, and 5)
    double _def2 = 0;    // special defence (4, and 5)
    double _def = 0;     // running total of type 5, never applied on its own
    double _speed = 0;   // speed (8)
    double _ang = 0;     // starting anger (6)
    double _angAdd = 0;  // anger gain (7)
    double _atkper = 0, _hpper = 0, _def1per = 0, _def2per = 0;  // 51, 52, 53 (and 55), 54 (and 55)
    double _defper = 0;    // running total of type 55, never applied on its own
    double _speedper = 0;  // 56
    double _exact = 0, _dodge = 0, _crit = 0, _uncrit = 0, _subhurt = 0, _addhurt = 0;  // 101 to 106
    // The damage increase against a unit of camp 1, 2 or 3; no attribute type fills them, so
    // in battle they stay at 0 unless a fighter's own table carries them.
    double _addhurt1 = 0, _addhurt2 = 0, _addhurt3 = 0;
    double _pvpSubHurt = 0, _pvpAddHurt = 0;  // 115, 116: added in battles against players
    double _addAtk = 0, _addHp = 0, _addDef = 0;  // 21, 22, 25: added after the battle's percentages
    double ignoreTargetDefRate = 0;  // 117
    double blood = 0;                // 119: life steal

    bool operator==(const PetAttr&) const = default;
};
