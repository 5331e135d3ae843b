#pragma once

#include "contracts/module/clientserviceregistry.h"
#include "client/session/gamesessionmoduletable.h"
#include "game/sessioninterface/igamesession.h"

#include <QMetaObject>

#include <memory>
#include <utility>
#include <vector>

namespace norva::config
{
class TClientOptions;
}
namespace norva::shared
{
class TNorvaClipboardHelper;
class TNorvaFileSystemHelper;
class TNorvaUrlTools;
} // namespace norva::shared

namespace norva::game
{
class TGameSessionModuleContext;
} // namespace norva::game

namespace norva::client
{
class TGameSessionOwnModule;

// The common base of the session kinds. Its parts come from the feature modules of the session
// module table: the constructor runs the rows of the construction step, and each creation,
// wiring and service-setting step runs the rows of its step, so the order of parts and
// connections is the table's. A session kind's start calls the base start (the message queue)
// and then the creation steps in its own order. The parts are released, the newest first, when
// the session goes.
class TGameSessionBase : public game::IGameSession
{
    Q_OBJECT

public:
    // Declares the parts a session holds before its table's first row: what it is made with, and
    // the message queue that start makes.
    static void declareGivenParts(norva::contracts::TClientServiceRegistry& Parts);

    TGameSessionBase(const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& pNorvaFileSystemHelper,
                     const std::shared_ptr<norva::appearances::TAppearancesManager>& pAppearancesManager,
                     const std::shared_ptr<norva::appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory,
                     const std::shared_ptr<norva::config::TClientOptions>& pClientOptions,
                     const std::shared_ptr<norva::shared::TNorvaClipboardHelper>& pNorvaClipboardHelper,
                     const std::shared_ptr<norva::shared::TNorvaUrlTools>& pUrlTools,
                     const std::shared_ptr<::shared::IClockService>& pClockService,
                     const std::shared_ptr<norva::cyclopedia::TItemPriceStorage>& pItemPriceStorage);
    ~TGameSessionBase() override;

    // Makes the message queue from the description's queue settings (default settings when it
    // has none), replacing an earlier one.
    game::EWorldType getWorldType() const override { return m_WorldType; }
    game::EWorldTournamentType getWorldTournamentType() const override { return m_WorldTournamentType; }
    void start(const std::shared_ptr<game::TGameSessionMetaInfo>& pMetaInfo) override;
    void setMinimapAndCyclopediaMapStorages(
        const std::shared_ptr<norva::minimap::TMinimapTileStorage>& pMinimapTileStorage,
        const std::shared_ptr<norva::minimap::TMinimapMarkerStorage>& pMinimapMarkerStorage,
        const std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage>& pCyclopediaMapStaticDataStorage)
        override;
    void setWhiteBlacklist(const std::shared_ptr<norva::chat::TWhiteBlacklist>& pWhiteBlacklist) override;
    void setPremiumTimeStorage(const std::shared_ptr<game::TPremiumTimeStorage>& pPremiumTimeStorage) override;
    bool isLoginRampUpFinished() const override { return m_LoginRampUpFinished; }
    bool getCanChangePvPFrameSetting() const override { return m_CanChangePvPFrameSetting; }
    std::shared_ptr<norva::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override;
    // One connection until a session kind knows better.
    norva::network::EConnectionsUsed getConnectionsUsed() const override;
    // Latency 0, not measured: a session without a link.
    game::TNetworkQuality getNetworkQuality() const override { return {}; }

    std::weak_ptr<norva::creatures::TCreature> getPlayerCreature() const override { return m_pPlayerCreature; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override;
    std::shared_ptr<game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override;
    std::shared_ptr<norva::creatures::TCreatureStorage> getCreatureStorage() const override;
    std::shared_ptr<norva::creatures::TCreatureMovementSpeedCalculator>
    getCreatureMovementSpeedCalculator() const override;
    std::shared_ptr<norva::worldmap::TWorldMapStorage> getWorldMapStorage() const override;
    ::shared::TMilliseconds getCurrentTime() const override;
    std::shared_ptr<game::TCooldownStorage> getCooldownStorage() const override;
    std::shared_ptr<norva::creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override;
    std::shared_ptr<game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override;
    std::shared_ptr<game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override;
    std::shared_ptr<norva::reporting::TBugReportProtocolMessageHandler>
    getBugReportProtocolMessageHandler() const override;
    std::shared_ptr<norva::reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const override;
    std::shared_ptr<game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override;
    std::shared_ptr<game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override;
    std::shared_ptr<game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override;
    std::shared_ptr<::shared::IClockService> getClockService() const override;
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override;
    std::shared_ptr<norva::appearances::TAppearancesManager> getAppearancesManager() const override;
    std::shared_ptr<norva::cyclopedia::TItemPriceStorage> getItemPriceStorage() const override;
    std::shared_ptr<game::TOutfitDialogStorage> getOutfitDialogStorage() const override;
    int getPreparedFrameCount() const override { return m_PreparedFrameCount; }
    std::shared_ptr<game::TGameActionRouter> getGameActionRouter() const override;
    std::shared_ptr<norva::worldmap::TWorldMapViewport> getWorldMapViewport() const override;
    std::shared_ptr<norva::worldmap::TAmbientLightStorage> getAmbientLightStorage() const override;
    std::shared_ptr<norva::chat::TChatChannelStorage> getChatChannelStorage() const override;
    std::shared_ptr<norva::chat::TTextStorage> getTextStorage() const override;
    std::shared_ptr<norva::chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override;
    std::shared_ptr<norva::trade::TPlayerTradeStorage> getPlayerTradeStorage() const override;
    std::shared_ptr<norva::trade::TPlayerTradeProtocolMessageHandler>
    getPlayerTradeProtocolMessageHandler() const override;
    std::shared_ptr<norva::quickloot::TQuickLootStorage> getQuickLootStorage() const override;
    std::shared_ptr<norva::container::TContainerStorage> getContainerStorage() const override;
    std::shared_ptr<norva::container::TStashStorage> getStashStorage() const override;
    std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override;
    std::shared_ptr<norva::container::TContainerProtocolMessageHandler>
    getContainerProtocolMessageHandler() const override;
    std::shared_ptr<norva::container::TObjectCountStorage> getDepotSearchObjectCountStorage() const override;
    std::shared_ptr<norva::container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const override;
    std::shared_ptr<norva::creatures::TVipStorage> getVipStorage() const override;
    std::shared_ptr<norva::traceroptions::TTracerOptionsStorage> getTracerOptionsStorage() const override;
    std::shared_ptr<norva::container::TContainerGameActionProvider> getContainerGameActionProvider() const override;
    std::shared_ptr<norva::creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override;
    std::shared_ptr<norva::chat::TChatGameActionProvider> getChatGameActionProvider() const override;
    std::shared_ptr<norva::creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override;
    std::shared_ptr<norva::renderer::TWorldMapCamera> getWorldMapCamera() const override;
    std::shared_ptr<norva::renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override;
    std::shared_ptr<norva::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override;
    std::shared_ptr<norva::worldmap::TWorldMapPicker> getWorldMapPicker() const override;
    std::shared_ptr<norva::worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override;
    std::shared_ptr<norva::effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override;
    std::shared_ptr<norva::worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override;
    std::shared_ptr<norva::container::TContainerRenderProvider> getContainerRenderProvider() const override;
    std::shared_ptr<norva::creatures::TBattleListRenderProvider> getBattleListRenderProvider() const override;
    std::shared_ptr<norva::trade::TNPCTradeStorage> getNPCTradeStorage() const override;
    std::shared_ptr<norva::trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override;
    std::shared_ptr<norva::input::TGenericGameActionHandler> getGenericGameActionHandler() const override;
    std::shared_ptr<norva::quickloot::TQuickLootProtocolMessageHandler>
    getQuickLootProtocolMessageHandler() const override;
    std::shared_ptr<norva::tutorial::TTutorialProtocolMessageHandler>
    getTutorialProtocolMessageHandler() const override;
    std::shared_ptr<norva::screenshot::TScreenshotProtocolMessageHandler>
    getScreenshotProtocolMessageHandler() const override;
    std::shared_ptr<norva::container::TObjectCountStorage> getObjectCountStorage() const override;
    std::shared_ptr<norva::dailyreward::TDailyRewardStorage> getDailyRewardStorage() const override;

    // Nothing in the base.
    void prepareNextFrameHook() override {}

public slots:
    // The frame count, the time-driven storages, the player creature's animations, the viewport
    // onto the player, then prepareNextFrameHook.
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

protected slots:
    // Keeps the player creature and announces it.
    virtual void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<norva::creatures::TCreature> pPlayer);
    virtual void onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting);
    // Passes the server's permission to report bugs on to the chat's and the world map's action
    // providers; the session keeps no copy.
    virtual void onCanReportBugsSettingReceived(bool CanReportBugs);
    // The first PlayerDataCurrent of the session: ends the login ramp-up once.
    virtual void onMessageAtEndOfLoginRampUpReceived();
    // Keeps the world's type, hands it to the VIP list's provider and announces that it is known.
    virtual void onWorldTypeReceived(norva::game::EWorldType WorldType);
    virtual void onWorldTournamentTypeReceived(norva::game::EWorldTournamentType TournamentType);

protected:
    // A session of the kind SessionKind (one EGameSessionKinds bit): it runs the table's rows of
    // every kind and those of its own. The public constructor makes a session of no named kind,
    // which runs the rows of every kind alone.
    TGameSessionBase(const std::shared_ptr<norva::shared::TNorvaFileSystemHelper>& pNorvaFileSystemHelper,
                     const std::shared_ptr<norva::appearances::TAppearancesManager>& pAppearancesManager,
                     const std::shared_ptr<norva::appearances::TAppearanceInstanceFactory>& pAppearanceInstanceFactory,
                     const std::shared_ptr<norva::config::TClientOptions>& pClientOptions,
                     const std::shared_ptr<norva::shared::TNorvaClipboardHelper>& pNorvaClipboardHelper,
                     const std::shared_ptr<norva::shared::TNorvaUrlTools>& pUrlTools,
                     const std::shared_ptr<::shared::IClockService>& pClockService,
                     const std::shared_ptr<norva::cyclopedia::TItemPriceStorage>& pItemPriceStorage,
                     unsigned SessionKind);

    // The creation steps; each runs the rows of its step in the module table.
    virtual void createStorages(std::shared_ptr<game::TGameSessionMetaInfo> pMetaInfo);
    virtual void createProtocolMessageHandlers();
    virtual void createRenderProviders();
    virtual void createGameActionHandlers();
    virtual void connectProtocolMessageHandlers();
    virtual void connectGameActionHandlers();

    // Every part of the session by type, also those without a getter (the message queue, the
    // client options, the minimap protocol handler, ...), for the session kinds.
    const norva::contracts::TClientServiceRegistry& getParts() const override { return m_Parts; }

    // The game client's own clock, which shows the present: the clock the session was made with.
    // A kind that runs on a clock of its own answers with the clock that one runs on.
    virtual std::shared_ptr<::shared::IClockService> getRealClockService() const;

private:
    friend class TGameSessionOwnModule;

    void runStep(EGameSessionStep Step);

    // Runs the rows of Step with the service handed over, then lets go of it.
    template <typename T>
    void handOver(const std::shared_ptr<T>& pService, EGameSessionStep Step);

    unsigned m_SessionKind = 0;
    bool m_LoginRampUpFinished = false;
    game::EWorldType m_WorldType = static_cast<game::EWorldType>(-1);
    game::EWorldTournamentType m_WorldTournamentType = static_cast<game::EWorldTournamentType>(0);
    bool m_CanChangePvPFrameSetting = true;
    int m_PreparedFrameCount = 0;
    std::weak_ptr<norva::creatures::TCreature> m_pPlayerCreature;
    QMetaObject::Connection m_LoginRampUpConnection;

    norva::contracts::TClientServiceRegistry m_Parts;
    norva::contracts::TClientServiceRegistry m_HandedOverServices;
    TGameSessionModules m_Modules;
    // The table's rows of this session's kind, in table order, with what each declared.
    std::vector<norva::contracts::TTablePhase> m_Phases;
    std::unique_ptr<game::TGameSessionModuleContext> m_pModuleContext;
};

} // namespace norva::client
