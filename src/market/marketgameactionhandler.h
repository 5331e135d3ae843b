#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
class TGameActionMarketBrowse;
} // namespace norva::input

namespace norva::market
{

class TMarketProtocolMessageHandler;

// Turns the market-browse game action (type 273) into a browse request of the protocol handler.
// GUI thread only.
class TMarketGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TMarketGameActionHandler(std::shared_ptr<TMarketProtocolMessageHandler> pProtocolHandler);
    ~TMarketGameActionHandler() override;

public slots:
    // Does nothing for an empty action or any other type.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleMarketBrowseGameAction(std::shared_ptr<norva::input::TGameActionMarketBrowse> pGameActionMarketBrowse);

private:
    std::shared_ptr<TMarketProtocolMessageHandler> m_pProtocolHandler;
};

} // namespace norva::market
