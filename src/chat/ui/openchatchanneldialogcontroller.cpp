#include "chat/ui/openchatchanneldialogcontroller.h"

#include "chat/chatchannelidentifier.h"

#include <QQuickItem>
#include <QUrl>

namespace norva::chat
{

TOpenChatChannelDialogController::TOpenChatChannelDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                                   QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

void TOpenChatChannelDialogController::openWithChannels(
    const std::vector<std::shared_ptr<norva::chat::TChatChannelIdentifierBase>>& Channels)
{
    createQml();
    m_Channels = Channels;
    m_ChannelNames.clear();
    for (const auto& pChannel : m_Channels)
    {
        m_ChannelNames.append(pChannel ? pChannel->getDisplayName() : QString());
    }
    if (auto* pItem = getDialogItem())
    {
        pItem->setProperty("channelsModel", m_ChannelNames);
    }
    show();
}

void TOpenChatChannelDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/OpenChatChannelDialog.qml")));
}

void TOpenChatChannelDialogController::onCancelClicked()
{
    close();
    emit abort();
}

void TOpenChatChannelDialogController::onControllerFinished()
{
    destroyQml();
}

void TOpenChatChannelDialogController::onOpenChannelFromList(int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= static_cast<int>(m_Channels.size()))
    {
        return;
    }
    const auto pChannel = m_Channels[static_cast<std::size_t>(rowIndex)];
    close();
    emit requestOpenChanel(pChannel);
}

void TOpenChatChannelDialogController::onOpenPrivateChannelTo(QString Recipient)
{
    close();
    emit requestOpenChanel(std::make_shared<norva::chat::TMessageToChatChannelIdentifier>(Recipient));
}

} // namespace norva::chat

#include "moc_openchatchanneldialogcontroller.cpp"
