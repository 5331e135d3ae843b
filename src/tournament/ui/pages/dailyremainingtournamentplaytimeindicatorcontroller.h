#pragma once

#include "game/player/playerdatarecords.h"
#include "qmlcomponents/norvaenumsqmltype.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace norva::config
{
class TClientOptions;
}
namespace norva::game
{
class IGameSession;
}

namespace norva::tournament
{

// Feeds the game window's indicator of the tournament playtime left today and for the whole
// tournament. The session's player data count the seconds down; this controller republishes them
// whenever the player data change and decides whether the indicator shows: on a tournament world
// with the client option on. GUI thread only.
class TDailyRemainingTournamentPlaytimeIndicatorController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)
    Q_PROPERTY(int remainingDailySeconds READ getRemainingDailySeconds NOTIFY remainingTimeChanged)
    Q_PROPERTY(int remainingEntireSeconds READ getRemainingEntireSeconds NOTIFY remainingTimeChanged)
    Q_PROPERTY(norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPlaytimeType tournamentPlaytimeType READ
                   getTournamentPlaytimeType NOTIFY remainingTimeChanged)
    Q_PROPERTY(
        bool playtimeReductionOnActiveBattleSign READ isPlaytimeReductionOnActiveBattleSign NOTIFY remainingTimeChanged)

public:
    explicit TDailyRemainingTournamentPlaytimeIndicatorController(
        std::shared_ptr<norva::config::TClientOptions> pClientOptions);
    ~TDailyRemainingTournamentPlaytimeIndicatorController() override;

    // Binds the controller to the client's current session, or to none. The shown values stay
    // those of the last player data change until the new session's player data change.
    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    // Attaches the game window's indicator item: sets its "controller" property to this controller
    // and detaches again when the item is destroyed. A null item only detaches the current one.
    void setIndicatorItem(QObject* pItem);
    QObject* getIndicatorItem() const { return m_pItem; }

    bool isVisible() const;
    int getRemainingDailySeconds() const { return static_cast<int>(static_cast<uint32_t>(m_RemainingDailySeconds)); }
    int getRemainingEntireSeconds() const { return static_cast<int>(static_cast<uint32_t>(m_RemainingEntireSeconds)); }
    norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPlaytimeType getTournamentPlaytimeType() const
    {
        return static_cast<norva::qmlcomponents::TNorvaEnumsQmlType::ETournamentPlaytimeType>(m_PlaytimeType);
    }
    bool isPlaytimeReductionOnActiveBattleSign() const { return m_ReductionOnlyWithActiveBattleSign; }

signals:
    void visibilityChanged();
    void remainingTimeChanged();

public slots:
    void onPlayerDataChanged();
    void onOptionsChanged();

private slots:
    void onWidgetQuickItemDestroyed();

private:
    void releaseItem();

    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_Connections;
    QObject* m_pItem = nullptr;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    int64_t m_RemainingDailySeconds = 0;
    int64_t m_RemainingEntireSeconds = 0;
    norva::game::ETournamentPlaytimeType m_PlaytimeType = norva::game::TournamentPlaytimeTypeDailyOnly;
    bool m_ReductionOnlyWithActiveBattleSign = false;
};

} // namespace norva::tournament
