#include "game/selectoutfitdialogdata.h"

#include "protobuf/protocol/characterrecords.pb.h"
#include "protobuf/protocol/gameserver_outfit.pb.h"
#include "protobuf/protocol/maprecords.pb.h"
#include "protocol/enumconverters.h"
#include "shared/colorpalette.h"

#include <algorithm>

namespace pb = norva::protobuf::protocol;

namespace norva::game
{

namespace
{

// A palette index as the palette keeps it: its colour, then the first index of that colour.
uint8_t paletteIndex(uint8_t Index)
{
    return ::shared::outfitColorIndexFromColor(::shared::outfitColorFromIndex(Index));
}

TSelectOutfitDialogData::TMount readMount(const pb::AvailableOutfitData& Entry)
{
    TSelectOutfitDialogData::TMount Mount;
    Mount.lookType = static_cast<uint16_t>(Entry.outfit_id());
    Mount.name = QString::fromStdString(Entry.name());
    Mount.source = static_cast<uint32_t>(norva::protocol::convertOutfitAvailability(Entry.outfit_type()));
    Mount.storeOfferId = Mount.source == 1 ? Entry.offer_id() : 0;
    return Mount;
}

} // namespace

TSelectOutfitDialogData::TSelectOutfitDialogData(const pb::GameserverMessageOutfit& Message)
{
    const pb::Outfit& Outfit = Message.current_outfit();
    currentOutfit.lookType = static_cast<uint16_t>(Outfit.outfit_type_id());
    currentOutfit.head = static_cast<uint8_t>(Outfit.colors().head());
    currentOutfit.torso = static_cast<uint8_t>(Outfit.colors().torso());
    currentOutfit.legs = static_cast<uint8_t>(Outfit.colors().legs());
    currentOutfit.detail = static_cast<uint8_t>(Outfit.colors().detail());
    currentOutfit.addons = static_cast<uint8_t>(Outfit.addons());

    const pb::Outfit& Mount = Message.current_mount();
    currentMount.lookType = static_cast<uint16_t>(Mount.outfit_type_id());
    currentMount.head = static_cast<uint8_t>(Mount.colors().head());
    currentMount.torso = static_cast<uint8_t>(Mount.colors().torso());
    currentMount.legs = static_cast<uint8_t>(Mount.colors().legs());
    currentMount.detail = static_cast<uint8_t>(Mount.colors().detail());

    currentFamiliarLookType = static_cast<uint16_t>(Message.current_summon());

    for (const pb::OutfitForBothGenders& Pair : Message.both_gender_outfits())
    {
        const std::pair<uint16_t, uint16_t> Entry(static_cast<uint16_t>(Pair.male_outfit_id()),
                                                  static_cast<uint16_t>(Pair.female_outfit_id()));
        if (std::find(outfitGenderPairs.cbegin(), outfitGenderPairs.cend(), Entry) == outfitGenderPairs.cend())
        {
            outfitGenderPairs.push_back(Entry);
        }
    }

    // The same outfit of the other gender counts as the current one.
    uint16_t GenderPartner = currentOutfit.lookType;
    const auto PartnerPair =
        std::find_if(outfitGenderPairs.cbegin(), outfitGenderPairs.cend(),
                     [this](const auto& Pair)
                     { return Pair.first == currentOutfit.lookType || Pair.second == currentOutfit.lookType; });
    if (PartnerPair != outfitGenderPairs.cend())
    {
        GenderPartner = PartnerPair->first == currentOutfit.lookType ? PartnerPair->second : PartnerPair->first;
    }

    bool CurrentOutfitListed = false;
    for (const pb::AvailableOutfitData& Entry : Message.available_outfits())
    {
        const TMount Common = readMount(Entry);
        outfits.push_back(
            {Common.lookType, Common.name, Common.storeOfferId, static_cast<uint8_t>(Entry.addons()), Common.source});
        CurrentOutfitListed =
            CurrentOutfitListed || Common.lookType == currentOutfit.lookType || Common.lookType == GenderPartner;
    }
    if (!CurrentOutfitListed)
    {
        currentOutfit.lookType = outfits.empty() ? 0 : outfits.front().lookType;
        currentOutfit.addons = 0;
    }

    // The current mount stays as sent, listed or not.
    for (const pb::AvailableOutfitData& Entry : Message.available_mounts())
    {
        mounts.push_back(readMount(Entry));
    }

    for (const pb::AvailableOutfitData& Entry : Message.available_summons())
    {
        familiars.push_back(readMount(Entry));
    }
    if (std::none_of(familiars.cbegin(), familiars.cend(),
                     [this](const TMount& Familiar) { return Familiar.lookType == currentFamiliarLookType; }))
    {
        currentFamiliarLookType = familiars.empty() ? 0 : familiars.front().lookType;
    }

    dialogMode = static_cast<EDialogMode>(norva::protocol::convertOutfitDialogMode(Message.dialog_mode()));
    isMounted = Message.general_flag();
    hirelingId = Message.hireling_id();
    randomMount = dialogMode == EDialogMode::SelectOutfit && Message.regular_selection_flag();

    if (dialogMode == EDialogMode::ConfigureShowOffSocket)
    {
        const pb::ShowOffSocketConfiguration& Socket = Message.show_off_socket();
        const pb::Coordinate& Coordinate = Socket.target().coordinate();
        showOffSocket.coordinate = norva::worldmap::TWorldMapCoordinate(static_cast<int32_t>(Coordinate.x()),
                                                                        static_cast<int32_t>(Coordinate.y()),
                                                                        static_cast<int32_t>(Coordinate.z()));
        showOffSocket.stackPosition = static_cast<uint8_t>(Socket.target().stack_position());
        showOffSocket.typeId = static_cast<uint16_t>(Socket.target().type_id());
        showOffSocket.showSocket = Socket.show_socket() ? 1 : 0;
        showOffSocket.showOutfit = Socket.show_outfit() ? 1 : 0;
        if (Socket.has_direction())
        {
            showOffSocket.direction = static_cast<uint8_t>(Socket.direction());
        }
    }
}

TSelectOutfitDialogData::TPresetColorsAndAddons TSelectOutfitDialogData::presetColorsAndAddons() const
{
    TPresetColorsAndAddons Preset;
    Preset.head = paletteIndex(currentOutfit.head);
    Preset.torso = paletteIndex(currentOutfit.torso);
    Preset.legs = paletteIndex(currentOutfit.legs);
    Preset.detail = paletteIndex(currentOutfit.detail);
    Preset.firstAddon = (currentOutfit.addons & 0x01) != 0;
    Preset.secondAddon = (currentOutfit.addons & 0x02) != 0;
    return Preset;
}

} // namespace norva::game
