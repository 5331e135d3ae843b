#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
class TGameActionOpenStore;
class TGameActionBuyHirelingNameOrSexChange;
class TGameActionRequestTransactionDetailsFromServer;
} // namespace norva::input

namespace norva::store
{

class TStoreProtocolMessageHandler;

// Turns the store's game actions into store requests: opening the store (type 221), opening it at
// the hireling offers (223) and asking for a transaction's details (278). An action whose class
// does not match its type id, and every other type, is ignored. GUI thread only.
class TStoreGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TStoreGameActionHandler(std::shared_ptr<TStoreProtocolMessageHandler> pProtocolHandler);
    ~TStoreGameActionHandler() override;

signals:
    // Declared for the session's routing; the handler publishes nothing itself.
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleOpenStoreGameAction(std::shared_ptr<norva::input::TGameActionOpenStore> pAction);
    void handleBuyHirelingNameOrSexChangeAction(
        std::shared_ptr<norva::input::TGameActionBuyHirelingNameOrSexChange> pAction);
    void handleRequestTransactionDetailsGameAction(
        std::shared_ptr<norva::input::TGameActionRequestTransactionDetailsFromServer> pAction);

private:
    std::shared_ptr<TStoreProtocolMessageHandler> m_pProtocolHandler;
};

} // namespace norva::store
