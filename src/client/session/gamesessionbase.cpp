#include "client/session/gamesessionbase.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "chat/chatchannelstorage.h"
#include "chat/gameactions/chatgameactionprovider.h"
#include "chat/protocol/chatprotocolmessagehandler.h"
#include "chat/text/textstorage.h"
#include "chat/whiteblacklist.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/clientoptions.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/gameactions/containergameactionprovider.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/objectcountstorage.h"
#include "container/protocol/containerprotocolmessagehandler.h"
#include "container/stashstorage.h"
#include "creatures/battlelist/battlelistrenderprovider.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creaturestorage.h"
#include "creatures/gameactions/lists/battlelistgameactionprovider.h"
#include "creatures/gameactions/lists/vipwidgetgameactionprovider.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "creatures/vip/vipstorage.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "effects/numericaleffectrenderprovider.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gameactionrouter.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "game/outfitdialogstorage.h"
#include "game/player/cooldownstorage.h"
#include "game/player/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "game/sessionmodule/gamesessionmodulecontext.h"
#include "game/sessionmodule/igamesessionmodule.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "protocol/protocolmessagequeue.h"
#include "quickloot/quicklootstorage.h"
#include "renderer/nextframeupdater.h"
#include "renderer/volume/rendervolumeprovider.h"
#include "renderer/worldmapcamera.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "shared/norvaclipboardhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/norvaurltools.h"
#include "traceroptions/traceroptionsstorage.h"
#include "trade/npctrade/npctradeprotocolmessagehandler.h"
#include "trade/npctrade/npctradestorage.h"
#include "trade/playertrade/playertradeprotocolmessagehandler.h"
#include "trade/playertrade/playertradestorage.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/gameactions/worldmapgameactionprovider.h"
#include "worldmap/model/worldmapstorage.h"
#include "worldmap/render/worldmappicker.h"
#include "worldmap/render/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

#include <algorithm>

using norva::game::TBlessingsProtocolMessageHandler;
using norva::game::TCooldownStorage;
using norva::game::TEditTextProtocolMessageHandler;
using norva::game::TGameActionRouter;
using norva::game::TGameProtocolMessageHandler;
using norva::game::TGameSessionMetaInfo;
using norva::game::TGameSessionModuleContext;
using norva::game::TGameSessionSettings;
using norva::game::TOutfitDialogStorage;
using norva::game::TPlayerData;
using norva::game::TPlayerProtocolMessageHandler;
using norva::game::TPremiumProtocolMessageHandler;
using norva::game::TPremiumTimeStorage;
using norva::game::TServerModalDialogProtocolMessageHandler;

namespace norva::client
{

TGameSessionBase::TGameSessionBase(
    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& pNorvaFileSystemHelper,
    const std::shared_ptr<norva::appearances::TAppearancesManager>& pAppearancesManager,
    const std::shared_ptr<norva::appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory,
    const std::shared_ptr<norva::config::TClientOptions>& pClientOptions,
    const std::shared_ptr<norva::shared::TNorvaClipboardHelper>& pNorvaClipboardHelper,
    const std::shared_ptr<norva::shared::TNorvaUrlTools>& pUrlTools,
    const std::shared_ptr<::shared::IClockService>& pClockService,
    const std::shared_ptr<norva::cyclopedia::TItemPriceStorage>& pItemPriceStorage)
    : TGameSessionBase(pNorvaFileSystemHelper, pAppearancesManager, pAppearanceInstanceFactory, pClientOptions,
                       pNorvaClipboardHelper, pUrlTools, pClockService, pItemPriceStorage, 0)
{
}

TGameSessionBase::TGameSessionBase(
    const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& pNorvaFileSystemHelper,
    const std::shared_ptr<norva::appearances::TAppearancesManager>& pAppearancesManager,
    const std::shared_ptr<norva::appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory,
    const std::shared_ptr<norva::config::TClientOptions>& pClientOptions,
    const std::shared_ptr<norva::shared::TNorvaClipboardHelper>& pNorvaClipboardHelper,
    const std::shared_ptr<norva::shared::TNorvaUrlTools>& pUrlTools,
    const std::shared_ptr<::shared::IClockService>& pClockService,
    const std::shared_ptr<norva::cyclopedia::TItemPriceStorage>& pItemPriceStorage, unsigned SessionKind)
    : m_SessionKind(SessionKind)
{
    declareGivenParts(m_Parts);

    // What the game client hands over while the session is current.
    m_HandedOverServices.declare<norva::chat::TWhiteBlacklist>("WhiteBlacklist");
    m_HandedOverServices.declare<TPremiumTimeStorage>("PremiumTimeStorage");
    m_HandedOverServices.declare<norva::minimap::TMinimapTileStorage>("MinimapTileStorage");
    m_HandedOverServices.declare<norva::minimap::TMinimapMarkerStorage>("MinimapMarkerStorage");
    m_HandedOverServices.declare<norva::cyclopedia::TCyclopediaMapStaticDataStorage>("CyclopediaMapStaticDataStorage");

    const std::vector<norva::contracts::TClientServiceRegistry::TServiceKey> Given = m_Parts.getDeclaredKeys();
    m_Modules = makeGameSessionModules(getGameSessionModuleTable(), m_SessionKind, *this, m_Parts);
    // Every part a row needs is made by a row before it, or is one of those given to the session.
    m_Phases = declareGameSessionPhases(getGameSessionModuleTable(), m_SessionKind, m_Modules);
    norva::contracts::throwUnmetNeeds(norva::contracts::findUnmetNeeds(m_Phases, Given, m_Parts));
    m_pModuleContext = std::make_unique<TGameSessionModuleContext>(
        m_Parts, m_HandedOverServices, [this] { return getClockService(); }, [this] { return getRealClockService(); },
        [this] { return getPlayerCreature(); });

    m_Parts.publish(pNorvaFileSystemHelper);
    m_Parts.publish(pUrlTools);
    m_Parts.publish(pAppearancesManager);
    m_Parts.publish(pAppearanceInstanceFactory);
    m_Parts.publish(pClientOptions);
    m_Parts.publish(pClockService);
    m_Parts.publish(pItemPriceStorage);
    m_Parts.publish(pNorvaClipboardHelper);
    runStep(EGameSessionStep::Construction);
}

TGameSessionBase::~TGameSessionBase()
{
    // The parts go while the session is whole: the router first, so that no action travels
    // while the session comes apart, then the newest first: handlers before the storages they
    // were given.
    m_Parts.publish(std::shared_ptr<TGameActionRouter>());
    m_Parts.clear();
}

void TGameSessionBase::start(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    m_Parts.publish(std::make_shared<norva::protocol::TProtocolMessageQueue>(
        pMetaInfo ? pMetaInfo->pProtocolMessageQueueConfiguration : nullptr));
}

void TGameSessionBase::setMinimapAndCyclopediaMapStorages(
    const std::shared_ptr<norva::minimap::TMinimapTileStorage>& pMinimapTileStorage,
    const std::shared_ptr<norva::minimap::TMinimapMarkerStorage>& pMinimapMarkerStorage,
    const std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage>& pCyclopediaMapStaticDataStorage)
{
    m_HandedOverServices.publish(pMinimapTileStorage);
    m_HandedOverServices.publish(pMinimapMarkerStorage);
    m_HandedOverServices.publish(pCyclopediaMapStaticDataStorage);
    runStep(EGameSessionStep::MinimapAndCyclopediaMapStorages);
    m_HandedOverServices.clear();
}

void TGameSessionBase::setWhiteBlacklist(const std::shared_ptr<norva::chat::TWhiteBlacklist>& pWhiteBlacklist)
{
    handOver(pWhiteBlacklist, EGameSessionStep::WhiteBlacklist);
}

void TGameSessionBase::setPremiumTimeStorage(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage)
{
    handOver(pPremiumTimeStorage, EGameSessionStep::PremiumTimeStorage);
}

template <typename T>
void TGameSessionBase::handOver(const std::shared_ptr<T>& pService, EGameSessionStep Step)
{
    m_HandedOverServices.publish(pService);
    runStep(Step);
    m_HandedOverServices.clear();
}

std::shared_ptr<norva::config::TCharacterConfigurationManager>
TGameSessionBase::getCharacterConfigurationManager() const
{
    return m_Parts.find<norva::config::TCharacterConfigurationManager>();
}

norva::network::EConnectionsUsed TGameSessionBase::getConnectionsUsed() const
{
    return norva::network::ConnectionsUsedUnprotected;
}

std::shared_ptr<TPlayerData> TGameSessionBase::getPlayerData() const
{
    return m_Parts.find<TPlayerData>();
}

std::shared_ptr<TPlayerProtocolMessageHandler> TGameSessionBase::getPlayerProtocolMessageHandler() const
{
    return m_Parts.find<TPlayerProtocolMessageHandler>();
}

std::shared_ptr<TCooldownStorage> TGameSessionBase::getCooldownStorage() const
{
    return m_Parts.find<TCooldownStorage>();
}

std::shared_ptr<norva::creatures::TUnjustifiedPointsStorage> TGameSessionBase::getUnjustifiedPointsStorage() const
{
    return m_Parts.find<norva::creatures::TUnjustifiedPointsStorage>();
}

std::shared_ptr<TServerModalDialogProtocolMessageHandler>
TGameSessionBase::getServerModalDialogProtocolMessageHandler() const
{
    return m_Parts.find<TServerModalDialogProtocolMessageHandler>();
}

std::shared_ptr<TEditTextProtocolMessageHandler> TGameSessionBase::getEditTextProtocolMessageHandler() const
{
    return m_Parts.find<TEditTextProtocolMessageHandler>();
}

std::shared_ptr<norva::reporting::TBugReportProtocolMessageHandler>
TGameSessionBase::getBugReportProtocolMessageHandler() const
{
    return m_Parts.find<norva::reporting::TBugReportProtocolMessageHandler>();
}

std::shared_ptr<norva::reporting::TRuleViolationProtocolMessageHandler>
TGameSessionBase::getRuleViolationProtocolMessageHandler() const
{
    return m_Parts.find<norva::reporting::TRuleViolationProtocolMessageHandler>();
}

std::shared_ptr<TBlessingsProtocolMessageHandler> TGameSessionBase::getBlessingsProtocolMessageHandler() const
{
    return m_Parts.find<TBlessingsProtocolMessageHandler>();
}

std::shared_ptr<TGameProtocolMessageHandler> TGameSessionBase::getGameProtocolMessageHandler() const
{
    return m_Parts.find<TGameProtocolMessageHandler>();
}

std::shared_ptr<norva::creatures::TCreatureStorage> TGameSessionBase::getCreatureStorage() const
{
    return m_Parts.find<norva::creatures::TCreatureStorage>();
}

std::shared_ptr<norva::creatures::TCreatureMovementSpeedCalculator>
TGameSessionBase::getCreatureMovementSpeedCalculator() const
{
    return m_Parts.find<norva::creatures::TCreatureMovementSpeedCalculator>();
}

std::shared_ptr<norva::worldmap::TWorldMapStorage> TGameSessionBase::getWorldMapStorage() const
{
    return m_Parts.find<norva::worldmap::TWorldMapStorage>();
}

::shared::TMilliseconds TGameSessionBase::getCurrentTime() const
{
    const auto pClockService = getClockService();
    return pClockService ? pClockService->elapsedMilliseconds() : 0;
}

std::shared_ptr<TPremiumProtocolMessageHandler> TGameSessionBase::getPremiumProtocolMessageHandler() const
{
    return m_Parts.find<TPremiumProtocolMessageHandler>();
}

std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> TGameSessionBase::getAppearanceInstanceFactory() const
{
    return m_Parts.find<norva::appearances::TAppearanceInstanceFactory>();
}

std::shared_ptr<::shared::IClockService> TGameSessionBase::getClockService() const
{
    return m_Parts.find<::shared::IClockService>();
}

std::shared_ptr<::shared::IClockService> TGameSessionBase::getRealClockService() const
{
    return m_Parts.find<::shared::IClockService>();
}

std::shared_ptr<norva::cyclopedia::TCyclopediaMapStorage> TGameSessionBase::getCyclopediaMapStorage() const
{
    return m_Parts.find<norva::cyclopedia::TCyclopediaMapStorage>();
}

std::shared_ptr<norva::appearances::TAppearancesManager> TGameSessionBase::getAppearancesManager() const
{
    return m_Parts.find<norva::appearances::TAppearancesManager>();
}

std::shared_ptr<norva::cyclopedia::TItemPriceStorage> TGameSessionBase::getItemPriceStorage() const
{
    return m_Parts.find<norva::cyclopedia::TItemPriceStorage>();
}

std::shared_ptr<TOutfitDialogStorage> TGameSessionBase::getOutfitDialogStorage() const
{
    return m_Parts.find<TOutfitDialogStorage>();
}

std::shared_ptr<TGameActionRouter> TGameSessionBase::getGameActionRouter() const
{
    return m_Parts.find<TGameActionRouter>();
}

std::shared_ptr<norva::chat::TChatChannelStorage> TGameSessionBase::getChatChannelStorage() const
{
    return m_Parts.find<norva::chat::TChatChannelStorage>();
}

std::shared_ptr<norva::chat::TTextStorage> TGameSessionBase::getTextStorage() const
{
    return m_Parts.find<norva::chat::TTextStorage>();
}

std::shared_ptr<norva::chat::TChatProtocolMessageHandler> TGameSessionBase::getChatProtocolMessageHandler() const
{
    return m_Parts.find<norva::chat::TChatProtocolMessageHandler>();
}

std::shared_ptr<norva::trade::TPlayerTradeStorage> TGameSessionBase::getPlayerTradeStorage() const
{
    return m_Parts.find<norva::trade::TPlayerTradeStorage>();
}

std::shared_ptr<norva::trade::TPlayerTradeProtocolMessageHandler>
TGameSessionBase::getPlayerTradeProtocolMessageHandler() const
{
    return m_Parts.find<norva::trade::TPlayerTradeProtocolMessageHandler>();
}

std::shared_ptr<norva::quickloot::TQuickLootStorage> TGameSessionBase::getQuickLootStorage() const
{
    return m_Parts.find<norva::quickloot::TQuickLootStorage>();
}

std::shared_ptr<norva::container::TContainerStorage> TGameSessionBase::getContainerStorage() const
{
    return m_Parts.find<norva::container::TContainerStorage>();
}

std::shared_ptr<norva::container::TStashStorage> TGameSessionBase::getStashStorage() const
{
    return m_Parts.find<norva::container::TStashStorage>();
}

std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage>
TGameSessionBase::getObjectAppearanceInstanceInfoStorage() const
{
    return m_Parts.find<norva::container::TObjectAppearanceInstanceInfoStorage>();
}

std::shared_ptr<norva::container::TContainerProtocolMessageHandler>
TGameSessionBase::getContainerProtocolMessageHandler() const
{
    return m_Parts.find<norva::container::TContainerProtocolMessageHandler>();
}

std::shared_ptr<norva::container::TObjectCountStorage> TGameSessionBase::getDepotSearchObjectCountStorage() const
{
    return m_Parts.find<norva::container::TObjectCountStorage>();
}

std::shared_ptr<norva::container::TDepotSearchDetailListStorage>
TGameSessionBase::getDepotSearchDetailListStorage() const
{
    return m_Parts.find<norva::container::TDepotSearchDetailListStorage>();
}

std::shared_ptr<norva::creatures::TVipStorage> TGameSessionBase::getVipStorage() const
{
    return m_Parts.find<norva::creatures::TVipStorage>();
}

std::shared_ptr<norva::traceroptions::TTracerOptionsStorage> TGameSessionBase::getTracerOptionsStorage() const
{
    return m_Parts.find<norva::traceroptions::TTracerOptionsStorage>();
}

std::shared_ptr<norva::container::TContainerGameActionProvider> TGameSessionBase::getContainerGameActionProvider() const
{
    return m_Parts.find<norva::container::TContainerGameActionProvider>();
}

std::shared_ptr<norva::creatures::TBattleListGameActionProvider>
TGameSessionBase::getBattleListGameActionProvider() const
{
    return m_Parts.find<norva::creatures::TBattleListGameActionProvider>();
}

std::shared_ptr<norva::creatures::TBattleListRenderProvider> TGameSessionBase::getBattleListRenderProvider() const
{
    return m_Parts.find<norva::creatures::TBattleListRenderProvider>();
}

std::shared_ptr<norva::chat::TChatGameActionProvider> TGameSessionBase::getChatGameActionProvider() const
{
    return m_Parts.find<norva::chat::TChatGameActionProvider>();
}

std::shared_ptr<norva::creatures::TVipWidgetGameActionProvider> TGameSessionBase::getVipWidgetGameActionProvider() const
{
    return m_Parts.find<norva::creatures::TVipWidgetGameActionProvider>();
}

std::shared_ptr<norva::worldmap::TWorldMapViewport> TGameSessionBase::getWorldMapViewport() const
{
    return m_Parts.find<norva::worldmap::TWorldMapViewport>();
}

std::shared_ptr<norva::worldmap::TAmbientLightStorage> TGameSessionBase::getAmbientLightStorage() const
{
    return m_Parts.find<norva::worldmap::TAmbientLightStorage>();
}

std::shared_ptr<norva::renderer::TWorldMapCamera> TGameSessionBase::getWorldMapCamera() const
{
    return m_Parts.find<norva::renderer::TWorldMapCamera>();
}

std::shared_ptr<norva::renderer::TRenderVolumeProvider> TGameSessionBase::getRenderVolumeProvider() const
{
    return m_Parts.find<norva::renderer::TRenderVolumeProvider>();
}

std::shared_ptr<norva::worldmap::TWorldMapRenderProvider> TGameSessionBase::getWorldMapRenderProvider() const
{
    return m_Parts.find<norva::worldmap::TWorldMapRenderProvider>();
}

std::shared_ptr<norva::worldmap::TWorldMapPicker> TGameSessionBase::getWorldMapPicker() const
{
    return m_Parts.find<norva::worldmap::TWorldMapPicker>();
}

std::shared_ptr<norva::worldmap::TWorldMapGameActionProvider> TGameSessionBase::getWorldMapGameActionProvider() const
{
    return m_Parts.find<norva::worldmap::TWorldMapGameActionProvider>();
}

std::shared_ptr<norva::effects::TNumericalEffectRenderProvider>
TGameSessionBase::getNumericalEffectRenderProvider() const
{
    return m_Parts.find<norva::effects::TNumericalEffectRenderProvider>();
}

std::shared_ptr<norva::worldmap::TCreatureHUDRenderProvider> TGameSessionBase::getCreatureHUDRenderProvider() const
{
    return m_Parts.find<norva::worldmap::TCreatureHUDRenderProvider>();
}

std::shared_ptr<norva::container::TContainerRenderProvider> TGameSessionBase::getContainerRenderProvider() const
{
    return m_Parts.find<norva::container::TContainerRenderProvider>();
}

std::shared_ptr<norva::trade::TNPCTradeStorage> TGameSessionBase::getNPCTradeStorage() const
{
    return m_Parts.find<norva::trade::TNPCTradeStorage>();
}

std::shared_ptr<norva::trade::TNPCTradeProtocolMessageHandler>
TGameSessionBase::getNPCTradeProtocolMessageHandler() const
{
    return m_Parts.find<norva::trade::TNPCTradeProtocolMessageHandler>();
}

std::shared_ptr<norva::input::TGenericGameActionHandler> TGameSessionBase::getGenericGameActionHandler() const
{
    return m_Parts.find<norva::input::TGenericGameActionHandler>();
}

std::shared_ptr<norva::quickloot::TQuickLootProtocolMessageHandler>
TGameSessionBase::getQuickLootProtocolMessageHandler() const
{
    return m_Parts.find<norva::quickloot::TQuickLootProtocolMessageHandler>();
}

std::shared_ptr<norva::tutorial::TTutorialProtocolMessageHandler>
TGameSessionBase::getTutorialProtocolMessageHandler() const
{
    return m_Parts.find<norva::tutorial::TTutorialProtocolMessageHandler>();
}

std::shared_ptr<norva::screenshot::TScreenshotProtocolMessageHandler>
TGameSessionBase::getScreenshotProtocolMessageHandler() const
{
    return m_Parts.find<norva::screenshot::TScreenshotProtocolMessageHandler>();
}

std::shared_ptr<norva::container::TObjectCountStorage> TGameSessionBase::getObjectCountStorage() const
{
    return m_Parts.find<norva::container::TObjectCountStorage>();
}

std::shared_ptr<norva::dailyreward::TDailyRewardStorage> TGameSessionBase::getDailyRewardStorage() const
{
    return m_Parts.find<norva::dailyreward::TDailyRewardStorage>();
}

void TGameSessionBase::onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    ++m_PreparedFrameCount;
    if (const auto pNextFrameUpdater = m_Parts.find<norva::renderer::TNextFrameUpdater>())
    {
        pNextFrameUpdater->update(NextFramePredictedTimestamp);
    }
    if (const auto pPlayer = m_pPlayerCreature.lock())
    {
        pPlayer->advanceToTime(NextFramePredictedTimestamp);
    }
    // The viewport follows the player's drawn position, step included.
    const auto pViewport = getWorldMapViewport();
    if (const auto pPlayer = getPlayerCreature().lock())
    {
        if (pViewport)
        {
            pViewport->setCenter(pPlayer->getSubfieldPosition());
        }
    }
    // The camera moves only when the viewport's corner did; setPosition skips an unchanged one.
    if (const auto pCamera = getWorldMapCamera(); pCamera && pViewport)
    {
        pCamera->setPosition(pViewport->getTopLeftSubfield());
    }
    if (const auto pRenderVolume = getRenderVolumeProvider())
    {
        pRenderVolume->update();
    }
    prepareNextFrameHook();
    if (const auto pRenderProvider = getWorldMapRenderProvider())
    {
        pRenderProvider->update();
    }
}

void TGameSessionBase::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<norva::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = pPlayer;
    emit playerCreatureAddedToCreatureStorage(pPlayer);
}

void TGameSessionBase::onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting)
{
    m_CanChangePvPFrameSetting = CanChangePvPFrameSetting;
}

void TGameSessionBase::onCanReportBugsSettingReceived(bool CanReportBugs)
{
    if (const auto pChatProvider = getChatGameActionProvider())
    {
        pChatProvider->setCanReportBugs(CanReportBugs);
    }
    if (const auto pWorldMapProvider = getWorldMapGameActionProvider())
    {
        pWorldMapProvider->setCanReportBugs(CanReportBugs);
    }
}

void TGameSessionBase::onMessageAtEndOfLoginRampUpReceived()
{
    QObject::disconnect(m_LoginRampUpConnection);
    m_LoginRampUpFinished = true;
    emit loginRampUpFinished();
}

void TGameSessionBase::onWorldTypeReceived(norva::game::EWorldType WorldType)
{
    m_WorldType = WorldType;
    emit worldTypeSet();
    if (const auto pVipWidgetProvider = m_Parts.find<norva::creatures::TVipWidgetGameActionProvider>())
    {
        pVipWidgetProvider->setWorldType(m_WorldType);
    }
}

void TGameSessionBase::onWorldTournamentTypeReceived(norva::game::EWorldTournamentType TournamentType)
{
    m_WorldTournamentType = TournamentType;
    emit worldTournamentTypeSet(m_WorldTournamentType);
}

void TGameSessionBase::createStorages(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    TGameSessionSettings Settings;
    if (pMetaInfo)
    {
        Settings.maximumNumberOfEffects = pMetaInfo->maximumNumberOfEffects;
        Settings.millisecondsForAmbientLightChange = pMetaInfo->millisecondsForAmbientLightChange;
        Settings.maxChatBacklogLength = pMetaInfo->maxChatBacklogLength;
        Settings.numericalEffectDisplayDuration = pMetaInfo->numericalEffectDisplayDuration;
        Settings.pMovementConfiguration = pMetaInfo->pPlayerMovementIntentHandlerConfiguration;
    }
    m_pModuleContext->setSettings(Settings);
    runStep(EGameSessionStep::Storages);
}

void TGameSessionBase::createProtocolMessageHandlers()
{
    runStep(EGameSessionStep::ProtocolMessageHandlers);
}

void TGameSessionBase::createRenderProviders()
{
    runStep(EGameSessionStep::RenderProviders);
}

void TGameSessionBase::createGameActionHandlers()
{
    runStep(EGameSessionStep::GameActionHandlers);
}

void TGameSessionBase::connectProtocolMessageHandlers()
{
    runStep(EGameSessionStep::ConnectProtocolMessageHandlers);
}

void TGameSessionBase::connectGameActionHandlers()
{
    runStep(EGameSessionStep::ConnectGameActionHandlers);
    m_pModuleContext->connectGameActionRouting();
}

void TGameSessionBase::runStep(EGameSessionStep Step)
{
    std::size_t Phase = 0;
    for (const TGameSessionModuleRow& Row : getGameSessionModuleTable())
    {
        if (!Row.runsIn(m_SessionKind))
        {
            continue;
        }
        const norva::contracts::TTablePhase& Declaration = m_Phases.at(Phase++);
        if (Row.step != Step)
        {
            continue;
        }
        const norva::contracts::TRunningPhaseScope<TGameSessionModuleContext> Running(*m_pModuleContext, Declaration);
        moduleOfKind(m_Modules, Row.kind).runPhase(*m_pModuleContext, Row.phase);
    }
}

void TGameSessionBase::declareGivenParts(norva::contracts::TClientServiceRegistry& Parts)
{
    // The client's services, shared with the game client and outliving the session, and the
    // message queue that start makes.
    Parts.declare<norva::shared::TNorvaFileSystemHelper>("NorvaFileSystemHelper");
    Parts.declare<norva::shared::TNorvaUrlTools>("NorvaUrlTools");
    Parts.declare<norva::appearances::TAppearancesManager>("AppearancesManager");
    Parts.declare<norva::appearances::TAppearanceInstanceFactory>("AppearanceInstanceFactory");
    Parts.declare<norva::config::TClientOptions>("ClientOptions");
    Parts.declare<norva::protocol::TProtocolMessageQueue>("ProtocolMessageQueue");
    Parts.declare<::shared::IClockService>("ClockService");
    Parts.declare<norva::cyclopedia::TItemPriceStorage>("ItemPriceStorage");
    Parts.declare<norva::shared::TNorvaClipboardHelper>("NorvaClipboardHelper");
}

} // namespace norva::client

#include "moc_gamesessionbase.cpp"
