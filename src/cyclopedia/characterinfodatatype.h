#pragma once

#include <QMetaType>

#include <cstdint>

namespace norva::cyclopedia
{

// The categories of a character's information, numbered as the server numbers them; one answer
// of the server carries one category.
enum class ECharacterInfoDataType : int32_t
{
    BaseInformation = 0,
    GeneralStats = 1,
    CombatStats = 2,
    RecentDeaths = 3,
    RecentPvpKills = 4,
    Achievements = 5,
    ItemSummary = 6,
    OutfitsMountsSummonSkins = 7,
    StorePurchases = 8,
    Inspection = 9,
    AccountInfos = 10,
    Titles = 11,
};

// Why the server gave no information for a requested category, numbered as on the wire.
enum class ECharacterInfoErrorType : int32_t
{
    NoError = 0,
    NoData = 1,
    NoPermissionForCharacter = 2,
    NoPermissionForInspect = 3,
};

} // namespace norva::cyclopedia

Q_DECLARE_METATYPE(norva::cyclopedia::ECharacterInfoDataType)
Q_DECLARE_METATYPE(norva::cyclopedia::ECharacterInfoErrorType)
