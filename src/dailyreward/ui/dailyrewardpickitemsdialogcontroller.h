#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "dailyreward/types/dailyrewarditemwithcount.h"
#include "shared/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::dailyreward
{
class TDailyRewardPickItems;
class TQmlObjectToPick;

// The choice of a pick-items daily reward: how many of each candidate the player takes, shown
// against the reward's pick count and the character's free capacity. OK reports the picked
// objects through itemsPicked; the server checks the limits. The reward wall owns it and hands it
// the session and the premium time storage. GUI thread only.
class TDailyRewardPickItemsDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> objectToPickModel READ getObjectToPickModel CONSTANT)
    Q_PROPERTY(uint totalPickCount READ getTotalPickCount CONSTANT)
    Q_PROPERTY(uint pickCountLeft READ getPickCountLeft NOTIFY selectionChanged)
    Q_PROPERTY(uint currentPickCount READ getCurrentPickCount NOTIFY selectionChanged)
    Q_PROPERTY(QString capacity READ getCapacity NOTIFY selectionChanged)
    Q_PROPERTY(QString currentTotalWeight READ getCurrentTotalWeight NOTIFY selectionChanged)
    Q_PROPERTY(bool isTooHeavy READ isTooHeavy NOTIFY selectionChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/DailyRewardPickItemsDialog.qml";

    TDailyRewardPickItemsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TDailyRewardPickItemsDialogController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage);

    // Destroys the dialog, emits dialogClosed once and forgets the reward and the amounts.
    void close() override;
    void createQml() override;

    QList<QObject*> getObjectToPickModel() const { return m_QmlObjects; }
    uint getTotalPickCount() const;
    uint getPickCountLeft() const;
    uint getCurrentPickCount() const { return m_CurrentPickCount; }
    QString getCapacity() const;
    QString getCurrentTotalWeight() const;
    bool isTooHeavy() const;

signals:
    void itemsPicked(norva::dailyreward::TDailyRewardItemWithCountList PickedItems);
    void selectionChanged();

public slots:
    // Opens on the pick-items reward of the next day for the current premium status; without a
    // session, a premium time storage or such a reward nothing opens.
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    // Emits the candidates with an amount, in candidate order (possibly none), then closes.
    void okButtonClicked();
    void onAmountChagned();

private:
    std::uint32_t freeCapacity() const;

    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<norva::dailyreward::TDailyRewardPickItems> m_pReward;
    std::vector<std::shared_ptr<norva::dailyreward::TQmlObjectToPick>> m_Objects;
    QList<QObject*> m_QmlObjects;
    ::shared::TQtConnectionManager m_ObjectConnections;
    // Sums over the candidates, wide enough that no amount or weight wraps them.
    std::uint32_t m_CurrentPickCount = 0;
    quint64 m_CurrentTotalWeight = 0;
};

} // namespace norva::dailyreward
