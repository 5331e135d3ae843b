#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::trade
{

// The two offers of the session's trade with another player: who offers and what, in the order
// the server listed the objects (an object's position is its slot index in look and inspect
// requests). GUI thread only.
class TPlayerTradeStorage : public QObject
{
    Q_OBJECT

public:
    using TOffer = std::vector<std::shared_ptr<norva::appearances::TAppearanceInstance>>;

    TPlayerTradeStorage();
    ~TPlayerTradeStorage() override;

    // Empties both names and both offers, without a signal.
    virtual void clear();
    virtual const QString& getOwnName() const;
    virtual const TOffer& getOwnOffer() const;
    // Starts a trade view: clears everything, keeps the player's offer, then announces both
    // offers (the counter offer is empty now).
    virtual void setOwnOffer(const QString& Name, const TOffer& Offer);
    virtual const QString& getPartnerName() const;
    virtual const TOffer& getCounterOffer() const;
    virtual void setCounterOffer(const QString& Name, const TOffer& Offer);

signals:
    void ownOfferChanged();
    void counterOfferChanged();

private:
    QString m_OwnName;
    QString m_PartnerName;
    TOffer m_OwnOffer;
    TOffer m_CounterOffer;
};

} // namespace norva::trade
