#include "cyclopedia/ui/tab/cyclopediadialogcontext.h"

#include <stdexcept>

namespace norva::cyclopedia
{

bool TItemInfoCyclopediaContext::operator==(const TItemInfoCyclopediaContext& Other) const
{
    return categoryIdentifier == Other.categoryIdentifier && nameFilter == Other.nameFilter &&
           filterByLevel == Other.filterByLevel && filterByVocation == Other.filterByVocation &&
           onlyOneHandWeapons == Other.onlyOneHandWeapons && onlyTwoHandWeapons == Other.onlyTwoHandWeapons &&
           selectedAppearanceTypeId == Other.selectedAppearanceTypeId;
}

bool TMonsterInfoCyclopediaContext::operator==(const TMonsterInfoCyclopediaContext& Other) const
{
    return dialogState == Other.dialogState && classificationPage == Other.classificationPage &&
           searchString == Other.searchString && classificationId == Other.classificationId &&
           racesPage == Other.racesPage && monsterRaceId == Other.monsterRaceId;
}

bool TMonsterBonusEffectCyclopediaContext::operator==(const TMonsterBonusEffectCyclopediaContext& Other) const
{
    return selectedBonusEffectId == Other.selectedBonusEffectId &&
           temporarySelectedMonsterIndex == Other.temporarySelectedMonsterIndex;
}

bool TMapInfoCyclopediaContext::operator==(const TMapInfoCyclopediaContext& Other) const
{
    return mapCenter == Other.mapCenter && scaleFactor == Other.scaleFactor;
}

bool THousesInfoCyclopediaContext::operator==(const THousesInfoCyclopediaContext& Other) const
{
    return townFilter == Other.townFilter && stateFilter == Other.stateFilter &&
           houseTypeFilter == Other.houseTypeFilter && sortOrder == Other.sortOrder &&
           currentHouseId == Other.currentHouseId && cameraCenter == Other.cameraCenter &&
           cameraScale == Other.cameraScale;
}

bool TCharacterInfoCyclopediaContext::operator==(const TCharacterInfoCyclopediaContext& Other) const
{
    return category == Other.category && page == Other.page;
}

ECyclopediaDialogContextType getCyclopediaDialogContextType(const TCyclopediaDialogContext& Context)
{
    struct TKind
    {
        ECyclopediaDialogContextType operator()(const TItemInfoCyclopediaContext&) const
        {
            return ECyclopediaDialogContextType::ItemInfo;
        }
        ECyclopediaDialogContextType operator()(const TMonsterInfoCyclopediaContext&) const
        {
            return ECyclopediaDialogContextType::Monsters;
        }
        ECyclopediaDialogContextType operator()(const TMonsterBonusEffectCyclopediaContext&) const
        {
            return ECyclopediaDialogContextType::BonusEffects;
        }
        ECyclopediaDialogContextType operator()(const TMapInfoCyclopediaContext&) const
        {
            return ECyclopediaDialogContextType::Map;
        }
        ECyclopediaDialogContextType operator()(const THousesInfoCyclopediaContext&) const
        {
            return ECyclopediaDialogContextType::Houses;
        }
        ECyclopediaDialogContextType operator()(const TCharacterInfoCyclopediaContext&) const
        {
            return ECyclopediaDialogContextType::CharacterInfo;
        }
    };
    return std::visit(TKind{}, Context);
}

void throwInvalidCyclopediaContextType()
{
    throw std::invalid_argument("Invalid cyclopedia context type.");
}

} // namespace norva::cyclopedia
