#include "trade/playertrade/playertradestorage.h"

#include "appearances/appearanceinstance.h"

namespace norva::trade
{

TPlayerTradeStorage::TPlayerTradeStorage() = default;

TPlayerTradeStorage::~TPlayerTradeStorage() = default;

void TPlayerTradeStorage::clear()
{
    m_OwnName.clear();
    m_PartnerName.clear();
    m_OwnOffer.clear();
    m_CounterOffer.clear();
}

const QString& TPlayerTradeStorage::getOwnName() const
{
    return m_OwnName;
}

const TPlayerTradeStorage::TOffer& TPlayerTradeStorage::getOwnOffer() const
{
    return m_OwnOffer;
}

void TPlayerTradeStorage::setOwnOffer(const QString& Name, const TOffer& Offer)
{
    clear();
    m_OwnName = Name;
    m_OwnOffer = Offer;
    emit ownOfferChanged();
    emit counterOfferChanged();
}

const QString& TPlayerTradeStorage::getPartnerName() const
{
    return m_PartnerName;
}

const TPlayerTradeStorage::TOffer& TPlayerTradeStorage::getCounterOffer() const
{
    return m_CounterOffer;
}

void TPlayerTradeStorage::setCounterOffer(const QString& Name, const TOffer& Offer)
{
    m_PartnerName = Name;
    m_CounterOffer = Offer;
    emit counterOfferChanged();
}

} // namespace norva::trade

#include "moc_playertradestorage.cpp"
