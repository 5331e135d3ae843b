#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "questlog/questline.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it

#include <cstdint>
#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::questlog
{
class TQuestLogStorage;
class TQuestLogProtocolMessageHandler;
} // namespace norva::questlog

namespace norva::questlog
{

// The quest log dialog: the character's quest lines sorted by name, the quest flags of one
// selected quest line, and tracking of the selected quest flag in the quest tracker. Independent
// of the dialog it sends the stored tracked quest flags to the server once the character's
// configuration has loaded. One controller lives as long as the game client and follows its
// current session; the simple game action 145 opens it.
class TQuestLogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> questLines READ getQuestLines NOTIFY questLinesChanged)
    Q_PROPERTY(
        QList<QObject*> selectedQuestLineParts READ getSelectedQuestLineParts NOTIFY selectedQuestLinePartsChanged)
    Q_PROPERTY(bool canTrackAdditionalQuestflags READ canTrackAdditionalQuestflags NOTIFY trackingChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/QuestlogDialog.qml";

    TQuestLogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TQuestLogController() override;

    // Closes the dialog, drops the previous session's connections and follows the new session
    // (none allowed).
    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    void createQml() override;

    const QList<QObject*>& getQuestLines() const { return m_QuestLines; }
    const QList<QObject*>& getSelectedQuestLineParts() const { return m_SelectedQuestLineParts; }
    bool isTracked() const;
    int32_t getSelectedQuestLineID() const { return m_SelectedQuestLineID; }

    Q_INVOKABLE void closeButtonPressed();
    Q_INVOKABLE void questLineDetailsRequest(int QuestLineID);
    Q_INVOKABLE void setTrackingOfQuestflag(bool IsTracked);
    Q_INVOKABLE bool canTrackAdditionalQuestflags() const;
    Q_INVOKABLE void selectedQuestflag(int QuestflagID);
    Q_INVOKABLE void questTrackerButtonPressed();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void questLinesChanged();
    void selectedQuestLinePartsChanged();
    void trackingChanged();

public slots:
    void showDialog();
    // Opens the dialog for the simple game action 145 and ignores every other action.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private slots:
    void onQuestLinesChanged();
    void onQuestLinePartsChanged(norva::questlog::TQuestLine UpdatedQuestLine);
    void onTrackedQuestFlagsChanged();
    void onCharacterConfigurationLoaded();

private:
    std::shared_ptr<norva::questlog::TQuestLogStorage> storage() const;
    std::shared_ptr<norva::questlog::TQuestLogProtocolMessageHandler> handler() const;
    void clearSelectedQuestLineParts();

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts =
        norva::game::TSessionParts<norva::questlog::TQuestLogStorage, norva::questlog::TQuestLogProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    ::shared::TQtConnectionManager m_SessionConnections;
    int32_t m_SelectedQuestLineID = 0;
    QList<QObject*> m_QuestLines;
    QList<QObject*> m_SelectedQuestLineParts;
    uint16_t m_SelectedQuestflagID = 0;
};

} // namespace norva::questlog
