#pragma once

#include <QObject>

#include <memory>

namespace norva::input
{
class IGameAction;
class TGameActionExaltationForgeFusion;
class TGameActionExaltationForgeTransfer;
} // namespace norva::input

namespace norva::exaltation
{

class TExaltationProtocolMessageHandler;
class TExaltationStorage;

// The forge dialog's requests (closing, fusion, transfer, history pages) as client messages or
// as the storage's reset. Paging follows the stored page and page count only: the stored page
// changes when the server's answer arrives, not when the request goes out. GUI thread only.
class TExaltationGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TExaltationGameActionHandler(std::shared_ptr<TExaltationProtocolMessageHandler> pProtocolHandler,
                                 std::shared_ptr<TExaltationStorage> pStorage);
    ~TExaltationGameActionHandler() override;

public slots:
    // Dispatches the actions 290 to 295 by type; every other action, and none, is ignored.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void handleExaltationForgeDialogClosedGameAction();
    void handleExaltationForgeTransferGameAction(
        std::shared_ptr<norva::input::TGameActionExaltationForgeTransfer> pGameAction);
    void
    handleExaltationForgeFusionGameAction(std::shared_ptr<norva::input::TGameActionExaltationForgeFusion> pGameAction);
    void handleExaltationForgeHistoryNextPageGameAction();
    void handleExaltationForgeHistoryPreviousPageGameAction();

private:
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TExaltationStorage> m_pStorage;
};

} // namespace norva::exaltation
