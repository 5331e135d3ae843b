#pragma once

#include "contracts/sidebar/sidebartypes.h"
#include "input/actions/igameaction.h"

#include <QObject>

#include <memory>
#include <vector>

namespace norva::game
{
class IGameSession;
class TPremiumTimeStorage;
} // namespace norva::game

namespace norva::contracts
{

class TSidebarWidgetControllerBase;

// A storage that opens several sidebar widgets of one kind at once, each under its own number
// (the battle lists). It lives inside the widgets manager, which hands it the game session and
// the premium time storage, passes it every game action, calls it once per frame, closes its
// widgets when the sidebar layout is reset or restored, lists its widgets in the saved layout,
// saves the layout when one of them closes and re-emits its signals.
class ISidebarWidgetStorage : public QObject
{
    Q_OBJECT

public:
    // One open widget: its type and number, as the layout stores them.
    struct TOpenWidget
    {
        EWidgetType type = BATTLE_LIST_WIDGET;
        qint32 instance = 0;
        const TSidebarWidgetControllerBase* pWidget = nullptr;
    };

    ~ISidebarWidgetStorage() override = default;

    virtual void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession) = 0;
    virtual void setPremiumTimeStorage(const std::shared_ptr<norva::game::TPremiumTimeStorage>& pStorage) = 0;
    virtual void removeAllWidgets(bool SaveFirst) = 0;
    virtual std::vector<TOpenWidget> getOpenWidgets() const = 0;

public slots:
    virtual void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction) = 0;
    virtual void triggerUpdate() = 0;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void widgetVisible(norva::contracts::EWidgetType WidgetType);
    void widgetHidden(norva::contracts::EWidgetType WidgetType);
    // One of the storage's widgets was closed on its own (not by a reset or restore of the layout).
    void widgetRemovedFromStorage();
};

} // namespace norva::contracts
