#pragma once

#include "trade/charactertrade/charactertradetypes.h"
#include "trade/charactertradecharacterinfo.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::trade
{

// The last data of each kind that the server sent about the auction of the played character.
// Every setter replaces its kind whole and announces it, also when the new data is empty; the
// storage never clears itself. GUI thread only.
class TCharacterTradeStorage : public QObject
{
    Q_OBJECT

public:
    TCharacterTradeStorage();
    ~TCharacterTradeStorage() override;

    virtual const TCharacterTradeCharacterInfo& getCharacterInfo() const { return m_CharacterInfo; }
    virtual const std::vector<TCharacterTradeItem>& getItems() const { return m_Items; }
    virtual const std::vector<TCharacterTradeItem>& getStoreItems() const { return m_StoreItems; }
    virtual const std::vector<TCharacterTradeTextualCategory>& getTextualCategories() const
    {
        return m_TextualCategories;
    }
    virtual const std::vector<QString>& getSummaryErrors() const { return m_SummaryErrors; }
    virtual uint16_t getAuctionFee() const { return m_AuctionFee; }

    virtual void setCharacterInfo(TCharacterTradeCharacterInfo Info);
    virtual void setItems(std::vector<TCharacterTradeItem> Items);
    virtual void setStoreItems(std::vector<TCharacterTradeItem> Items);
    virtual void setTextualCategories(std::vector<TCharacterTradeTextualCategory> Categories);
    virtual void setSummary(std::vector<QString> Errors, uint16_t AuctionFee);

signals:
    void infoUpdated(norva::trade::ECharacterTradeDataType DataType);

private:
    TCharacterTradeCharacterInfo m_CharacterInfo;
    std::vector<TCharacterTradeItem> m_Items;
    std::vector<TCharacterTradeItem> m_StoreItems;
    std::vector<TCharacterTradeTextualCategory> m_TextualCategories;
    std::vector<QString> m_SummaryErrors;
    uint16_t m_AuctionFee = 0;
};

} // namespace norva::trade
