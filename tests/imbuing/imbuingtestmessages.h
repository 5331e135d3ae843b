#pragma once

// Imbuing dialog data as the server sends them, built from small descriptions.
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace norva::test::imbuing
{

struct TTestImbuement
{
    std::uint32_t id = 0;
    std::string name;
    std::string category;
    std::uint32_t successRate = 100;
    std::uint32_t goldCost = 0;
    std::uint32_t protectionGoldCost = 0;
    // Object type id and required count.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sources;
    bool premiumOnly = false;
    std::uint32_t iconId = 1;
    std::uint32_t durationSeconds = 72000;
    std::string description = "Some protection.";
};

// An imbuement with only an id, a name and a category; the rest as above.
inline TTestImbuement namedImbuement(std::uint32_t Id, std::string Name, std::string Category)
{
    TTestImbuement Imbuement;
    Imbuement.id = Id;
    Imbuement.name = std::move(Name);
    Imbuement.category = std::move(Category);
    return Imbuement;
}

inline void fillImbuement(norva::protobuf::protocol::ImbuementData& Message, const TTestImbuement& Imbuement)
{
    Message.set_id(Imbuement.id);
    Message.set_name(Imbuement.name);
    Message.set_description(Imbuement.description);
    Message.set_category(Imbuement.category);
    Message.set_icon_id(Imbuement.iconId);
    Message.set_duration(Imbuement.durationSeconds);
    Message.set_premium_only(Imbuement.premiumOnly);
    for (const auto& [TypeId, Count] : Imbuement.sources)
    {
        auto* pSource = Message.add_astral_sources();
        pSource->mutable_object()->set_type_id(TypeId);
        pSource->mutable_object()->set_count(Count);
        pSource->set_name("Source " + std::to_string(TypeId));
    }
    Message.set_gold_cost(Imbuement.goldCost);
    Message.set_success_rate(Imbuement.successRate);
    Message.set_protection_gold_cost(Imbuement.protectionGoldCost);
}

// A slot holding the imbuement, or an empty slot without one.
struct TTestSlot
{
    bool holdsImbuement = false;
    TTestImbuement imbuement;
    std::uint32_t remainingSeconds = 0;
    std::uint32_t clearingGoldCost = 0;
};

inline norva::protobuf::protocol::GameserverMessageImbuingDialogRefresh
refreshMessage(std::uint32_t ItemTypeId, const std::vector<TTestSlot>& Slots,
               const std::vector<TTestImbuement>& Available,
               const std::vector<std::pair<std::uint32_t, std::uint32_t>>& Stock = {})
{
    norva::protobuf::protocol::GameserverMessageImbuingDialogRefresh Message;
    Message.set_object_type_id(ItemTypeId);
    for (const TTestSlot& Slot : Slots)
    {
        auto* pSlot = Message.add_imbuement_slots();
        pSlot->set_imbuement_present(Slot.holdsImbuement);
        if (Slot.holdsImbuement)
        {
            fillImbuement(*pSlot->mutable_imbuement(), Slot.imbuement);
            pSlot->set_remaining_duration(Slot.remainingSeconds);
            pSlot->set_clearing_gold_cost(Slot.clearingGoldCost);
        }
    }
    for (const TTestImbuement& Imbuement : Available)
    {
        fillImbuement(*Message.add_available_imbuements(), Imbuement);
    }
    for (const auto& [TypeId, Count] : Stock)
    {
        auto* pOwned = Message.add_owned_astral_sources();
        pOwned->set_type_id(TypeId);
        pOwned->set_count(Count);
    }
    return Message;
}

} // namespace norva::test::imbuing
