#include "gamewindow/actionbars/actionbars.h"

namespace norva::gamewindow
{

TActionBars::TActionBars(QQuickItem* pBottomItem, QQuickItem* pLeftItem, QQuickItem* pRightItem, QQmlEngine* pEngine,
                         std::shared_ptr<norva::config::TClientOptions> ClientOptions,
                         std::shared_ptr<norva::chat::TChatModeManager> ChatModeManager, QQuickItem* pGameWindowItem,
                         std::shared_ptr<norva::input::TEventFilterManager> EventFilterManager)
{
    const std::array<QQuickItem*, 3> Items{pBottomItem, pLeftItem, pRightItem};
    for (uint32_t Position = ACTION_BAR_POSITION_BOTTOM; Position <= ACTION_BAR_POSITION_RIGHT; ++Position)
    {
        auto pManager = std::make_unique<TActionBarManager>(Items[Position], pEngine, ClientOptions, ChatModeManager,
                                                            static_cast<EActionBarPosition>(Position), pGameWindowItem,
                                                            EventFilterManager);
        connect(pManager.get(), &TActionBarManager::publishGameAction, this, &TActionBars::publishGameAction);
        pManager->restoreLastAktionBarConfiguration();
        m_Managers[Position] = std::move(pManager);
    }
}

TActionBars::~TActionBars() = default;

TActionBarManager& TActionBars::manager(EActionBarPosition Position) const
{
    return *m_Managers.at(Position);
}

void TActionBars::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    for (const auto& pManager : m_Managers)
    {
        pManager->setGameSession(pGameSession);
    }
}

void TActionBars::updateCooldowns(int64_t Now)
{
    for (const auto& pManager : m_Managers)
    {
        pManager->updateCooldowns(Now);
    }
}

void TActionBars::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    for (const auto& pManager : m_Managers)
    {
        pManager->handleGameAction(pGameAction);
    }
}

} // namespace norva::gamewindow

#include "moc_actionbars.cpp"
