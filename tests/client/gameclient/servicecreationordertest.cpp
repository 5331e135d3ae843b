// The order in which the game client's module table creates the long-lived services: the init
// steps in their order, within each step the services in their specified order, and the window's
// services last.
#include "gameclienttestsupport.h"

#include "client/clientmodules.h"
#include "sprites/spritesclientmodule.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>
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
         "m_pGameActionRouter", "m_pDynamicallyLoadedImageManager"},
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

// What the client is given before its table's first row.
std::vector<norva::contracts::TClientServiceRegistry::TServiceKey> givenServices()
{
    using norva::contracts::TClientServiceRegistry;
    return {TClientServiceRegistry::keyOf<norva::shared::TNorvaFileSystemHelper>(),
            TClientServiceRegistry::keyOf<norva::config::TClientOptions>(),
            TClientServiceRegistry::keyOf<norva::config::TNorvaConfig>()};
}

// The check runs over the real table whenever a client is made; a row moved before a service it
// needs is reported with the row that makes that service.
TEST(ServiceCreationOrder, EveryNeededServiceIsMadeByAnEarlierRowAndAMovedRowIsNamed)
{
    norva::test::TGameClientParts Parts;
    auto pClient = Parts.makeClient();
    norva::contracts::TClientServiceRegistry Services;
    const norva::client::TClientModules Modules(*pClient, Services, &Parts.engine,
                                                norva::client::getClientModuleTable(), givenServices());
    // Every service-creating phase that makes something says so.
    for (const auto& Phase : Modules.getServicePhases())
    {
        for (const auto Key : Phase.services.provided())
        {
            EXPECT_FALSE(Services.nameOf(Key).empty()) << Phase.label << " provides an undeclared service";
        }
    }

    std::vector<norva::client::TClientModuleRow> Moved = norva::client::getClientModuleTable();
    const auto Found = std::find_if(Moved.begin(), Moved.end(),
                                    [](const auto& Row)
                                    {
                                        return Row.kind->type == typeid(norva::sprites::TSpritesClientModule) &&
                                               Row.phase == norva::sprites::TSpritesClientModule::SpriteResolver;
                                    });
    ASSERT_NE(Found, Moved.end());
    std::rotate(Moved.begin(), Found, std::next(Found));
    norva::contracts::TClientServiceRegistry OtherServices;
    try
    {
        norva::client::TClientModules Broken(*pClient, OtherServices, &Parts.engine, Moved, givenServices());
        FAIL() << "the moved row was not found";
    }
    catch (const std::logic_error& Error)
    {
        const std::string Text = Error.what();
        EXPECT_NE(Text.find("norva::sprites::TSpritesClientModule phase 2 needs m_pSpritesheetManager, which "
                            "norva::sprites::TSpritesClientModule phase 0 provides after it"),
                  std::string::npos)
            << Text;
        EXPECT_NE(Text.find("norva::sprites::TSpritesClientModule phase 2 needs m_pMinimapTileManager, which "
                            "norva::minimap::TMinimapClientModule phase 0 provides after it"),
                  std::string::npos)
            << Text;
    }
}

} // namespace
