#include "cyclopedia/outfitsmountssummonskinsstorage.h"

#include "protobuf/protocol/characterinforecords.pb.h"

#include <stdexcept>

namespace protocolpb = norva::protobuf::protocol;

namespace norva::cyclopedia
{

namespace
{

EOutfitMountSummonSkinSource convertOutfitSource(int Source)
{
    switch (Source)
    {
    case 0:
        return EOutfitMountSummonSkinSource::Standard;
    case 1:
        return EOutfitMountSummonSkinSource::Quest;
    case 2:
        return EOutfitMountSummonSkinSource::Store;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

TCharacterInfoMountData mountData(const protocolpb::AvailableOutfitData& Data)
{
    return {static_cast<uint16_t>(Data.outfit_id()), QString::fromStdString(Data.name()),
            static_cast<int32_t>(Data.offer_id()), convertOutfitSource(Data.source())};
}

std::array<uint8_t, 4> colorBytes(const protocolpb::OutfitColor& Colors)
{
    return {static_cast<uint8_t>(Colors.head()), static_cast<uint8_t>(Colors.torso()),
            static_cast<uint8_t>(Colors.legs()), static_cast<uint8_t>(Colors.detail())};
}

} // namespace

TOutfitsMountsSummonSkinsStorage
TOutfitsMountsSummonSkinsStorage::fromMessage(const protocolpb::CharacterInfoOutfitsMountsSummonSkins& Message)
{
    TOutfitsMountsSummonSkinsStorage Storage;
    for (const protocolpb::AvailableOutfitData& Outfit : Message.outfits())
    {
        Storage.outfits.push_back({static_cast<uint16_t>(Outfit.outfit_id()), QString::fromStdString(Outfit.name()),
                                   static_cast<int32_t>(Outfit.offer_id()), static_cast<uint8_t>(Outfit.addons()),
                                   convertOutfitSource(Outfit.source())});
    }
    Storage.outfitColors = colorBytes(Message.outfit_colors());
    for (const protocolpb::AvailableOutfitData& Mount : Message.mounts())
    {
        Storage.mounts.push_back(mountData(Mount));
    }
    Storage.mountColors = colorBytes(Message.mount_colors());
    for (const protocolpb::AvailableOutfitData& Skin : Message.summon_skins())
    {
        Storage.summonSkins.push_back(mountData(Skin));
    }
    return Storage;
}

} // namespace norva::cyclopedia
