// The order in which the game client's module table creates the long-lived services: the init
// steps in their order, within each step the services in their specified order, and the window's
// services last.
#include "gameclienttestsupport.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Shows the names of the services that exist, in the order they were created.
class TServiceListingGameClient : public norva::client::TGameClient
{
public:
    using TGameClient::TGameClient;
    std::vector<std::string> createdServices() const { return m_Services.getPublishedNames(); }
};

TEST(ServiceCreationOrder, TheTableCreatesEveryServiceAtItsPlace)
{
    norva::test::TGameClientParts Parts;
    auto pClient = Parts.makeClient<TServiceListingGameClient>();
    const std::vector<std::string> Given = {"m_pNorvaFileSystemHelper", "m_pClientOptions", "m_pConfig"};
    EXPECT_EQ(pClient->createdServices(), Given);

    pClient->init();
    std::vector<std::string> Expected = Given;
    const std::vector<std::vector<std::string>> Steps = {
        // The core services.
        {"m_pSpritesheetManager", "m_pAssetFileSystemHelper", "m_pAppearancesManager", "m_pTraderStorage",
         "m_pResourceSpritesManager", "m_pMinimapTileStorage", "m_pMinimapMarkerStorage", "m_pMinimapTileManager",
         "m_pGameActionRouter"},
        // The window-level services, within the QML helpers step.
        {"m_pClipboardHelper",
         "m_pUrlTools",
         "m_pNorvaClipboardHelper",
         "m_pWhiteBlacklist",
         "m_pMouseInputToGameActionMapper",
         "m_pChatModeManager",
         "m_pClockService",
         "m_pFrameStopWatch",
         "m_pNextFrameTimestampPredictor",
         "m_pSlidingFPSCounter",
         "m_pKeyboardStatusStorage",
         "m_pKeyEventHandler",
         "m_pKeyboardShortcutHandler",
         "m_pRecordKeyboardShortcutHandler",
         "m_pEventFilterManager",
         "m_pPlayerMovementInputInterpreter",
         "m_pKeyboardInputToGameActionConverter",
         "m_pPremiumTimeStorage",
         "m_pOpenWebsiteGameActionHandler",
         "m_pClipboardGameActionHandler",
         "m_pItemPriceStorage",
         "m_pDialogStackController"},
        // The asset pipeline with the cyclopedia map's static data.
        {"m_pAssetAsyncLoader", "m_pAssetManager", "m_pCyclopediaMapStaticDataStorage", "m_pAssetHandler"},
        {"m_pSpriteResolver"},
        {"m_pAppearanceInstanceFactory", "m_pAppearanceInstanceGenericStoragesManager"},
        {"m_pMinimapTileDiskIO", "m_pMinimapManager"},
        // The game client's own additions to init.
        {"m_pMinimapMarkerGameActionHandler", "m_pNewsStorage", "m_pNewsDiskIO"},
    };
    for (const auto& Step : Steps)
    {
        Expected.insert(Expected.end(), Step.begin(), Step.end());
    }
    EXPECT_EQ(pClient->createdServices(), Expected);

    QQuickWindow Window;
    pClient->setMainWindow(&Window);
    Expected.push_back("m_pSpriteTextureProvider");
    EXPECT_EQ(pClient->createdServices(), Expected);
}

} // namespace
