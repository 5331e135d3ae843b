#pragma once

#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::contracts
{
class TGenericEnterTextDialogController;
} // namespace norva::contracts

namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{


// Turns the server's request to rename a hireling into a name dialog, and the entered name into
// the action that sends it.
class THirelingNameChangeController : public QObject
{
    Q_OBJECT

public:
    static constexpr uint32_t MaxNameLength = 30;

    THirelingNameChangeController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~THirelingNameChangeController() override;

    // Closes the dialog and listens to the new session's rename requests; none without a session.
    virtual void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // The dialog asks for the name of this hireling; a later request replaces it.
    virtual void showHirelingNameDialog(uint32_t CreatureID, uint32_t ObjectID);

    std::shared_ptr<norva::contracts::TGenericEnterTextDialogController> getNameDialog() const { return m_pNameDialog; }
    QString getLastEnteredName() const { return m_LastEnteredName; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    void onNameEntered();

    std::shared_ptr<norva::contracts::TGenericEnterTextDialogController> m_pNameDialog;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    uint32_t m_CreatureId = 0;
    uint32_t m_ObjectId = 0;
    QString m_LastEnteredName;
};

} // namespace norva::gamewindow
