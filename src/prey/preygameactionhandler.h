#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
class TGameActionPreySystem;
class TGameActionSelectPreyMonsterFromList;
class TGameActionChangeAutoPreyExtendType;
class TGameActionSelectPreyMonsterFromBestiary;
} // namespace norva::input

namespace norva::prey
{

class TPreyProtocolMessageHandler;

// Hands the prey page's game actions (types 202 to 207) to the protocol handler's matching
// request. A request the handler refuses (an automatic extension outside 0 to 2) is logged and
// goes no further. GUI thread only.
class TPreyGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pProtocolHandler);
    ~TPreyGameActionHandler() override;

public slots:
    // Does nothing for an empty action or any other type.
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleRequestListRerollGameAction(std::shared_ptr<norva::input::TGameActionPreySystem> pAction);
    void
    handleSelectMonsterFromListGameAction(std::shared_ptr<norva::input::TGameActionSelectPreyMonsterFromList> pAction);
    void handleRequestBonusRerollGameAction(std::shared_ptr<norva::input::TGameActionPreySystem> pAction);
    void handleRequestChangeAutoPreyExtendTypeGameAction(
        std::shared_ptr<norva::input::TGameActionChangeAutoPreyExtendType> pAction);
    void
    handleRequestFreezeAndShowBestiaryMonstersGameAction(std::shared_ptr<norva::input::TGameActionPreySystem> pAction);
    void handleSelectPreyMonsterFromBestiaryGameAction(
        std::shared_ptr<norva::input::TGameActionSelectPreyMonsterFromBestiary> pAction);

private:
    std::shared_ptr<TPreyProtocolMessageHandler> m_pProtocolHandler;
};

} // namespace norva::prey
