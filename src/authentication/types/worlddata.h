#pragma once

#include <QString>

#include <cstdint>
#include <map>

namespace norva::authentication
{

// One game world as the login web service lists it. A default world stands in for a character's
// world that the reply did not list.
struct TWorldData
{
    int32_t id = 0;
    QString name;
    QString unprotectedAddress;
    QString protectedAddress;
    int32_t unprotectedPort = 0;
    int32_t protectedPort = 0;
    // 1 "EUR", 2 "USA", 3 "BRA", 0 any other text.
    int32_t location = 0;
    // Non-zero for an experimental world.
    int32_t previewState = 0;
    // EWorldType, -1 when unknown.
    int32_t pvpType = -1;
    // ETournamentServerType: 0 no tournament world, 1 regular, 2 restricted store.
    int32_t tournamentWorldType = 0;

    bool operator==(const TWorldData& Other) const
    {
        return id == Other.id && name == Other.name && unprotectedAddress == Other.unprotectedAddress &&
               protectedAddress == Other.protectedAddress && unprotectedPort == Other.unprotectedPort &&
               protectedPort == Other.protectedPort && location == Other.location &&
               previewState == Other.previewState && pvpType == Other.pvpType &&
               tournamentWorldType == Other.tournamentWorldType;
    }
};

// Worlds by their id.
using TWorldList = std::map<int32_t, TWorldData>;

} // namespace norva::authentication
