#include "news/newsprotocolmessagehandler.h"

#include "news/newsstorage.h"

namespace norva::news
{

TNewsProtocolMessageHandler::TNewsProtocolMessageHandler() = default;

TNewsProtocolMessageHandler::~TNewsProtocolMessageHandler() = default;

void TNewsProtocolMessageHandler::setNewsStorage(std::shared_ptr<TNewsStorage> pNewsStorage)
{
    m_pNewsStorage = std::move(pNewsStorage);
}

void TNewsProtocolMessageHandler::markGameNewsAsRead(TNewsEntryID NewsEntryID, bool SelectedActively)
{
    norva::protobuf::protocol::GameclientMessageMarkGameNewsAsRead Message;
    Message.set_news_id(NewsEntryID);
    Message.set_selected_actively(SelectedActively);
    emit sendMarkGameNewsAsRead(Message);
}

void TNewsProtocolMessageHandler::handleShowGameNewsMessage(
    const norva::protobuf::protocol::GameserverMessageShowGameNews& ShowGameNewsMessage)
{
    const auto Type = static_cast<ENewsType>(ShowGameNewsMessage.news_type());
    const bool NotificationOnly = ShowGameNewsMessage.notification_only();
    if (Type != ENewsType::Regular && (!m_pNewsStorage || m_pNewsStorage->findEntryByType(Type) == nullptr))
    {
        return;
    }
    emit showGameNewsMessage(Type, NotificationOnly);
}

void TNewsProtocolMessageHandler::handleLoginSuccessMessage(
    const norva::protobuf::protocol::GameserverMessageLoginSuccess& LoginSuccessMessage)
{
    if (m_pNewsStorage)
    {
        m_pNewsStorage->setLoginValue(LoginSuccessMessage.news_value());
    }
}

} // namespace norva::news

#include "moc_newsprotocolmessagehandler.cpp"
