#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::protobuf::protocol
{
class CharacterInfoStorePurchases;
}

namespace norva::cyclopedia
{

struct TNameAndCount
{
    QString name;
    int32_t count = 0;
};

struct THouseItem
{
    int32_t appearanceTypeId = 0;
    QString name;
    int32_t count = 0;
};

// What the shown character has from the in-game store.
struct TStorePurchasesStorage
{
    // Every list in message order; a hireling job without a text of its own keeps an empty entry.
    static TStorePurchasesStorage fromMessage(const norva::protobuf::protocol::CharacterInfoStorePurchases& Message);

    uint32_t storeXpBoostTime = 0;
    uint32_t dailyRewardXpBoostTime = 0;
    uint8_t preySlots = 0;
    uint8_t preyWildcards = 0;
    uint8_t collectionTokens = 0;
    uint8_t hirelings = 0;
    bool hasCharmExpansion = false;
    std::vector<QString> hirelingJobs;
    std::vector<TNameAndCount> hirelingOutfits;
    std::vector<TNameAndCount> storeBlessings;
    std::vector<THouseItem> houseItems;
};

} // namespace norva::cyclopedia
