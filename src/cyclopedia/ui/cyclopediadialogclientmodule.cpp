#include "cyclopedia/ui/cyclopediadialogclientmodule.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "contracts/window/igamewindow.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/ui/characterinfo/characterinfodialogcontroller.h"
#include "cyclopedia/ui/characterinfo/characterinfoqmltypes.h"
#include "cyclopedia/ui/cyclopediadialogcontroller.h"
#include "cyclopedia/ui/houses/housesinfodialogcontroller.h"
#include "cyclopedia/ui/items/iteminfodialogcontroller.h"
#include "cyclopedia/ui/map/cyclopediamapdialogcontroller.h"
#include "cyclopedia/ui/map/cyclopediamapqmltypes.h"
#include "cyclopedia/ui/monsters/monsterbonuseffectsdialogcontroller.h"
#include "cyclopedia/ui/monsters/monsterdialogcontroller.h"
#include "game/premiumtimestorage.h"
#include "input/mouseinputtogameactionmapper.h"
#include "minimap/minimapmarkerstorage.h"
#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::cyclopedia
{

TCyclopediaDialogClientModule::TCyclopediaDialogClientModule()
    : TDialogClientModule(placeholderOf<norva::contracts::IGameWindow>())
{
    registerQmlTypesBeforeMaking();
    dialog<TCyclopediaDialogController>(
        "m_pCyclopediaDialogController", CyclopediaDialog,
        [](norva::contracts::TClientModuleContext& Context, QQuickItem* pPlaceholder)
        {
            TCyclopediaDialogTabs Tabs;
            createTabs(Context, Tabs);
            const auto pDialog =
                std::make_shared<TCyclopediaDialogController>(Context.qmlEngine(), pPlaceholder, std::move(Tabs));
            // An object of the bestiary's loot opens on the item information tab.
            if (auto* pMonsters = qobject_cast<TMonsterDialogController*>(pDialog->getMonstersDialogController()))
            {
                QObject::connect(pMonsters, &TMonsterDialogController::itemInfoDialogRequested, pDialog.get(),
                                 &TCyclopediaDialogController::onSwitchToItemInfoDialogRequested);
            }
            return pDialog;
        })
        .needs<norva::config::TClientOptions>()
        .needs<norva::input::TMouseInputToGameActionMapper>()
        .publishesAndHandlesIn(CyclopediaDialogRouting)
        .followsSessionIn(CyclopediaDialogFollowsSession, &TCyclopediaDialogController::connectToGameSession)
        .onSessionChangeIn(CyclopediaDialogFollowsSession,
                           [](norva::contracts::TClientModuleContext& Context, TCyclopediaDialogController& Dialog,
                              const norva::contracts::TGameSessionChange&)
                           {
                               if (auto* pMap = qobject_cast<TCyclopediaMapDialogController*>(
                                       Dialog.getTab(TCyclopediaDialogController::Map)))
                               {
                                   pMap->setMinimapMarkerStorage(Context.find<norva::minimap::TMinimapMarkerStorage>());
                                   pMap->setCyclopediaMapStaticDataStorage(
                                       Context.find<norva::cyclopedia::TCyclopediaMapStaticDataStorage>());
                               }
                           })
        .takesIn<norva::game::TPremiumTimeStorage>(CyclopediaDialogFollowsSession,
                                                   &TCyclopediaDialogController::setPremiumTimeStorage);
}

namespace
{

void addItemInfoTab(norva::contracts::TClientModuleContext& Context, TCyclopediaDialogTabs& Tabs)
{
    auto pTab = std::make_unique<TItemInfoDialogController>(Context.find<norva::config::TClientOptions>(),
                                                            Context.find<norva::appearances::TAppearancesManager>());
    auto* pItemInfo = pTab.get();
    Tabs.pItemInfo = std::move(pTab);
    Tabs.selectAppearanceType = [pItemInfo](quint16 Id) { pItemInfo->selectAppearanceType(Id); };
    Tabs.premiumTimeStorageReceivers.push_back([pItemInfo](std::shared_ptr<norva::game::TPremiumTimeStorage> pStorage)
                                               { pItemInfo->setPremiumTimeStorage(std::move(pStorage)); });
}

void addCharacterInfoTab(norva::contracts::TClientModuleContext& Context, TCyclopediaDialogTabs& Tabs)
{
    const auto pGameWindow = Context.require<norva::contracts::IGameWindow>();
    auto pTab = std::make_unique<TCharacterInfoDialogController>(
        Context.qmlEngine(), pGameWindow->findItem(QStringLiteral("dialogPlaceholder")),
        Context.require<norva::config::TClientOptions>());
    Tabs.premiumTimeStorageReceivers.push_back(
        [pCharacterInfo = pTab.get()](std::shared_ptr<norva::game::TPremiumTimeStorage> pStorage)
        { pCharacterInfo->setPremiumTimeStorage(std::move(pStorage)); });
    Tabs.pCharacterInfo = std::move(pTab);
}

void addMapTab(norva::contracts::TClientModuleContext& Context, TCyclopediaDialogTabs& Tabs)
{
    auto pTab = std::make_unique<TCyclopediaMapDialogController>(
        Context.require<norva::input::TMouseInputToGameActionMapper>(), Context.qmlEngine(),
        Context.require<norva::contracts::IGameWindow>()->findItem(QStringLiteral("dialogPlaceholder")));
    auto* pMap = pTab.get();
    Tabs.pMap = std::move(pTab);
    Tabs.centerMapAt = [pMap](const norva::worldmap::TWorldMapCoordinate& Coordinate, float ScaleFactor)
    { pMap->centerAtWorldMapCoordinate(Coordinate, ScaleFactor); };
    Tabs.handleMapGameAction = [pMap](std::shared_ptr<norva::input::IGameAction> pGameAction)
    { pMap->handleGameAction(std::move(pGameAction)); };
}

} // namespace

void TCyclopediaDialogClientModule::createTabs(norva::contracts::TClientModuleContext& Context,
                                               TCyclopediaDialogTabs& Tabs)
{
    // Each tab's library puts its tab here, with the operations of TCyclopediaDialogTabs it serves.
    QQuickItem* pDialogParent =
        Context.require<norva::contracts::IGameWindow>()->findItem(QStringLiteral("dialogPlaceholder"));
    addItemInfoTab(Context, Tabs);
    {
        auto pMonsters = std::make_unique<TMonsterDialogController>(Context.find<norva::config::TClientOptions>(),
                                                                    Context.qmlEngine(), pDialogParent);
        Tabs.showMonsterRace = [pTab = pMonsters.get()](quint16 RaceID) { pTab->onMonsterRaceClicked(RaceID); };
        Tabs.pMonsters = std::move(pMonsters);
    }
    {
        auto pBonusEffects = std::make_unique<TMonsterBonusEffectsDialogController>(Context.qmlEngine(), pDialogParent);
        Tabs.premiumTimeStorageReceivers.push_back(
            [pTab = pBonusEffects.get()](std::shared_ptr<norva::game::TPremiumTimeStorage> pStorage)
            { pTab->setPremiumTimeStorage(std::move(pStorage)); });
        Tabs.pBonusEffects = std::move(pBonusEffects);
    }
    addCharacterInfoTab(Context, Tabs);
    addMapTab(Context, Tabs);
    // The houses tab.
    auto pHouses = std::make_unique<THousesInfoDialogController>(
        Context.qmlEngine(),
        Context.require<norva::contracts::IGameWindow>()->findItem(QStringLiteral("dialogPlaceholder")));
    Tabs.makeHouseVisible = [pTab = pHouses.get()](quint32 HouseID) { pTab->makeHouseVisible(HouseID); };
    Tabs.pHouses = std::move(pHouses);
}

void TCyclopediaDialogClientModule::registerQmlTypes()
{
    registerCharacterInfoQmlTypes();
    registerCyclopediaMapQmlTypes();
    qmlRegisterUncreatableType<TCyclopediaDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "CyclopediaDialogController",
        QString::fromLatin1(qmlcomponents::QmlReasonOnlyExportedForEnumValues));
    qmlRegisterUncreatableType<TItemInfoDialogController>(
        qmlcomponents::QmlTypesModuleUri, qmlcomponents::QmlTypesModuleMajorVersion,
        qmlcomponents::QmlTypesModuleMinorVersion, "ItemInfoDialogController",
        QStringLiteral("created by the program and handed to its QML"));
}

} // namespace norva::cyclopedia
