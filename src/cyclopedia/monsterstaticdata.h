#pragma once

#include "cyclopedia/monsterrace.h"
#include "cyclopedia/staticdata.h"

#include <memory>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace norva::appearances

// Look-ups of the races in the static data's monster and boss tables, which every monster
// record takes its name and appearance from.
namespace norva::cyclopedia
{

// The entry of the race in a table sorted by race id, or null.
const TStaticMonster* findMonsterStaticData(TMonsterRaceID RaceId, const std::vector<TStaticMonster>& Table);
// A copy of the monster table's entry; a default entry (race 0, empty name) for an unknown race.
TStaticMonster getMonsterStaticData(TMonsterRaceID RaceId);
// The boss table's race ids, ascending.
std::vector<TMonsterRaceID> getBossRaceIds();
// The race's outfit, or the object outfit of a race shown as an object; null for a race the
// monster table does not know. The outfit walks with 1,000 ms steps from time 0.
std::shared_ptr<norva::appearances::TAppearanceInstance>
createMonsterAppearanceInstance(TMonsterRaceID RaceId, norva::appearances::TAppearanceInstanceFactory& Factory);
// The race's name with every word capitalised, or the translated unknown name for unlock state 0
// and for a race the static data lacks.
QString monsterRaceDisplayName(TMonsterRaceID RaceId, EMonsterUnlockState UnlockState);

} // namespace norva::cyclopedia
