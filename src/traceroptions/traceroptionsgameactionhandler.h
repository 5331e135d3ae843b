#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
}

namespace norva::traceroptions
{

class TTracerOptionsProtocolMessageHandler;
class TTracerOptionsStorage;

// The game actions that ask the server for new location-search options: the allow-everyone
// toggle (259), the options dialog's apply (260) and the VIP list's whitelist entries (262, 263).
// Each sends one client message built from the stored options and the action; the storage itself
// changes only with the server's answer, so two toggles before it both send the same value.
// GUI thread only.
class TTracerOptionsGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TTracerOptionsGameActionHandler(std::shared_ptr<TTracerOptionsProtocolMessageHandler> pProtocolHandler,
                                    std::shared_ptr<TTracerOptionsStorage> pStorage);
    ~TTracerOptionsGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Every other type, an action of the wrong class, and none, are ignored.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    void toggleAllowEveryone();

    std::shared_ptr<TTracerOptionsProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TTracerOptionsStorage> m_pStorage;
};

} // namespace norva::traceroptions
