#pragma once

#include <QString>

#include <cstdint>

namespace norva::friends
{

// One character as the friend system shows it.
struct TAccountCharacterListEntry
{
    bool isMainCharacter = false;
    uint32_t accountId = 0;
    uint32_t characterId = 0;
    QString characterName;
    bool isTournamentWinner = false;
    QString title;
    QString world;
    QString vocation;
    uint16_t level = 0;
    uint16_t outfitId = 0;
    // Outfit palette indices.
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
    bool isOnline = false;
};

} // namespace norva::friends
