#pragma once

#include "contracts/sidebar/sidebartypes.h"
#include "contracts/sidebar/sidebarwidgetkind.h"
#include "input/actions/igameaction.h"

#include <QObject>

#include <memory>

namespace norva::contracts
{

class ISidebarContainerWindows;
class TSidebarWidgetControllerBase;

// The movable sidebar widgets as a feature sees them: it lets the game window's widgets manager
// make its widget (the toggled kinds come with the widget types the manager opens), finds an
// open widget, hands over the container windows, and follows which widget types are shown. A
// widget's game actions leave through the manager's publishGameAction.
class ISidebarWidgets : public QObject
{
    Q_OBJECT

public:
    ~ISidebarWidgets() override = default;

    // The open widget of a toggled type, or null.
    virtual TSidebarWidgetControllerBase* getWidget(EWidgetType Type) const = 0;
    // The container windows, which join the saved layout. Without them the layout is neither built
    // nor saved: a layout without the player's containers would replace the stored one.
    virtual void setContainerWindows(ISidebarContainerWindows* pContainerWindows) = 0;
    // How the widget of a trade with another player is made; it opens when the session's trade
    // handler asks for it.
    virtual void setPlayerTradeWidgetKind(TSidebarWidgetKind Kind) = 0;
    // How the NPC trade widget is made and joined to the manager; it opens when the session's NPC
    // trade handler asks for it.
    virtual void setNPCTradeWidgetKind(TSidebarWidgetKind Kind) = 0;
    // How the depot search widget is made and joined to the manager (its per-frame update
    // included); it opens when the session's container handler asks for it.
    virtual void setDepotSearchWidgetKind(TSidebarWidgetKind Kind) = 0;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void widgetVisible(norva::contracts::EWidgetType WidgetType);
    void widgetHidden(norva::contracts::EWidgetType WidgetType);
};

} // namespace norva::contracts
