#pragma once

#include "appearances/appearancesmanager.h"
#include "protobuf/assets/appearances.pb.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace norva::test
{

// One trader's offer for an object; a quest-flag name makes it a trade in that currency.
struct TNpcOffer
{
    TNpcOffer(std::string Name, std::uint32_t Sale, std::uint32_t Buy, std::string QuestFlag = {})
        : NpcName(std::move(Name))
        , SalePrice(Sale)
        , BuyPrice(Buy)
        , QuestFlagCurrency(std::move(QuestFlag))
    {
    }

    std::string NpcName;
    std::uint32_t SalePrice = 0;
    std::uint32_t BuyPrice = 0;
    std::string QuestFlagCurrency;
    std::string Location = "Town";
};

struct TTradedObject
{
    std::uint32_t Id = 0;
    std::vector<TNpcOffer> Offers;
};

struct TCoinIds
{
    std::uint32_t Gold = 0;
    std::uint32_t Platinum = 0;
    std::uint32_t Crystal = 0;
};

// An appearances manager that read a file holding exactly these objects (no sprites).
inline std::shared_ptr<norva::appearances::TAppearancesManager>
makeTradeAppearancesManager(const std::vector<TTradedObject>& Objects, const TCoinIds& Coins = {})
{
    norva::protobuf::appearances::Appearances Message;
    auto* pSpecial = Message.mutable_special_meaning_appearance_ids();
    pSpecial->set_gold_coin_id(Coins.Gold);
    pSpecial->set_platinum_coin_id(Coins.Platinum);
    pSpecial->set_crystal_coin_id(Coins.Crystal);
    for (const TTradedObject& Object : Objects)
    {
        auto* pAppearance = Message.add_object();
        pAppearance->set_id(Object.Id);
        auto* pFlags = pAppearance->mutable_flags();
        for (const TNpcOffer& Offer : Object.Offers)
        {
            auto* pNpc = pFlags->add_npcsaledata();
            pNpc->set_name(Offer.NpcName);
            pNpc->set_location(Offer.Location);
            pNpc->set_sale_price(Offer.SalePrice);
            pNpc->set_buy_price(Offer.BuyPrice);
            if (!Offer.QuestFlagCurrency.empty())
            {
                pNpc->set_currency_quest_flag_display_name(Offer.QuestFlagCurrency);
            }
        }
    }
    const std::string Bytes = Message.SerializeAsString();
    auto pManager = std::make_shared<norva::appearances::TAppearancesManager>();
    pManager->parseAppearances(QByteArray(Bytes.data(), int(Bytes.size())), nullptr);
    return pManager;
}

} // namespace norva::test
