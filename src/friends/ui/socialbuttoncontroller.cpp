#include "friends/ui/socialbuttoncontroller.h"

#include "friends/friendsprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"
#include "friends/ui/socialdialogcontroller.h"
#include "input/actions/gameactionopensocialdialog.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"

namespace norva::friends
{

TSocialButtonController::TSocialButtonController(std::shared_ptr<TSocialDialogController> pSocialDialog,
                                                 QObject* pParent)
    : QObject(pParent)
    , m_pSocialDialog(std::move(pSocialDialog))
{
}

TSocialButtonController::~TSocialButtonController()
{
    m_SessionConnections.disconnectAll();
}

bool TSocialButtonController::isDialogOpen() const
{
    return m_pSocialDialog && m_pSocialDialog->isOnDialogStack();
}

void TSocialButtonController::highlight(EHighlightReason Reason)
{
    if (m_HighlightReason == Reason || isDialogOpen())
        return;
    m_HighlightReason = Reason;
    emit changed();
}

void TSocialButtonController::onFriendsInviteReceived()
{
    highlight(FriendInviteReceived);
}

void TSocialButtonController::onFriendshipEstablishedReceived()
{
    highlight(FriendshipEstablished);
}

void TSocialButtonController::onOwnTeamUpdateAvailable()
{
    highlight(OwnTeamUpdateAvailable);
}

void TSocialButtonController::onTeamLisUpdateAvailable()
{
    highlight(TeamListUpdateAvailable);
}

void TSocialButtonController::onSocialButtonClicked()
{
    // The tab numbers of the open-social-dialog action: 0 friend list, 1 invites, 5 join team,
    // 6 assemble team.
    int Page = 5;
    switch (m_HighlightReason)
    {
    case FriendInviteReceived:
        Page = 1;
        break;
    case FriendshipEstablished:
        Page = 0;
        break;
    case OwnTeamUpdateAvailable:
        Page = 6;
        break;
    case TeamListUpdateAvailable:
        Page = 5;
        break;
    default:
        break;
    }
    if (m_HighlightReason != NoReason && !isDialogOpen())
    {
        m_HighlightReason = NoReason;
        emit changed();
    }
    emit publishGameAction(std::make_shared<norva::input::TGameActionOpenSocialDialog>(Page));
}

void TSocialButtonController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    if (isHighlighted() && !isDialogOpen())
    {
        m_HighlightReason = NoReason;
        emit changed();
    }
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pFriends = m_SessionParts.get<norva::friends::TFriendsProtocolMessageHandler>())
    {
        using Handler = norva::friends::TFriendsProtocolMessageHandler;
        m_SessionConnections.add(connect(pFriends.get(), &Handler::newFriendInviteReceived, this,
                                         &TSocialButtonController::onFriendsInviteReceived));
        m_SessionConnections.add(connect(pFriends.get(), &Handler::newFriendshipReceived, this,
                                         &TSocialButtonController::onFriendshipEstablishedReceived));
    }
    if (const auto pTeamFinder = m_SessionParts.get<norva::teamfinder::TTeamFinderProtocolMessageHandler>())
    {
        using Handler = norva::teamfinder::TTeamFinderProtocolMessageHandler;
        m_SessionConnections.add(connect(pTeamFinder.get(), &Handler::ownTeamUpdateAvailable, this,
                                         &TSocialButtonController::onOwnTeamUpdateAvailable));
        m_SessionConnections.add(connect(pTeamFinder.get(), &Handler::teamLisUpdateAvailable, this,
                                         &TSocialButtonController::onTeamLisUpdateAvailable));
    }
}

} // namespace norva::gamewindow

#include "moc_socialbuttoncontroller.cpp"
