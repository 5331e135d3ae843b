#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QStringList>
#include <QStringListModel>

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
    // The offered channels' display names, in the order of the channels, under the role "display".
    Q_PROPERTY(QObject* channelsModel READ getChannelsModel CONSTANT)

public:
    TOpenChatChannelDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);

    // Shows the offered channels by their display names, replacing those of an open dialog.
    void openWithChannels(const std::vector<std::shared_ptr<norva::chat::TChatChannelIdentifierBase>>& Channels);
    void createQml() override;
    QStringList getChannelNames() const { return m_pChannelNames->stringList(); }
    QObject* getChannelsModel() const { return m_pChannelNames; }

signals:
    void requestOpenChanel(std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pChannelToOpen);

public slots:
    void onCancelClicked();
    void onControllerFinished();
    void onOpenChannelFromList(int rowIndex);
    void onOpenPrivateChannelTo(QString Recipient);

private:
    std::vector<std::shared_ptr<norva::chat::TChatChannelIdentifierBase>> m_Channels;
    // A child of the controller, so it outlives the dialog item the base destroys.
    QStringListModel* m_pChannelNames;
};

} // namespace norva::chat
