#pragma once

namespace norva::cyclopedia
{

// Registers the character information lists in the program's QML module as uncreatable types
// ("AchievementInfoController", "QmlAchievement", "ItemSummaryModelSortFilterProxy",
// "OutfitsMountsSummonSkinsModel", "OutfitMountSummonSkinsListDataModelSortFilterProxy",
// "TitlesSortProxyModel", "CharacterTitlesInfoQmlData"), so that QML can use their enumerations
// and declare properties of these types. Registers once per process.
void registerCharacterInfoListsQmlTypes();

} // namespace norva::cyclopedia
