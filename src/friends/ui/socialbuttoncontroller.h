#pragma once

#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::teamfinder
{
class TTeamFinderProtocolMessageHandler;
}
namespace norva::friends
{
class TFriendsProtocolMessageHandler;
}
namespace norva::friends
{

class TSocialDialogController;

// The social button of the button bar. A friend or team finder event that arrives while the
// social dialog is closed lights it; a click opens the dialog on the tab that fits the event (the
// join-team tab without one) and ends the light.
class TSocialButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    // What lit the button.
    enum EHighlightReason : int
    {
        NoReason = 0,
        FriendInviteReceived = 1,
        FriendshipEstablished = 2,
        OwnTeamUpdateAvailable = 3,
        TeamListUpdateAvailable = 4,
    };

    explicit TSocialButtonController(std::shared_ptr<TSocialDialogController> pSocialDialog,
                                     QObject* pParent = nullptr);
    ~TSocialButtonController() override;

    bool isHighlighted() const { return m_HighlightReason != NoReason; }
    int getHighlightReason() const { return m_HighlightReason; }
    // Ends the light unless the dialog is open, then follows the session's friend and team finder
    // events.
    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void changed();

public slots:
    void onSocialButtonClicked();
    void onFriendsInviteReceived();
    void onFriendshipEstablishedReceived();
    void onOwnTeamUpdateAvailable();
    void onTeamLisUpdateAvailable();

private:
    bool isDialogOpen() const;
    void highlight(EHighlightReason Reason);

    std::shared_ptr<TSocialDialogController> m_pSocialDialog;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::friends::TFriendsProtocolMessageHandler,
                                                     norva::teamfinder::TTeamFinderProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_SessionConnections;
    int m_HighlightReason = NoReason;
};

} // namespace norva::friends
