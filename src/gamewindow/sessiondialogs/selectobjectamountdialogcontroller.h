#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

class TAmountSlotData;

// Asks how much of a stack to move, to stow into the stash or to take out of it: the waiting
// action gets the chosen amount on OK and is published; Cancel publishes nothing.
class TSelectObjectAmountDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption CONSTANT)
    Q_PROPERTY(QString message READ getMessage CONSTANT)
    Q_PROPERTY(uint maxAmount READ getMaxAmount CONSTANT)
    Q_PROPERTY(QObject* slotData READ getSlotDataObject CONSTANT)

public:
    TSelectObjectAmountDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TSelectObjectAmountDialogController() override;

    // Closes the dialog, keeps the new session and follows its stash closing.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void close() override;
    void createQml() override;

    QString getCaption() const;
    QString getMessage() const;
    uint getMaxAmount() const { return m_MaxAmount; }
    QObject* getSlotDataObject() const;
    const std::shared_ptr<TAmountSlotData>& getSlotData() const { return m_pSlotData; }
    const std::shared_ptr<input::IGameAction>& getPendingAction() const { return m_pPendingAction; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void cancelButtonClicked();
    void okButtonClicked();
    void closeDialog();
    void setCurrentAmount(uint NewAmount);
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    // The server closed the stash: an open stow or retrieve question has no answer any more.
    void onStashNoLongerAvailable();

private:
    void openDialog(uint16_t TypeID, uint32_t MaxAmount);

    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<input::IGameAction> m_pPendingAction;
    std::shared_ptr<TAmountSlotData> m_pSlotData;
    uint32_t m_MaxAmount = 0;
};

} // namespace norva::gamewindow
