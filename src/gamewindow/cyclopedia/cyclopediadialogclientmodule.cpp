#include "gamewindow/cyclopedia/cyclopediadialogclientmodule.h"

#include "client/module/clientmodulecontext.h"
#include "client/module/clientserviceregistry.h"
#include "client/module/phaseservices.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/cyclopedia/cyclopediadialogcontroller.h"
#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"
#include "gamewindow/cyclopediamap/cyclopediamapqmltypes.h"
#include "gamewindow/gamewindowcontroller.h"
#include "input/mouseinputtogameactionmapper.h"
#include "minimap/minimapmarkerstorage.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml>

namespace norva::gamewindow
{

void TCyclopediaDialogClientModule::declareServices(norva::client::TClientServiceRegistry& Services)
{
    Services.declare<TCyclopediaDialogController>("m_pCyclopediaDialogController");
}

void TCyclopediaDialogClientModule::declarePhase(int Phase, norva::client::TPhaseServices& Services) const
{
    if (static_cast<EPhase>(Phase) == CyclopediaDialog)
    {
        Services.provides<TCyclopediaDialogController>()
            .needs<TGameWindowController>()
            .needs<norva::input::TMouseInputToGameActionMapper>();
    }
}

void TCyclopediaDialogClientModule::createTabs(norva::client::TClientModuleContext& Context,
                                               TCyclopediaDialogTabs& Tabs)
{
    const auto pGameWindow = Context.require<TGameWindowController>();
    QQuickItem* pPlaceholder = pGameWindow->findItem(QStringLiteral("dialogPlaceholder"));
    // Each tab's library puts its tab here, with the operations of TCyclopediaDialogTabs it serves.
    Tabs.pItemInfo = nullptr;
    Tabs.pMonsters = nullptr;
    Tabs.pCharacterInfo = nullptr;
    Tabs.pBonusEffects = nullptr;
    auto pMap = std::make_unique<TCyclopediaMapDialogController>(
        Context.require<norva::input::TMouseInputToGameActionMapper>(), Context.qmlEngine(), pPlaceholder);
    TCyclopediaMapDialogController* pMapTab = pMap.get();
    Tabs.centerMapAt = [pMapTab](const norva::worldmap::TWorldMapCoordinate& Coordinate, float ScaleFactor)
    { pMapTab->centerAtWorldMapCoordinate(Coordinate, ScaleFactor); };
    Tabs.handleMapGameAction = [pMapTab](std::shared_ptr<norva::input::IGameAction> pGameAction)
    { pMapTab->handleGameAction(std::move(pGameAction)); };
    Tabs.pMap = std::move(pMap);
    Tabs.pHouses = nullptr;
}

void TCyclopediaDialogClientModule::createServices(norva::client::TClientModuleContext& Context, int Phase)
{
    if (static_cast<EPhase>(Phase) != CyclopediaDialog)
    {
        return;
    }
    registerQmlTypes();
    const auto pGameWindow = Context.require<TGameWindowController>();
    TCyclopediaDialogTabs Tabs;
    createTabs(Context, Tabs);
    Context.publish(std::make_shared<TCyclopediaDialogController>(
        Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder")), std::move(Tabs)));
}

void TCyclopediaDialogClientModule::connectGameActionRouting(norva::client::TClientModuleContext& Context, int)
{
    if (const auto pDialog = Context.find<TCyclopediaDialogController>())
    {
        Context.addGameActionPublisherAndHandler(pDialog.get());
    }
}

void TCyclopediaDialogClientModule::changeGameSession(norva::client::TClientModuleContext& Context, int,
                                                      const norva::client::TGameSessionChange& Change)
{
    if (const auto pDialog = Context.find<TCyclopediaDialogController>())
    {
        pDialog->connectToGameSession(Change.pNewSession);
        if (auto* pMap =
                qobject_cast<TCyclopediaMapDialogController*>(pDialog->getTab(TCyclopediaDialogController::Map)))
        {
            pMap->setMinimapMarkerStorage(Context.find<norva::minimap::TMinimapMarkerStorage>());
            pMap->setCyclopediaMapStaticDataStorage(Context.find<norva::cyclopedia::TCyclopediaMapStaticDataStorage>());
        }
        pDialog->setPremiumTimeStorage(Context.find<norva::game::TPremiumTimeStorage>());
    }
}

void TCyclopediaDialogClientModule::registerQmlTypes()
{
    registerCyclopediaMapQmlTypes();
    qmlRegisterUncreatableType<TCyclopediaDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "CyclopediaDialogController",
        QStringLiteral("created by the program and handed to its QML"));
}

} // namespace norva::gamewindow
