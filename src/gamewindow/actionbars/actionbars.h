#pragma once

#include "gamewindow/actionbars/actionbarmanager.h"

#include "input/actions/igameaction.h"

#include <QObject>

#include <array>
#include <memory>

namespace norva::gamewindow
{

// The three action bar managers of the game window (bottom, left, right), as the game client
// holds them: one publisher and handler of game actions, one receiver of the session and the
// frame step.
class TActionBars : public QObject
{
    Q_OBJECT

public:
    // The side items are the game window's "bottomActionBars", "leftActionBars" and
    // "rightActionBars"; each manager restores its bars from the client options at once.
    TActionBars(QQuickItem* pBottomItem, QQuickItem* pLeftItem, QQuickItem* pRightItem, QQmlEngine* pEngine,
                std::shared_ptr<norva::config::TClientOptions> ClientOptions,
                std::shared_ptr<norva::chat::TChatModeManager> ChatModeManager, QQuickItem* pGameWindowItem = nullptr,
                std::shared_ptr<norva::input::TEventFilterManager> EventFilterManager = nullptr);
    ~TActionBars() override;

    TActionBarManager& manager(EActionBarPosition Position) const;
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    void updateCooldowns(int64_t Now);

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    std::array<std::unique_ptr<TActionBarManager>, 3> m_Managers;
};

} // namespace norva::gamewindow
