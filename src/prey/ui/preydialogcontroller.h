#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <memory>

namespace norva::contracts
{
class TMessageDialogController;
} // namespace norva::contracts

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
class TPlayerData;
} // namespace norva::game

namespace norva::prey
{
class TPreyStorage;
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;

class TPreyPreyPageController;
class TPreyHuntingTasksPageController;

// The prey dialog: a modal dialog with the prey slots and the hunting tasks as its two tabs. It
// opens only for a character on the main land and once the server has described all three prey
// slots, asks for the resource balances each time it opens, shows the player's prey wildcards and
// hunting-task tokens, and shows the server's prey messages in a message box. The game client
// makes it once and hands it every session.
class TPreyDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab activeTab READ getActiveTab NOTIFY activeTabChanged)
    Q_PROPERTY(QObject* preyPageController READ getPreyPageController CONSTANT)
    Q_PROPERTY(QObject* huntingTasksPageController READ getHuntingTasksPageController CONSTANT)
    Q_PROPERTY(int preyWildcards READ getPreyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ getPreyHuntingTaskTokens NOTIFY preyHuntingTaskTokensAmountChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/PreyDialog.qml";

    enum EDialogTab : int
    {
        NoTabInitialState = 0,
        PreyCreatures = 1,
        HuntingTasks = 2,
    };
    Q_ENUM(EDialogTab)

    // The states of a hunting-task slot, as the storage keeps them.
    enum EHuntingTaskSlotState : int
    {
        Locked = 0,
        Exhausted = 1,
        SelectionGrid = 2,
        SelectionAll = 3,
        Running = 4,
        Finished = 5,
    };
    Q_ENUM(EHuntingTaskSlotState)

    TPreyDialogController(std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine,
                          QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TPreyDialogController() override;

    // Closes the dialog and its message boxes and follows the new session (none without one).
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    // Hides the active page, forgets the tab, destroys the QML and emits dialogClosed.
    void close() override;
    void createQml() override;

    EDialogTab getActiveTab() const { return m_ActiveTab; }
    QObject* getPreyPageController() const;
    QObject* getHuntingTasksPageController() const;
    int getPreyWildcards() const;
    int getPreyHuntingTaskTokens() const;

    TPreyPreyPageController* getPreyPage() const { return m_pPreyPage.get(); }
    TPreyHuntingTasksPageController* getHuntingTasksPage() const { return m_pHuntingTasksPage.get(); }
    // The box that tells a character off the main land that prey is out of reach.
    norva::contracts::TMessageDialogController* getAccessMessageBox() const { return m_pAccessMessageBox.get(); }
    // The box that shows the server's prey messages and errors.
    norva::contracts::TMessageDialogController* getServerMessageBox() const { return m_pServerMessageBox.get(); }

signals:
    void activeTabChanged();
    void preyWildcardAmountChanged();
    void preyHuntingTaskTokensAmountChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Type 80 opens the prey tab for tab value 0 and the hunting tasks for 1; anything else is
    // ignored.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    // Opens the dialog anew on the tab, or tells the player why it cannot open.
    void showDialog(norva::prey::TPreyDialogController::EDialogTab Tab);
    void closeDialog();
    // Closes, then tells the listeners once more that the dialog was closed.
    void closeButtonClicked();
    void getMorePreyWildcardsClicked();
    void requestClose();
    void requestTabSwitch(norva::prey::TPreyDialogController::EDialogTab NewTab);
    void onRequestShowMessageDialog(QString Message);

private:
    void setActiveTab(EDialogTab Tab);
    void hideActivePage();

    ::shared::TQtConnectionManager m_PermanentConnections;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::prey::TPreyStorage, norva::prey::TPreyHuntingTaskStorage,
                                                     norva::prey::TPreyProtocolMessageHandler>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<norva::prey::TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    std::shared_ptr<norva::game::TPlayerData> m_pPlayerData;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pAccessMessageBox;
    std::unique_ptr<norva::contracts::TMessageDialogController> m_pServerMessageBox;
    std::unique_ptr<TPreyPreyPageController> m_pPreyPage;
    std::unique_ptr<TPreyHuntingTasksPageController> m_pHuntingTasksPage;
    EDialogTab m_ActiveTab = NoTabInitialState;
};

} // namespace norva::prey
