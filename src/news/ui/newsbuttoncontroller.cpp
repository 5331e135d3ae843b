#include "news/ui/newsbuttoncontroller.h"

#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopennewsdialog.h"
#include "news/newsprotocolmessagehandler.h"

namespace norva::news
{

TNewsButtonController::TNewsButtonController()
{
    connect(&m_HighlightTimer, &::shared::THighlightTimer::changed, this, &TNewsButtonController::changed);
    connect(&m_HighlightTimer, &::shared::THighlightTimer::timeout, this,
            &TNewsButtonController::onHighlightNewsButtonEnds);
}

TNewsButtonController::~TNewsButtonController() = default;

void TNewsButtonController::onOpenNewsButtonClicked()
{
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionOpenNewsDialog>(static_cast<int32_t>(m_PendingNewsType)));
    if (!m_HighlightTimer.isProtected())
    {
        m_HighlightTimer.stop();
    }
    m_PendingNewsType = norva::news::ENewsType::Regular;
}

void TNewsButtonController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    disconnect(m_SessionConnection);
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_SessionParts.get<norva::news::TNewsProtocolMessageHandler>())
    {
        m_SessionConnection = connect(pHandler.get(), &norva::news::TNewsProtocolMessageHandler::showGameNewsMessage,
                                      this, &TNewsButtonController::onShowGameNewsMessage);
    }
}

void TNewsButtonController::onShowGameNewsMessage(norva::news::ENewsType NewsType, bool NotificationOnly)
{
    m_PendingNewsType = NewsType;
    m_HighlightTimer.start(false);
    if (!NotificationOnly && NewsType != norva::news::ENewsType::Regular)
    {
        onOpenNewsButtonClicked();
    }
}

void TNewsButtonController::onHighlightNewsButtonEnds()
{
    m_HighlightTimer.stop();
    m_PendingNewsType = norva::news::ENewsType::Regular;
}

} // namespace norva::news

#include "moc_newsbuttoncontroller.cpp"
