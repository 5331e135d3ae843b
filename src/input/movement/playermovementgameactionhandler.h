#pragma once

#include "input/actions/igameaction.h"

#include <QObject>

#include <memory>

namespace norva::input
{

class TGameActionUse;
class TGameActionUseWith;
class TPlayerMovementIntentHandler;

// Connects the game-action routing to the movement intent handler: movement intents go on to
// it, and actions after which the server walks the player itself (using or opening something on
// the map, use-with on the map, attacking, following, offering a map object in a trade) end the
// client's own walk so that two walks do not compete. "StopPlayer" also cancels the server's
// current action. GUI thread only.
class TPlayerMovementGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPlayerMovementGameActionHandler(std::shared_ptr<TPlayerMovementIntentHandler> pIntentHandler);
    ~TPlayerMovementGameActionHandler() override;

    // Stops the walk when the used thing lies on a map field.
    virtual void onUse(const TGameActionUse& Action);
    // Only a use-with with its target: stops the walk when either end lies on a map field.
    virtual void onUseWith(const TGameActionUseWith& Action);
    virtual void stopWalking();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void sendCancel();

public slots:
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TPlayerMovementIntentHandler> m_pIntentHandler;
};

} // namespace norva::input
