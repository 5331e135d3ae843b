#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/blessingdialogdata.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <memory>

namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
class TQmlBlessingDialogData;
} // namespace norva::game

namespace norva::gamewindow
{

// The blessings dialog: the server's answer to the blessings request shows the blessings with
// their charges and the history through a data object whose premium state follows the premium
// time; from it the player opens the store at premium time or at a blessing's offer. Each answer
// recreates the dialog with a new data object. One controller lives as long as the game window
// and follows its current session.
class TBlessingsDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* blessingsData READ getBlessingsData CONSTANT)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/BlessingsDialog.qml";

    TBlessingsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TBlessingsDialogController() override;

    void close() override;
    void createQml() override;

    void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    // The premium state of the data object follows this storage (none: not premium).
    void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);

    QObject* getBlessingsData() const;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void showDialog(norva::game::TBlessingDialogData BlessingDialogData);
    void closeDialog();
    void onPremiumStatusChanged();
    void requestOpenStoreWithPremiumCategory();
    void requestOpenStoreWithBlessingOffer(int BlessingId);
    void requestClose();

private:
    bool isPremium() const;

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    std::unique_ptr<norva::game::TQmlBlessingDialogData> m_pData;
};

} // namespace norva::gamewindow
