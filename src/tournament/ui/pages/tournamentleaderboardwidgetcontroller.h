#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "tournament/tournamentleaderboardentriesmodel.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::tournament
{
class TTournamentLeaderboardWidgetStorage;
class TTournamentProtocolMessageHandler;

// The tournament leaderboard sidebar widget: the rows around the own rank or the top ten. It keeps
// the server's updates of the chosen rows subscribed while it lives, shows the session's widget
// storage and keeps its choice, height and maximized state in the character's sidebar options.
class TTournamentLeaderboardWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(norva::tournament::TTournamentLeaderboardData* tournamentLeaderboardData READ
                   getTournamentLeaderboardData NOTIFY dataChanged)
    Q_PROPERTY(QString widgetCaption READ getWidgetCaption NOTIFY displayRangeChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/TournamentLeaderboardWidget.qml";
    // The display ranges: the rows around the own rank, the top ten.
    static constexpr int OwnRankRange = 0;
    static constexpr int Top10Range = 1;

    TTournamentLeaderboardWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TTournamentLeaderboardWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;

    norva::tournament::TTournamentLeaderboardData* getTournamentLeaderboardData() const { return m_pData; }
    QString getWidgetCaption() const;
    int getDisplayRange() const { return m_DisplayRange; }
    // Moves the subscription to Range (0 or 1), also when it is the current one.
    void selectDisplayRange(int Range);

    Q_INVOKABLE void requestConfigurationContextMenu();

signals:
    void dataChanged();
    void displayRangeChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onLeaderboardWidgetUpdated();

private:
    void subscribe(int Range, bool Subscribe);

    std::shared_ptr<norva::tournament::TTournamentLeaderboardWidgetStorage> m_pStorage;
    std::shared_ptr<norva::tournament::TTournamentProtocolMessageHandler> m_pHandler;
    norva::tournament::TTournamentLeaderboardData* m_pData = nullptr;
    int m_DisplayRange = OwnRankRange;
    using TSessionParts = norva::game::TSessionParts<norva::tournament::TTournamentLeaderboardWidgetStorage,
                                                     norva::tournament::TTournamentProtocolMessageHandler>;
    TSessionParts m_SessionParts;
};

} // namespace norva::tournament
