#include "trade/charactertrade/charactertradestorage.h"

#include <utility>

namespace norva::trade
{

TCharacterTradeStorage::TCharacterTradeStorage() = default;

TCharacterTradeStorage::~TCharacterTradeStorage() = default;

void TCharacterTradeStorage::setCharacterInfo(TCharacterTradeCharacterInfo Info)
{
    m_CharacterInfo = std::move(Info);
    emit infoUpdated(ECharacterTradeDataType::CharacterData);
}

void TCharacterTradeStorage::setItems(std::vector<TCharacterTradeItem> Items)
{
    m_Items = std::move(Items);
    emit infoUpdated(ECharacterTradeDataType::Items);
}

void TCharacterTradeStorage::setStoreItems(std::vector<TCharacterTradeItem> Items)
{
    m_StoreItems = std::move(Items);
    emit infoUpdated(ECharacterTradeDataType::StoreItems);
}

void TCharacterTradeStorage::setTextualCategories(std::vector<TCharacterTradeTextualCategory> Categories)
{
    m_TextualCategories = std::move(Categories);
    emit infoUpdated(ECharacterTradeDataType::TextualHighlights);
}

void TCharacterTradeStorage::setSummary(std::vector<QString> Errors, uint16_t AuctionFee)
{
    m_SummaryErrors = std::move(Errors);
    m_AuctionFee = AuctionFee;
    emit infoUpdated(ECharacterTradeDataType::Summary);
}

} // namespace norva::trade

#include "moc_charactertradestorage.cpp"
