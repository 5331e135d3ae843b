#pragma once

#include "contracts/module/clientserviceregistry.h"
#include "game/types/sessionendinformation.h"
#include "game/types/worldtournamenttype.h"
#include "game/types/worldtype.h"
#include "network/connectiontype.h"
#include "shared/clockservice.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace norva::appearances
{
class TAppearancesManager;
class TAppearanceInstanceFactory;
} // namespace norva::appearances
namespace norva::chat
{
class TChatChannelStorage;
class TChatGameActionProvider;
class TChatProtocolMessageHandler;
class TTextStorage;
class TWhiteBlacklist;
} // namespace norva::chat
namespace norva::container
{
class TContainerGameActionProvider;
class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectCountStorage;
class TStashStorage;
class TObjectAppearanceInstanceInfoStorage;
class TContainerProtocolMessageHandler;
} // namespace norva::container
namespace norva::dailyreward
{
class TDailyRewardStorage;
}
namespace norva::input
{
class TGenericGameActionHandler;
}
namespace norva::quickloot
{
class TQuickLootProtocolMessageHandler;
class TQuickLootStorage;
} // namespace norva::quickloot
namespace norva::screenshot
{
class TScreenshotProtocolMessageHandler;
}
namespace norva::tutorial
{
class TTutorialProtocolMessageHandler;
}
namespace norva::trade
{
class TPlayerTradeProtocolMessageHandler;
class TPlayerTradeStorage;
} // namespace norva::trade
namespace norva::effects
{
class TNumericalEffectRenderProvider;
}
namespace norva::config
{
class TCharacterConfigurationManager;
}
namespace norva::creatures
{
class TCreature;
class TCreatureMovementSpeedCalculator;
class TBattleListGameActionProvider;
class TBattleListRenderProvider;
class TCreatureStorage;
class TUnjustifiedPointsStorage;
class TVipStorage;
class TVipWidgetGameActionProvider;
} // namespace norva::creatures
namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TItemPriceStorage;
} // namespace norva::cyclopedia
namespace norva::minimap
{
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace norva::minimap
namespace norva::reporting
{
class TBugReportProtocolMessageHandler;
class TRuleViolationProtocolMessageHandler;
} // namespace norva::reporting
namespace norva::traceroptions
{
class TTracerOptionsStorage;
}
namespace norva::container
{
class TContainerRenderProvider;
}
namespace norva::renderer
{
class TRenderVolumeProvider;
class TWorldMapCamera;
} // namespace norva::renderer
namespace norva::worldmap
{
class TAmbientLightStorage;
class TWorldMapGameActionProvider;
class TWorldMapPicker;
class TCreatureHUDRenderProvider;
class TWorldMapRenderProvider;
class TWorldMapViewport;
} // namespace norva::worldmap

namespace norva::worldmap
{
class TWorldMapStorage;
}
namespace norva::trade
{
class TNPCTradeStorage;
class TNPCTradeProtocolMessageHandler;
} // namespace norva::trade

namespace norva::game
{

class TBlessingsProtocolMessageHandler;
class TCooldownStorage;
class TEditTextProtocolMessageHandler;
class TGameActionRouter;
class TGameProtocolMessageHandler;
class TGameSessionMetaInfo;
class TOutfitDialogStorage;
class TPlayerData;
class TPlayerProtocolMessageHandler;
class TPremiumProtocolMessageHandler;
class TServerModalDialogProtocolMessageHandler;
class TPremiumTimeStorage;

// The link's health as a session shows it: the ping latency in milliseconds and whether it was
// measured (an answered ping) or is the waiting time of the oldest unanswered one.
struct TNetworkQuality
{
    int64_t latency = 0;
    bool measured = false;
};

// Everything of one connection to a game world or of one replay, as the rest of the client sees
// it: signals of the session's life and getters of its parts. Always owned by std::shared_ptr.
// The getters return an empty pointer for a part that does not exist (yet), never throw and may
// be called at any time, before start too. A part without a getter of its own is reached by its
// type through findPart or requirePart. GUI thread only.
class IGameSession : public QObject, public std::enable_shared_from_this<IGameSession>
{
    Q_OBJECT

public:
    ~IGameSession() override;

    // The session's part of type T (a storage, a handler, a provider, ...), or an empty pointer
    // while the session has none.
    template <typename T>
    std::shared_ptr<T> findPart() const
    {
        return getParts().find<T>();
    }
    // The session's part of type T; throws std::logic_error "<name> was not initialized yet"
    // while the session has none.
    template <typename T>
    std::shared_ptr<T> requirePart() const
    {
        return getParts().require<T>();
    }

    // -1 until the server names the world's type.
    virtual EWorldType getWorldType() const = 0;
    virtual EWorldTournamentType getWorldTournamentType() const = 0;
    // Makes the message queue, then (in a session kind) the session's parts and their wiring.
    virtual void start(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) = 0;
    // The client's services that outlive the session; empty pointers take them away again.
    virtual void setMinimapAndCyclopediaMapStorages(
        const std::shared_ptr<norva::minimap::TMinimapTileStorage>& pMinimapTileStorage,
        const std::shared_ptr<norva::minimap::TMinimapMarkerStorage>& pMinimapMarkerStorage,
        const std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage>& pCyclopediaMapStaticDataStorage) = 0;
    virtual void setWhiteBlacklist(const std::shared_ptr<norva::chat::TWhiteBlacklist>& pWhiteBlacklist) = 0;
    virtual void setPremiumTimeStorage(const std::shared_ptr<TPremiumTimeStorage>& pPremiumTimeStorage) = 0;
    // Called by the client once the session is started, wired and current.
    virtual void activate() = 0;
    // Called by the client before it lets go of the session.
    virtual void stop() = 0;
    // Closes the game-server connection of a live session, which then reports disconnected.
    // A replay has no connection: nothing happens.
    virtual void closeConnection();
    // The client's frames and frame swaps wake the live session's walk, which then sends a step
    // that has become due. A replay has no walk: nothing happens.
    virtual void wakeUpMovementIntentHandler();
    // Whether the text contains the password of the account the session logged in with
    // (case-sensitive), so the chat can refuse to send it. Only a live session knows one.
    virtual bool textContainsAccountPassword(const QString& Text) const;
    virtual bool isLoginRampUpFinished() const = 0;
    virtual bool getCanChangePvPFrameSetting() const = 0;
    virtual std::shared_ptr<norva::config::TCharacterConfigurationManager> getCharacterConfigurationManager() const = 0;
    virtual norva::network::EConnectionsUsed getConnectionsUsed() const = 0;
    virtual TNetworkQuality getNetworkQuality() const = 0;

    virtual std::weak_ptr<norva::creatures::TCreature> getPlayerCreature() const = 0;
    // The client's network housekeeping, every 50 ms.
    virtual void tick() = 0;
    virtual std::shared_ptr<TPlayerData> getPlayerData() const = 0;
    virtual std::shared_ptr<TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<norva::creatures::TCreatureStorage> getCreatureStorage() const = 0;
    virtual std::shared_ptr<norva::creatures::TCreatureMovementSpeedCalculator>
    getCreatureMovementSpeedCalculator() const = 0;
    virtual std::shared_ptr<norva::worldmap::TWorldMapStorage> getWorldMapStorage() const = 0;
    // The session clock's time now.
    virtual ::shared::TMilliseconds getCurrentTime() const = 0;
    virtual std::shared_ptr<TCooldownStorage> getCooldownStorage() const = 0;
    virtual std::shared_ptr<norva::creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const = 0;
    virtual std::shared_ptr<TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const = 0;
    // A live session's handlers of bug and rule-violation reports.
    virtual std::shared_ptr<norva::reporting::TBugReportProtocolMessageHandler>
    getBugReportProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<norva::reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TGameProtocolMessageHandler> getGameProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const = 0;
    virtual std::shared_ptr<TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<::shared::IClockService> getClockService() const = 0;
    virtual std::shared_ptr<norva::cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const = 0;
    virtual std::shared_ptr<norva::appearances::TAppearancesManager> getAppearancesManager() const = 0;
    virtual std::shared_ptr<norva::cyclopedia::TItemPriceStorage> getItemPriceStorage() const = 0;
    virtual std::shared_ptr<TOutfitDialogStorage> getOutfitDialogStorage() const = 0;
    virtual int getPreparedFrameCount() const = 0;
    virtual std::shared_ptr<TGameActionRouter> getGameActionRouter() const = 0;
    virtual std::shared_ptr<norva::worldmap::TWorldMapViewport> getWorldMapViewport() const = 0;
    virtual std::shared_ptr<norva::worldmap::TAmbientLightStorage> getAmbientLightStorage() const = 0;
    // The chat, container, VIP and location-search storages and the action providers of the
    // containers, the battle list, the chat and the VIP list; empty before they are made.
    virtual std::shared_ptr<norva::chat::TChatChannelStorage> getChatChannelStorage() const = 0;
    // The texts over the map and the chat protocol handler (which offers the channels to open);
    // empty before they are made.
    virtual std::shared_ptr<norva::chat::TTextStorage> getTextStorage() const = 0;
    virtual std::shared_ptr<norva::chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const = 0;
    // The offers of a trade with another player and the handler of its requests, and the loot
    // containers of quick loot; empty before they are made.
    virtual std::shared_ptr<norva::trade::TPlayerTradeStorage> getPlayerTradeStorage() const = 0;
    virtual std::shared_ptr<norva::trade::TPlayerTradeProtocolMessageHandler>
    getPlayerTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<norva::quickloot::TQuickLootStorage> getQuickLootStorage() const = 0;
    virtual std::shared_ptr<norva::container::TContainerStorage> getContainerStorage() const = 0;
    virtual std::shared_ptr<norva::container::TStashStorage> getStashStorage() const = 0;
    virtual std::shared_ptr<norva::container::TObjectCountStorage> getDepotSearchObjectCountStorage() const = 0;
    virtual std::shared_ptr<norva::container::TDepotSearchDetailListStorage>
    getDepotSearchDetailListStorage() const = 0;
    // Owned counts and names of object kinds, and the handler the container windows send their
    // close, up and page requests through; empty before they are made.
    virtual std::shared_ptr<norva::container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const = 0;
    virtual std::shared_ptr<norva::container::TContainerProtocolMessageHandler>
    getContainerProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<norva::creatures::TVipStorage> getVipStorage() const = 0;
    virtual std::shared_ptr<norva::traceroptions::TTracerOptionsStorage> getTracerOptionsStorage() const = 0;
    virtual std::shared_ptr<norva::container::TContainerGameActionProvider> getContainerGameActionProvider() const = 0;
    virtual std::shared_ptr<norva::creatures::TBattleListGameActionProvider>
    getBattleListGameActionProvider() const = 0;
    virtual std::shared_ptr<norva::chat::TChatGameActionProvider> getChatGameActionProvider() const = 0;
    virtual std::shared_ptr<norva::creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const = 0;
    virtual std::shared_ptr<norva::renderer::TWorldMapCamera> getWorldMapCamera() const = 0;
    virtual std::shared_ptr<norva::renderer::TRenderVolumeProvider> getRenderVolumeProvider() const = 0;
    virtual std::shared_ptr<norva::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const = 0;
    // What lies under a point of the map and the actions offered there; empty before they are made.
    virtual std::shared_ptr<norva::worldmap::TWorldMapPicker> getWorldMapPicker() const = 0;
    virtual std::shared_ptr<norva::worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const = 0;
    virtual std::shared_ptr<norva::effects::TNumericalEffectRenderProvider>
    getNumericalEffectRenderProvider() const = 0;
    virtual std::shared_ptr<norva::worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const = 0;
    virtual std::shared_ptr<norva::container::TContainerRenderProvider> getContainerRenderProvider() const = 0;
    // The source of the battle-list entries; empty before it is made.
    virtual std::shared_ptr<norva::creatures::TBattleListRenderProvider> getBattleListRenderProvider() const = 0;
    // The open NPC trade and the handler of its messages and requests; empty before they are made.
    virtual std::shared_ptr<norva::trade::TNPCTradeStorage> getNPCTradeStorage() const = 0;
    virtual std::shared_ptr<norva::trade::TNPCTradeProtocolMessageHandler>
    getNPCTradeProtocolMessageHandler() const = 0;
    // The handler of the requests that belong to no feature of their own (look, use, rotate,
    // quit, ...), the quick-loot, tutorial and screenshot protocol handlers, the counts of the
    // depot-search result (the storage getDepotSearchObjectCountStorage hands out) and the reward
    // wall's state; empty before they are made, and in a session kind that makes none.
    virtual std::shared_ptr<norva::input::TGenericGameActionHandler> getGenericGameActionHandler() const = 0;
    virtual std::shared_ptr<norva::quickloot::TQuickLootProtocolMessageHandler>
    getQuickLootProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<norva::tutorial::TTutorialProtocolMessageHandler>
    getTutorialProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<norva::screenshot::TScreenshotProtocolMessageHandler>
    getScreenshotProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<norva::container::TObjectCountStorage> getObjectCountStorage() const = 0;
    virtual std::shared_ptr<norva::dailyreward::TDailyRewardStorage> getDailyRewardStorage() const = 0;

    // Runs once per frame.
    virtual void prepareNextFrameHook() = 0;

signals:
    void playerCreatureAddedToCreatureStorage(std::weak_ptr<norva::creatures::TCreature> pPlayer);
    void loginRampUpFinished();
    void connected();
    void disconnected();
    void connectionError(QString ErrorDescription);
    void gameLoginSuccessful();
    void worldEntered();
    void deadMessage();
    void sessionEndInformation(norva::game::ESessionEndInformation Reason);
    void worldTypeSet();
    void worldTournamentTypeSet(norva::game::EWorldTournamentType TournamentType);
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginAdviceMessage(QString AdviceMessage);
    void gameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds);
    void pingTimeout();
    void pingTimeoutRecovered();
    void showCharacterSelectionDialog();
    // Nothing in the session emits it; the game client listens to it.
    void startTargetSelection();

public slots:
    // Advances the session to the predicted time of the next frame and prepares its drawing.
    virtual void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) = 0;

protected:
    IGameSession();

    // Every part of the session by type, also those without a getter.
    virtual const norva::contracts::TClientServiceRegistry& getParts() const = 0;
};

} // namespace norva::game
