#pragma once

#include "input/actions/igameaction.h"

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace norva::config
{
class TClientOptions;
}

namespace norva::game
{
class TPremiumTimeStorage;
}

namespace norva::input
{
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace norva::input

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::contracts
{

class ISidebarWidgets;
class TSidebarWidgetControllerBase;

// What the widgets manager makes a widget's controller from.
struct TSidebarWidgetCreationContext
{
    QQuickItem* pGameWindowItem = nullptr;
    QQmlEngine* pQmlEngine = nullptr;
    std::shared_ptr<norva::input::TMouseInputToGameActionMapper> pMouseInputMapper;
    std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager;
    std::shared_ptr<norva::config::TClientOptions> pClientOptions;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper;
};

// One type of toggled sidebar widget as the widgets manager opens it: how its controller is made
// (with its QML item and its "widgetController" set) and, where the widget has them, its game
// actions, premium-time storage, the manager's game actions and its per-frame update.
struct TSidebarWidgetKind
{
    std::function<std::unique_ptr<TSidebarWidgetControllerBase>(const TSidebarWidgetCreationContext&)> create;
    // Connects the widget to the manager right after it is made: its publishGameAction to the
    // manager's, and for the analytics selector the manager's widgetVisible and widgetHidden, with
    // the analysers open at that moment (ISidebarWidgets::getWidget).
    std::function<void(TSidebarWidgetControllerBase&, ISidebarWidgets&)> connectToManager;
    std::function<void(TSidebarWidgetControllerBase&, const std::shared_ptr<norva::game::TPremiumTimeStorage>&)>
        setPremiumTimeStorage;
    std::function<void(TSidebarWidgetControllerBase&, const std::shared_ptr<norva::input::IGameAction>&)>
        handleGameAction;
    std::function<void(TSidebarWidgetControllerBase&)> triggerUpdate;
};

} // namespace norva::contracts
