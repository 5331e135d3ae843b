#pragma once

#include <QObject>

#include <memory>

namespace norva::creatures
{
class TCreatureStorage;
}

namespace norva::protocol
{
class TGameActionContextHelper;
}

namespace norva::protobuf::protocol
{
class GameclientMessageTradeObject;
}

namespace norva::input
{
class IGameAction;
class TGameActionPlayerTradeItem;
} // namespace norva::input

namespace norva::trade
{

// Starts a trade with another player by offering an object. An offer that names its partner is
// sent at once; one without a partner is kept while the player chooses the partner (the handler
// publishes the start of a target selection). The chosen target must be another player: then the
// offer is published again with that partner, otherwise the status line says to choose a player.
// Either way the kept offer is dropped. GUI thread only.
class TPlayerTradeGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerTradeGameActionHandler(std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage,
                                  std::shared_ptr<norva::protocol::TGameActionContextHelper> pContextHelper);
    ~TPlayerTradeGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void sendTradeObject(const norva::protobuf::protocol::GameclientMessageTradeObject& Message);

public slots:
    // Acts on trade offers (142) and chosen targets (76); every other action, and none, is
    // ignored.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    void handleOffer(const std::shared_ptr<norva::input::TGameActionPlayerTradeItem>& pOffer);
    void handleTargetSelected(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    // Whether the creature may be a trade partner: known, a player and not the own character.
    bool isTradePartner(std::uint32_t CreatureId) const;

    std::shared_ptr<norva::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<norva::protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<norva::input::TGameActionPlayerTradeItem> m_pPendingTradeAction;
};

} // namespace norva::trade
