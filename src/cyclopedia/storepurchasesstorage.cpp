#include "cyclopedia/storepurchasesstorage.h"

#include "protobuf/protocol/characterinforecords.pb.h"

namespace protocolpb = norva::protobuf::protocol;

namespace norva::cyclopedia
{

namespace
{

QString hirelingJobText(int Job)
{
    switch (Job)
    {
    case 0:
        return qtTrId("charinfo_hireling_job_banker");
    case 1:
        return qtTrId("charinfo_hireling_job_trader");
    case 2:
        return qtTrId("charinfo_hireling_job_cook");
    case 3:
        return qtTrId("charinfo_hireling_job_steward");
    default:
        return QString();
    }
}

} // namespace

TStorePurchasesStorage TStorePurchasesStorage::fromMessage(const protocolpb::CharacterInfoStorePurchases& Message)
{
    TStorePurchasesStorage Storage;
    Storage.storeXpBoostTime = Message.store_xp_boost_seconds();
    Storage.dailyRewardXpBoostTime = Message.daily_reward_xp_boost_seconds();
    Storage.preySlots = static_cast<uint8_t>(Message.prey_slots());
    Storage.preyWildcards = static_cast<uint8_t>(Message.prey_wildcards());
    Storage.collectionTokens = static_cast<uint8_t>(Message.collection_tokens());
    Storage.hasCharmExpansion = Message.has_charm_expansion();
    Storage.hirelings = static_cast<uint8_t>(Message.hirelings());
    for (const protocolpb::CharacterInfoStoreBlessingDetail& Blessing : Message.store_blessings())
    {
        Storage.storeBlessings.push_back(
            {QString::fromStdString(Blessing.name()), static_cast<int32_t>(Blessing.count())});
    }
    for (const protocolpb::CharacterInfoHirelingOutfitDetail& Outfit : Message.hireling_outfits())
    {
        Storage.hirelingOutfits.push_back(
            {QString::fromStdString(Outfit.name()), static_cast<int32_t>(Outfit.count())});
    }
    for (const protocolpb::CharacterInfoHouseItemDetail& Item : Message.house_items())
    {
        Storage.houseItems.push_back({static_cast<int32_t>(Item.type_id()), QString::fromStdString(Item.name()),
                                      static_cast<int32_t>(Item.count())});
    }
    for (const int Job : Message.hireling_jobs())
    {
        Storage.hirelingJobs.push_back(hirelingJobText(Job));
    }
    return Storage;
}

} // namespace norva::cyclopedia
