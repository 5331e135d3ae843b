#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <set>

namespace norva::tournament
{

// What a tournament ticket may be configured with: the regions (of a restricted-store ticket in
// `regions`, of a regular ticket in `regularRegions`), vocations (0 none, 1 knight, 2 paladin,
// 3 sorcerer, 4 druid) and starting locations the server offers, and the current choice of
// region, vocation and starting location (empty or 0 until chosen).
struct TTournamentInfoTicketConfigurationData
{
    std::set<QString> regions;
    std::set<uint8_t> vocations;
    std::set<QString> startingLocations;
    QString selectedRegion;
    QString selectedStartingLocation;
    std::set<QString> regularRegions;
    uint8_t selectedVocation = 0;

    bool operator==(const TTournamentInfoTicketConfigurationData& Other) const
    {
        return regions == Other.regions && vocations == Other.vocations &&
               startingLocations == Other.startingLocations && selectedRegion == Other.selectedRegion &&
               selectedStartingLocation == Other.selectedStartingLocation && regularRegions == Other.regularRegions &&
               selectedVocation == Other.selectedVocation;
    }
};

} // namespace norva::tournament

Q_DECLARE_METATYPE(norva::tournament::TTournamentInfoTicketConfigurationData)
