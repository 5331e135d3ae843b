#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <tuple>

namespace norva::authentication
{

// One game world as the login web service lists it. A default world stands in for a character's
// world that the list lacks.
struct TWorldData
{
    int32_t id = 0;
    QString name;
    QString unprotectedAddress;
    QString protectedAddress;
    int32_t unprotectedPort = 0;
    int32_t protectedPort = 0;
    // 1 EUR, 2 USA, 3 BRA, 0 other.
    int32_t location = 0;
    // Non-zero for an experimental world.
    int32_t previewState = 0;
    // EWorldType 0 to 4; -1 unknown.
    int32_t pvpType = -1;
    // ETournamentServerType: 0 no tournament world, 1 regular, 2 restricted store.
    int32_t tournamentWorldType = 0;

    bool operator==(const TWorldData& Other) const
    {
        return std::tie(id, name, unprotectedAddress, protectedAddress, unprotectedPort, protectedPort, location,
                        previewState, pvpType, tournamentWorldType) ==
               std::tie(Other.id, Other.name, Other.unprotectedAddress, Other.protectedAddress, Other.unprotectedPort,
                        Other.protectedPort, Other.location, Other.previewState, Other.pvpType,
                        Other.tournamentWorldType);
    }
    bool operator!=(const TWorldData& Other) const { return !(*this == Other); }
};

// Worlds by id.
using TWorldList = std::map<int32_t, TWorldData>;

} // namespace norva::authentication
