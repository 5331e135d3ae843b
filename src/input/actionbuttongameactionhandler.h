#pragma once

#include "input/actions/igameaction.h"

#include <QObject>

#include <memory>

namespace norva::config
{
class TClientOptions;
}

namespace norva::input
{

class TGameActionActionButtonTriggered;

// Turns the press of an action-bar button (by click or hotkey) into the game action bound to that
// button in the active hotkey preset. A button without a binding does nothing. Lives for the
// whole run.
class TActionButtonGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TActionButtonGameActionHandler(std::shared_ptr<norva::config::TClientOptions> ClientOptions);
    ~TActionButtonGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void
    handleActionButtonTriggeredGameAction(std::shared_ptr<norva::input::TGameActionActionButtonTriggered> pGameAction);

private:
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
};

} // namespace norva::input
