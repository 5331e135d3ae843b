#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace norva::protobuf::protocol
{
class GameclientMessageApplyClearingCharm;
class GameclientMessageApplyImbuement;
class GameclientMessageCloseImbuingDialog;
class GameserverMessageCloseImbuingDialog;
class GameserverMessageDead;
class GameserverMessageImbuingDialogRefresh;
class GameserverMessageShowMessageDialog;
} // namespace norva::protobuf::protocol

namespace norva::imbuing
{

class TImbuingStorage;

// The imbuing dialog's protocol: the server's dialog data go into the storage and ask for the
// dialog, its imbuing and clearing results ask for a message box, its close message and the
// character's death ask to close the dialog; the player's apply, clear and close requests become
// client messages. GUI thread only.
class TImbuingProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TImbuingProtocolMessageHandler(std::shared_ptr<TImbuingStorage> pStorage);
    ~TImbuingProtocolMessageHandler() override;

    const std::shared_ptr<TImbuingStorage>& getStorage() const { return m_pStorage; }

    void applyImbuement(std::uint8_t Slot, std::uint32_t ImbuementId, bool UseProtectionCharm);
    void applyClearingCharm(std::uint8_t Slot);
    void closeImbuingDialog();

signals:
    void requestShowOrRefreshImbuingDialog();
    void requestCloseImbuingDialog();
    void requestShowResultDialog(QString ResultMessage);
    void sendApplyImbuement(const norva::protobuf::protocol::GameclientMessageApplyImbuement& Message);
    void sendApplyClearingCharm(const norva::protobuf::protocol::GameclientMessageApplyClearingCharm& Message);
    void sendCloseImbuingDialog(const norva::protobuf::protocol::GameclientMessageCloseImbuingDialog& Message);

public slots:
    virtual void
    handleImbuingDialogRefreshMessage(const norva::protobuf::protocol::GameserverMessageImbuingDialogRefresh& Message);
    // Only the imbuing and clearing kinds (0 to 3, 10, 11); the other features' kinds are theirs.
    virtual void
    handleShowMessageDialogMessage(const norva::protobuf::protocol::GameserverMessageShowMessageDialog& Message);
    virtual void
    handleCloseImbuingDialogMessage(const norva::protobuf::protocol::GameserverMessageCloseImbuingDialog& Message);
    virtual void handleDeadMessage(const norva::protobuf::protocol::GameserverMessageDead& Message);

private:
    std::shared_ptr<TImbuingStorage> m_pStorage;
};

} // namespace norva::imbuing
