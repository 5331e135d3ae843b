#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <set>

namespace norva::tournament
{

// What a restricted tournament ticket may be configured with: the regions, vocations (0 none,
// 1 knight, 2 paladin, 3 sorcerer, 4 druid) and starting locations the server offers, and the
// player's choice of region and starting location (empty until chosen).
struct TTournamentInfoTicketConfigurationData
{
    std::set<QString> regions;
    std::set<uint8_t> vocations;
    std::set<QString> startingLocations;
    QString selectedRegion;
    QString selectedStartingLocation;

    bool operator==(const TTournamentInfoTicketConfigurationData& Other) const
    {
        return regions == Other.regions && vocations == Other.vocations &&
               startingLocations == Other.startingLocations && selectedRegion == Other.selectedRegion &&
               selectedStartingLocation == Other.selectedStartingLocation;
    }
};

} // namespace norva::tournament

Q_DECLARE_METATYPE(norva::tournament::TTournamentInfoTicketConfigurationData)
