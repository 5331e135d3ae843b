#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "contracts/types/inspectobjectdata.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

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

// The inspect-player dialog: when the server sends a player's inspection it opens with the ten
// equipment slots (each showing its slot's picture, filled where the player wears something) and
// the player's outfit as the eleventh entry. Inspecting one's own character offers the
// character information of the cyclopedia. One controller lives as long as the game client and
// listens to the current session for as long as it is current.
class TInspectPlayerDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> inspectObjectList READ getInspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool showCharacterInfoButton READ getShowCharacterInfoButton NOTIFY inspectObjectListChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/InspectPlayerDialog.qml";
    // The equipment slots 1 to 10, then the outfit's entry.
    static constexpr int EquipmentSlotCount = 10;

    TInspectPlayerDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                   std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                   QObject* pParent = nullptr);
    ~TInspectPlayerDialogController() override;

    // Closes the dialog and listens to the new session's player inspections (none without one).
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);

    void createQml() override;
    // Switches the pointing-hand cursor off, empties the list, then destroys the QML items.
    void close() override;

    const QList<QObject*>& getInspectObjectList() const { return m_InspectObjectList; }
    bool getClientSettingSmoothFiltering() const;
    // Whether the inspected player is the player's own character.
    bool getShowCharacterInfoButton() const;

signals:
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void showDialog(std::vector<norva::contracts::TInspectObjectData> InspectObjectList);
    void closeDialog();
    void okButtonClicked();
    // Opens the character tab of the cyclopedia, then closes.
    void openCharacterInfoClicked();
    // Publishes the text the dialog composed as a trusted text for the clipboard.
    void copyToClipboarClicked(const QString& Text);

private:
    void fill(const std::vector<contracts::TInspectObjectData>& InspectObjectList);
    void clearList();

    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    QList<QObject*> m_InspectObjectList;
};

} // namespace norva::gamewindow
