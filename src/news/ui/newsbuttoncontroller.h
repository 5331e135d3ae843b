#pragma once

#include "game/sessioninterface/sessionparts.h"
#include "news/newsenums.h"
#include "shared/highlighttimer.h"

#include <QObject>

#include <memory>

namespace norva::game
{
class IGameSession;
} // namespace norva::game

namespace norva::input
{
class IGameAction;
} // namespace norva::input

namespace norva::news
{
class TNewsProtocolMessageHandler;
}
namespace norva::news
{

// The news button of the button bar: lit for ten minutes when the server announces news, and the
// opener of the news dialog, with the type of news the server asked to open. GUI thread only.
class TNewsButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    static constexpr int HighlightMilliseconds = 600000;

    TNewsButtonController();
    ~TNewsButtonController() override;

    bool isHighlighted() const { return m_HighlightTimer.isHighlighted(); }
    norva::news::ENewsType getPendingNewsType() const { return m_PendingNewsType; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void changed();

public slots:
    void onOpenNewsButtonClicked();
    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void onShowGameNewsMessage(norva::news::ENewsType NewsType, bool NotificationOnly);
    void onHighlightNewsButtonEnds();

private:
    ::shared::THighlightTimer m_HighlightTimer{HighlightMilliseconds};
    norva::news::ENewsType m_PendingNewsType = norva::news::ENewsType::Regular;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::news::TNewsProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    QMetaObject::Connection m_SessionConnection;
};

} // namespace norva::news
