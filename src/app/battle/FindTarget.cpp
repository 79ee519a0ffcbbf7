/*
 * Picks whom a skill strikes: a target order and a count become a list of victims and one main
 * target. Cells are numbered five to a row from 1, with 100 added on side -1. The search maps the
 * living units by their current cell, applies the rule of the order to the cells of one side, and
 * turns the chosen cells back into the units' battle places. Random orders draw from the program's
 * current generator, so the number and order of draws affect whatever draws after them.
 */
#include "app/battle/FindTarget.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "app/battle/BattleConstants.h"
#include "app/battle/BattleContext.h"
#include "app/battle/BattleUnit.h"
#include "app/battle/FightVo.h"
#include "config/GlobalConstants.h"
#include "platform/core/Random.h"

namespace {

using SearchMap = FindTarget::SearchMap;
using Cells = std::vector<int>;

// The cells of the side's living units, ascending.
Cells cellsOf(const SearchMap& map, int side) {
    Cells cells;
    for (const auto& [cell, unit] : map) {
        if (unit->getSide() == side) cells.push_back(cell);
    }
    return cells;
}

// Rows and columns count from 1: side -1, row 2, column 3 gives 100 + 3 + 5 = 108.
int cellOf(int side, int row, int col) { return (side == -1 ? 100 : 0) + col + 5 * (row - 1); }

bool holds(const Cells& cells, int cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

// Turns a draw of 1 to size into an index from 0, so the size must be at least 1.
int drawIndex(size_t size) {
    return static_cast<int>(platform::Random::current().random(1, static_cast<int64_t>(size))) - 1;
}

// The main target first, then the other cells that pass, in map order.
Cells withOthers(int main, const Cells& cells, auto passes) {
    Cells list{main};
    for (int cell : cells) {
        if (cell != main && passes(cell)) list.push_back(cell);
    }
    return list;
}

double ratioOf(const BattleUnit& unit) {
    const double max = unit.getPetData().getHp();
    // A unit with no maximum life counts as share 0, which avoids dividing by zero.
    return max > 0 ? unit.getCurHp() / max : 0;
}

// The units of the chosen lines (columns or rows), each line in the reverse of map order.
Cells linesOf(const Cells& cells, const std::vector<int>& lines, int (*lineOf)(int)) {
    // Cells 1, 2 and 6 with columns 1 and 2 chosen give 6, 1, 2. The order matters, because find
    // takes the first entry as the main target.
    Cells list;
    for (int line : lines) {
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
            if (lineOf(*it) == line) list.push_back(*it);
        }
    }
    return list;
}

std::vector<int> occupied(const Cells& cells, int (*lineOf)(int)) {
    // The set drops repeats and sorts, so the first and last entries are the outermost occupied
    // lines.
    std::set<int> lines;
    for (int cell : cells) lines.insert(lineOf(cell));
    return {lines.begin(), lines.end()};
}

Cells twoRandomLines(const Cells& cells, int (*lineOf)(int)) {
    auto lines = occupied(cells, lineOf);
    // With two lines or fewer all cells come back in ascending order and nothing is drawn.
    if (lines.size() <= 2) return cells;
    std::vector<int> chosen;
    for (int i = 0; i < 2; ++i) {
        const int at = drawIndex(lines.size());
        chosen.push_back(lines[at]);
        // Removing the drawn line keeps the second draw from choosing it again.
        lines.erase(lines.begin() + at);
    }
    return linesOf(cells, chosen, lineOf);
}

Cells outerLines(const Cells& cells, int (*lineOf)(int)) {
    const auto lines = occupied(cells, lineOf);
    if (lines.size() <= 2) return cells;
    return linesOf(cells, {lines.front(), lines.back()}, lineOf);
}

// Per occupied column, the front-most (or back-most) unit; columns 5, 1, 2, 3, 4.
Cells columnHeads(const Cells& cells, bool front) {
    Cells list;
    for (int col : {5, 1, 2, 3, 4}) {
        std::optional<int> best;
        for (int cell : cells) {
            if (FindTarget::colOf(cell) != col) continue;
            // A lower cell number lies nearer row 1, the front: of cells 3, 8 and 13 in column 3,
            // the front is 3 and the back 13.
            if (!best || (front ? cell < *best : cell > *best)) best = cell;
        }
        if (best) list.push_back(*best);
    }
    return list;
}

// Beside in its row (±1) or before and behind in its column (±5).
bool adjacent(int cell, int other) {
    const int d = other - cell;
    if (d == 5 || d == -5) return true;
    // The row test is needed because numbers run on across row ends: 5 and 6 differ by 1 but stand
    // in rows 1 and 2.
    return (d == 1 || d == -1) && FindTarget::rowOf(cell) == FindTarget::rowOf(other);
}

}  // namespace

// Adding 4 before the whole division keeps column 5 in its own row: cell 5 gives 1, cell 6 gives
// 2, and 108 gives 2.
int FindTarget::rowOf(int cell) { return ((cell > 100 ? cell - 100 : cell) + 4) / 5; }

int FindTarget::colOf(int cell) {
    // The 100 of side -1 needs no removal, being a multiple of 5: 108 gives 3. A remainder of 0 is
    // column 5.
    const int col = cell % 5;
    return col == 0 ? 5 : col;
}

std::optional<int> FindTarget::findDefault(const BattleUnit& attacker, const SearchMap& map, int side,
                                           bool frontFirst, bool random) {
    const Cells cells = cellsOf(map, side);
    if (cells.empty()) return std::nullopt;
    if (random) return cells[drawIndex(cells.size())];
    // The scan goes row by row, starting at the attacker's own column and widening, with the lower
    // column first. An attacker in cell 103 facing units in 2 and 4 finds 2. A nearer row wins
    // over a nearer column.
    const int c = colOf(attacker.getCurBattlePos() % 100);
    for (int step = 0; step < 4; ++step) {
        const int row = frontFirst ? 1 + step : 4 - step;
        for (int offset : {0, -1, 1, -2, 2, -3, 3, -4, 4}) {
            const int col = c + offset;
            if (col < 1 || col > 5) continue;
            const int cell = cellOf(side, row, col);
            if (holds(cells, cell)) return cell;
        }
    }
    return std::nullopt;
}

FindTarget::Targets FindTarget::find(const BattleContext& battle, int order, int count, const BattleUnit& attacker,
                                     const std::vector<const BattleUnit*>& units, int side) {
    SearchMap map;
    for (const BattleUnit* unit : units) {
        // Null entries and dead units drop out here, so the orders below choose among living units
        // only.
        if (unit && !unit->isDead()) map[unit->getCurBattlePos()] = unit;
    }
    // Scripted battles swap the random choice for highest life, which needs no draw. This has to
    // come before the order is used.
    if (order == kRandom && battleTraitsOf(battle.getBattleType()).scripted) order = kHighestLife;
    if (order == kEnemyDefault || order > kLastOrder) {
        order = kDefault;  // the default target on the enemy side, whatever side was asked
        side = attacker.getEnemySide();
    }
    const Cells cells = cellsOf(map, side);
    Cells list;
    std::optional<int> main;
    const auto firstOf = [&] { main = list.empty() ? std::nullopt : std::optional<int>(list.front()); };

    // Answered before the check for an empty side, so it works even when no enemy or ally is left
    // to find.
    if (order == kSelf) {
        // The attacker itself, wherever it stands.
        return {std::vector<int>{attacker.getBattlePos()}, attacker.getBattlePos()};
    }
    // The cases below draw from the cells or read the first one, which needs at least one cell.
    if (cells.empty()) return {};
    switch (order) {
        case kWholeSide:
            list = cells;
            main = findDefault(attacker, map, side);
            break;
        case kRandom:
            // Taking everyone when the count covers the side saves the draws, and the loop below
            // could never gather more cells than there are.
            if (static_cast<int>(cells.size()) <= count) {
                list = cells;
            } else {
                while (static_cast<int>(list.size()) < count) {
                    const int cell = cells[drawIndex(cells.size())];
                    // A cell drawn twice is dropped and drawn again, so the number of draws can
                    // exceed the count.
                    if (!holds(list, cell)) list.push_back(cell);
                }
            }
            firstOf();
            break;
        case kLowestLife:
        case kHighestLife:
            if (static_cast<int>(cells.size()) <= count) {
                list = cells;
            } else {
                // Each unit's share of its life is read once, then the cells are sorted by
                // it; equal shares keep the map order.
                const bool lowest = order == kLowestLife;
                std::vector<std::pair<double, int>> keyed;
                keyed.reserve(cells.size());
                // The share decides, not the points: 200 of 1000 ranks lower than 30 of 100.
                for (int cell : cells) keyed.emplace_back(ratioOf(*map.at(cell)), cell);
                std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
                    return lowest ? a.first < b.first : a.first > b.first;
                });
                for (size_t i = 0; i < static_cast<size_t>(count); ++i) list.push_back(keyed[i].second);
            }
            firstOf();
            break;
        case kRowFrontFirst:
        case kRowBackFirst: {
            // The front order searches from row 1 and the back order from row 4; the target found
            // fixes the row, and its row-mates follow it in ascending order.
            main = findDefault(attacker, map, side, order == kRowFrontFirst);
            list = {*main};
            for (int cell : cells) {
                if (cell == *main || rowOf(cell) != rowOf(*main)) continue;
                list.push_back(cell);
                if (static_cast<int>(list.size()) >= count) break;
            }
            break;
        }
        case kColumn:
        case kColumnAndRow: {
            main = findDefault(attacker, map, side);
            const int m = *main;
            list = withOthers(m, cells, [&](int cell) {
                return colOf(cell) == colOf(m) || (order == kColumnAndRow && rowOf(cell) == rowOf(m));
            });
            break;
        }
        case kNeighbours: {
            main = findDefault(attacker, map, side);
            const int m = *main;
            list = {m};
            // For main cell 8 the candidates are 7, 3, 9 and 13. Cell 6 rejects 5, which ends the
            // row before, and numbers off the grid fail the lookup.
            for (int cell : {m - 1, m - 5, m + 1, m + 5}) {
                const bool sameRow = (cell == m - 1 || cell == m + 1) ? rowOf(cell) == rowOf(m) : true;
                if (sameRow && holds(cells, cell)) list.push_back(cell);
            }
            break;
        }
        case kTwoColumns: list = twoRandomLines(cells, &FindTarget::colOf); firstOf(); break;
        case kTwoRows: list = twoRandomLines(cells, &FindTarget::rowOf); firstOf(); break;
        case kColumnFronts: list = columnHeads(cells, true); firstOf(); break;
        case kOuterRows: list = outerLines(cells, &FindTarget::rowOf); firstOf(); break;
        case kOuterColumns: list = outerLines(cells, &FindTarget::colOf); firstOf(); break;
        case kColumnBacks: list = columnHeads(cells, false); firstOf(); break;
        case kRandomAndAdjacent:
        case kRandomRowAndColumn: {
            // The main target is drawn from the whole side, and the others are then chosen by
            // their place relative to it.
            main = findDefault(attacker, map, side, true, true);
            const int m = *main;
            list = withOthers(m, cells, [&](int cell) {
                if (order == kRandomAndAdjacent) return adjacent(m, cell);
                return rowOf(cell) == rowOf(m) || colOf(cell) == colOf(m);
            });
            break;
        }
        case kHighestAttack:
        case kHighestSpecialDefence:
        case kHighestNormalDefence: {
            const auto value = [&](int cell) {
                const FightVo& r = map.at(cell)->getPetData();
                if (order == kHighestAttack) return r.getAtk();
                return order == kHighestSpecialDefence ? r.getSpeDef() : r.getNorDef();
            };
            int best = cells.front();
            for (int cell : cells) {
                // Only a strictly greater value replaces the best, so equal units leave the lowest
                // cell chosen.
                if (value(cell) > value(best)) best = cell;
            }
            list = {best};
            main = best;
            break;
        }
        default: {
            main = findDefault(attacker, map, side);
            if (main) list = {*main};
            break;
        }
    }
    Targets targets;
    if (!list.empty()) {
        // The search ran on current cells, but the result names each unit by getBattlePos, so
        // every cell is translated, the main target included.
        std::vector<int> positions;
        for (int cell : list) positions.push_back(map.at(cell)->getBattlePos());
        targets.victims = std::move(positions);
    }
    if (main) targets.main = map.at(*main)->getBattlePos();
    return targets;
}
