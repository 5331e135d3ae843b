#include "gamewindow/battlelist/battlelistclientmodule.h"

#include "contracts/module/clientmodulecontext.h"
#include "contracts/module/clientserviceregistry.h"
#include "contracts/module/phaseservices.h"
#include "gamewindow/battlelist/battlelistcontroller.h"
#include "gamewindow/battlelist/battlelistcontrollerstorage.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/sidebar/sidebarmanager.h"
#include "gamewindow/sidebar/sidebarwidgetsmanager.h"
#include "input/mouseinputtogameactionmapper.h"

#include <QQmlEngine>

namespace norva::gamewindow
{

void TBattleListClientModule::declareServices(norva::contracts::TClientServiceRegistry& Services)
{
    Services.declare<TBattleListControllerStorage>("m_pBattleListControllerStorage");
}

void TBattleListClientModule::declarePhase(int Phase, norva::contracts::TPhaseServices& Services) const
{
    switch (static_cast<EPhase>(Phase))
    {
    case BattleListStorage:
        Services.provides<TBattleListControllerStorage>()
            .needs<TGameWindowController, TSidebarManager, TSidebarWidgetsManager>();
        return;
    default:
        return;
    }
}

void TBattleListClientModule::registerQmlTypes()
{
    qmlRegisterUncreatableType<TBattleListController>("Norva.BattleList", 1, 0, "BattleListController",
                                                      QStringLiteral("made by the battle-list storage"));
}

void TBattleListClientModule::createServices(norva::contracts::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != BattleListStorage)
    {
        return;
    }
    registerQmlTypes();
    const auto pStorage = std::make_shared<TBattleListControllerStorage>(
        Context.require<TSidebarManager>(), Context.find<norva::input::TMouseInputToGameActionMapper>(),
        Context.require<TGameWindowController>()->getGameWindowRoot(), Context.qmlEngine());
    Context.publish(pStorage);
    Context.require<TSidebarWidgetsManager>()->addWidgetStorage(pStorage);
}

} // namespace norva::gamewindow
