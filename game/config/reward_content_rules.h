#pragma once
// Content rules of the rewards, part of the content check (content_check.h): the three assets
// that GameData's "chest" section names, every prize they name, and the prizes the reward
// screens name themselves (the chest room's default prize). Each fault names the file.
//
//   - each asset is named and loads, with every prize it names;
//   - a prize's picture loads; a MoneyPrize pays more than 0 and names no item; an item prize
//     pays nothing and names an item of the collection's tab of its kind (Meta/Collection/*),
//     the same template or blanket picture; an accessory is also one of GameData's accessories,
//     and a template it names is registered;
//   - the chest room has regular prizes and top prizes; the single chest has items to offer;
//     the prizes that stand in for an owned item (the single chest's and the chest room's
//     default prizes) are not items themselves, or they could be owned too;
//   - the wheel has a set-up, each with exactly one prize per segment of the wheel screen, its
//     top-prize indexes in range, each once, each on an item prize, and at least one segment
//     that is not a top prize.
#include <string>
#include <vector>

#include "game/config/game_data.h"

namespace reward_content_rules {

// `accessories`: the template names of GameData's accessories.
std::vector<std::string> Check(const std::string& gameDataFile, const GameData::Chests& chests,
                               const std::vector<std::string>& accessories);

}  // namespace reward_content_rules
