#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace norva::chat
{
class TChatChannelIdentifierBase;
}

namespace norva::chat
{

// The dialog in which the player picks a channel the server offers, or types a player's name to
// open a private conversation. Both choices close the dialog before the request goes out.
class TOpenChatChannelDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT

public:
    TOpenChatChannelDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);

    // Shows the offered channels by their display names, replacing those of an open dialog.
    void openWithChannels(const std::vector<std::shared_ptr<norva::chat::TChatChannelIdentifierBase>>& Channels);
    void createQml() override;
    const QStringList& getChannelNames() const { return m_ChannelNames; }

signals:
    void requestOpenChanel(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pChannelToOpen);

public slots:
    void onCancelClicked();
    void onControllerFinished();
    void onOpenChannelFromList(int rowIndex);
    void onOpenPrivateChannelTo(QString Recipient);

private:
    std::vector<std::shared_ptr<norva::chat::TChatChannelIdentifierBase>> m_Channels;
    QStringList m_ChannelNames;
};

} // namespace norva::chat
