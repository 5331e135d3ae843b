#pragma once

#include <QObject>

#include <memory>

namespace norva::protocol
{
class TGameActionContextHelper;
}

namespace norva::protobuf::protocol
{
class GameclientMessageUseTwoObjects;
class GameclientMessageUseOnCreature;
} // namespace norva::protobuf::protocol

namespace norva::input
{

class IGameAction;
class TGameActionUseWith;

// Carries out the uses of one object on something else: a rune on a creature, a key on a door.
// A use-with action without its target is kept while the player chooses the target (the
// handler publishes the start of a target selection); the chosen target completes it, and it is
// sent as the use of one object on another or of an object on a creature. Also sends the
// use-on-creature actions that other handlers publish. GUI thread only.
//
// Idle while nothing is kept. A use-with action without target is kept (replacing one kept
// before); the next target-selected action takes it out, whatever target it names.
class TUseWithGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TUseWithGameActionHandler(std::shared_ptr<norva::protocol::TGameActionContextHelper> pContextHelper);
    ~TUseWithGameActionHandler() override;

signals:
    // Declared for the target-selection controller's connections; the handler starts a target
    // choice by publishing an action instead.
    void startTargetSelection();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void sendUseTwoObjects(const norva::protobuf::protocol::GameclientMessageUseTwoObjects& Message);
    void sendUseOnCreature(const norva::protobuf::protocol::GameclientMessageUseOnCreature& Message);

public slots:
    // Acts on use with (4), use on a creature (5) and a chosen target (76); every other action,
    // and none, is ignored.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    void handleUseWith(const std::shared_ptr<TGameActionUseWith>& pUseWith);
    void handleUseOnCreature(const std::shared_ptr<IGameAction>& pGameAction);
    void handleTargetSelected(const std::shared_ptr<IGameAction>& pGameAction);

    std::shared_ptr<norva::protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<TGameActionUseWith> m_pPendingUseWithAction;
};

} // namespace norva::input
