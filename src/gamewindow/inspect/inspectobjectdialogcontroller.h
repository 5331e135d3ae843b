#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "contracts/types/inspectobjectdata.h"
#include "game/types/inspectionlistwindow.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it

#include <memory>
#include <vector>

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

// The inspect-object dialog: the player's inspect action on an object (on the map, in the
// inventory or a container, or an entry of a trade) asks the server for the object's details and
// the reply opens the dialog with one entry per object. It waits for exactly one reply per
// request; replies meant for another window of the client leave it closed. One controller lives
// as long as the game client and follows its current session.
class TInspectObjectDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> inspectObjectList READ getInspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering CONSTANT)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/InspectObjectDialog.qml";

    TInspectObjectDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                   std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                   QObject* pParent = nullptr);
    ~TInspectObjectDialogController() override;

    // Closes the dialog and forgets a request of the previous session.
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    void createQml() override;
    // Drops the wait for a reply, empties the list, then destroys the QML items.
    void close() override;

    const QList<QObject*>& getInspectObjectList() const { return m_InspectObjectList; }
    // Smooth scaling of the pictures with the antialiasing mode only.
    bool getClientSettingSmoothFiltering() const;
    // Whether the options ask for smooth pictures (antialiasing mode 1; none and retro do not).
    static bool isSmoothFilteringSet(const norva::config::TClientOptions* pClientOptions);

signals:
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    // Takes the inspect-object action (type 11) while a session is set and sends its request.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void showDialog(std::vector<norva::contracts::TInspectObjectData> InspectObjectList);
    void closeDialog();
    void okButtonClicked();
    // Publishes the clipboard texts of all entries, one after the other, as a trusted text.
    void copyToClipboarClicked();

private:
    void onInspectObjectDataReceived(const std::vector<contracts::TInspectObjectData>& InspectObjectList,
                                     norva::game::EInspectionListWindow ClientWindow);
    void requestInspection(const std::shared_ptr<norva::input::IGameAction>& pGameAction);
    void clearList();

    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    QList<QObject*> m_InspectObjectList;
};

} // namespace norva::gamewindow
