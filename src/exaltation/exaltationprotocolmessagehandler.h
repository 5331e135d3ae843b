#pragma once

#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameserver_dialog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace norva::input
{
class IGameAction;
}

namespace norva::exaltation
{

class TExaltationStorage;

// Turns the forge's server messages into updates of the exaltation storage and into game actions
// for the forge dialog, and builds the forge's client messages. GUI thread only.
class TExaltationProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The history is always asked for in pages of this many entries.
    static constexpr std::uint32_t HistoryEntriesPerPage = 9;

    explicit TExaltationProtocolMessageHandler(std::shared_ptr<TExaltationStorage> pStorage);
    ~TExaltationProtocolMessageHandler() override;

    virtual void sendConvertDustToSlivers();
    virtual void sendConvertSliversToCore();
    virtual void sendIncreaseDustLimit();
    virtual void sendFusion(std::uint16_t TypeId, std::uint8_t Tier, std::uint16_t SecondTypeId,
                            bool SuccessChanceOption, bool TierLossOption);
    virtual void sendTransfer(std::uint16_t SourceTypeId, std::uint8_t SourceTier, std::uint16_t TargetTypeId);
    // Page is 0-based.
    virtual void sendOpenHistory(std::uint16_t Page);

signals:
    void
    sendExaltationAction(const norva::protobuf::protocol::GameclientMessageExaltationAction& ExaltationActionMessage);
    void sendOpenExaltationHistory(
        const norva::protobuf::protocol::GameclientMessageOpenExaltationHistory& OpenExaltationHistoryMessage);
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // The exalted dust, slivers and cores; every other resource is left to its own handler.
    virtual void
    handleResourceBalanceMessage(const norva::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void
    handleExaltationBaseDataMessage(const norva::protobuf::protocol::GameserverMessageExaltationBaseData& Message);
    virtual void handleCloseExaltationDialogMessage(
        const norva::protobuf::protocol::GameserverMessageCloseExaltationDialog& Message);
    // Stores the groups and the dust limit, then asks the dialog to open on the fusion tab.
    virtual void handleExaltationDialogRefreshMessage(
        const norva::protobuf::protocol::GameserverMessageExaltationDialogRefresh& Message);
    virtual void
    handleExaltationHistoryMessage(const norva::protobuf::protocol::GameserverMessageExaltationHistory& Message);
    // A fusion bonus outside 0 to 8 throws std::runtime_error "unhandled enum value".
    virtual void
    handleExaltationResultMessage(const norva::protobuf::protocol::GameserverMessageExaltationResult& Message);
    // Only the forge's error texts; every other dialog type is left to its own handler.
    virtual void
    handleShowMessageDialogMessage(const norva::protobuf::protocol::GameserverMessageShowMessageDialog& Message);

private:
    void sendSimpleAction(norva::protobuf::protocol::EXALTATION_ACTION Action);

    std::shared_ptr<TExaltationStorage> m_pStorage;
};

} // namespace norva::exaltation
