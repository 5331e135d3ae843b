#pragma once

#include "contracts/sidebar/sidebarwidgetcontrollerbase.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it

#include <memory>

namespace norva::prey
{
class TPreyStorage;
class TPreyHuntingTaskStorage;

// The prey sidebar widget: the three prey slots and the three hunting-task slots as the prey
// dialog shows them, whether a bonus reroll or a prey lock can be paid from the prey wildcards,
// and two buttons that open the prey dialog on either tab. The slot views' requests stay
// unconnected here: whatever costs or changes something happens in the dialog.
class TPreyWidgetController : public contracts::TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> preyList READ getPreyList NOTIFY preyListChanged)
    Q_PROPERTY(bool bonusRerollpossible READ isBonusRerollPossible NOTIFY bonusRerollPossibleChanged)
    Q_PROPERTY(bool lockPreyPossible READ isLockPreyPossible NOTIFY lockPreyPossibleChanged)
    Q_PROPERTY(QList<QObject*> preyHuntingTaskList READ getPreyHuntingTaskList NOTIFY preyHuntingTaskListChanged)

public:
    static constexpr const char* QmlUrl = "qrc:/qml/preywidget.qml";
    // The prey dialog's tabs.
    static constexpr int PreyTab = 0;
    static constexpr int HuntingTasksTab = 1;

    TPreyWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPreyWidgetController() override;

    void connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) override;

    const QList<QObject*>& getPreyList() const { return m_PreyList; }
    const QList<QObject*>& getPreyHuntingTaskList() const { return m_PreyHuntingTaskList; }
    bool isBonusRerollPossible() const;
    bool isLockPreyPossible() const;

signals:
    void preyListChanged();
    void preyHuntingTaskListChanged();
    void bonusRerollPossibleChanged();
    void lockPreyPossibleChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void requestOpenPreyDialog();
    void requestOpenPreyHuntingTasksDialog();
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private:
    // Hands QML an empty list before the old slot views go, so that it never reads a deleted one.
    void emptyPreyList();
    void emptyPreyHuntingTaskList();

    std::shared_ptr<norva::prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<norva::prey::TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    QList<QObject*> m_PreyList;
    QList<QObject*> m_PreyHuntingTaskList;
    using TSessionParts = norva::game::TSessionParts<norva::prey::TPreyStorage, norva::prey::TPreyHuntingTaskStorage>;
    TSessionParts m_SessionParts;
};

} // namespace norva::prey
