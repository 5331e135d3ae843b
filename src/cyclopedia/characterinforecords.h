#pragma once

#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// The head of a character's information: who the character is and how it looks.
struct TCharacterBaseInformation
{
    QString name;
    QString title;
    QString vocation;
    uint16_t level = 0;
    // The outfit's look type.
    uint16_t outfitId = 0;
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool firstAddon = false;
    bool secondAddon = false;
    bool isTournamentCharacter = false;
    bool isOwnCharacter = false;
};

// One recent death; the time is kept as the server sent it.
struct TCharacterDeath
{
    uint32_t time = 0;
    QString description;
};

// One recent kill of another player with how it counted (0 to 4).
struct TCharacterKill
{
    uint32_t time = 0;
    QString description;
    int32_t killKind = 0;
};

// One row of the item summary: one object type at one upgrade tier and how many of it the
// character has in each place.
struct TItemInformation
{
    uint16_t appearanceTypeId = 0;
    bool hasUpgradeTier = false;
    uint8_t upgradeTier = 0;
    QString name;
    // The item price storage's class of the type's price; 0 for none.
    int32_t lootValueClass = 0;
    int32_t inventoryAmount = 0;
    int32_t depotAmount = 0;
    int32_t stashAmount = 0;
    int32_t inboxAmount = 0;
    int32_t storeInboxAmount = 0;
};

// One unlocked achievement; a secret one brings its texts and grade with it.
struct TAchievementEntry
{
    uint16_t id = 0;
    uint32_t unlockTime = 0;
    bool secret = false;
    QString name;
    QString description;
    uint8_t grade = 0;
};

} // namespace norva::cyclopedia
