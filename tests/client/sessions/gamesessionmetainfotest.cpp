#include "game/gameservergamesessionmetainfo.h"
#include "game/tutorialsessiondumpgamesessionmetainfo.h"

#include "config/norvaconfig.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <QSettings>

#include <gtest/gtest.h>

using norva::game::TGameserverGameSessionMetaInfo;
using norva::game::TGameSessionMetaInfo;
using norva::game::TSessiondumpGameSessionMetaInfo;
using norva::game::TTutorialSessiondumpGameSessionMetaInfo;

namespace
{

class GameSessionMetaInfoTest : public testing::Test
{
protected:
    std::shared_ptr<norva::config::TNorvaConfig> makeConfig() const
    {
        auto helper = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
            m_Installation.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
        return std::make_shared<norva::config::TNorvaConfig>(helper);
    }

    norva::test::TTempInstallation m_Installation;
};

} // namespace

TEST_F(GameSessionMetaInfoTest, StartsEmpty)
{
    const auto tutorial = std::make_shared<TTutorialSessiondumpGameSessionMetaInfo>();
    EXPECT_FALSE(tutorial->pProtocolMessageQueueConfiguration);
    EXPECT_EQ(tutorial->maximumNumberOfEffects, 0u);
    EXPECT_EQ(tutorial->millisecondsForAmbientLightChange, 0);
    EXPECT_EQ(tutorial->maxChatBacklogLength, 0u);
    ASSERT_TRUE(tutorial->pPlayerMovementIntentHandlerConfiguration);
    EXPECT_EQ(tutorial->pPlayerMovementIntentHandlerConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext,
              0);
    EXPECT_DOUBLE_EQ(tutorial->pPlayerMovementIntentHandlerConfiguration->minPercentageOfCurrentMovementBeforeSendNext,
                     1.0);
    EXPECT_TRUE(tutorial->sessiondumpUrl.isEmpty());
    EXPECT_EQ(tutorial->fileSize, 0);
    EXPECT_FALSE(tutorial->startedByAction);
    EXPECT_FALSE(tutorial->isMale);

    const TGameserverGameSessionMetaInfo gameserver;
    EXPECT_TRUE(gameserver.startData.password.isEmpty());
    EXPECT_EQ(gameserver.startData.character.protectedPort, 0);
    EXPECT_FALSE(gameserver.startData.character.tutorial);
    EXPECT_EQ(gameserver.startData.appearancesVersion, 0);
}

TEST_F(GameSessionMetaInfoTest, TellsItsKind)
{
    const std::vector<std::shared_ptr<TGameSessionMetaInfo>> descriptions{
        std::make_shared<TGameserverGameSessionMetaInfo>(), std::make_shared<TSessiondumpGameSessionMetaInfo>(),
        std::make_shared<TTutorialSessiondumpGameSessionMetaInfo>()};
    for (int32_t kind = 0; kind < 3; ++kind)
    {
        EXPECT_EQ(descriptions[static_cast<size_t>(kind)]->getType(), kind);
    }
    // A tutorial is also a session-dump description; only its kind tells them apart.
    EXPECT_TRUE(std::dynamic_pointer_cast<TSessiondumpGameSessionMetaInfo>(descriptions[2]));
    EXPECT_EQ(descriptions[2]->getType(), TGameSessionMetaInfo::TutorialSessiondump);
}

TEST_F(GameSessionMetaInfoTest, FillsFromTheEmbeddedDefaultConfiguration)
{
    const auto config = makeConfig();
    const auto description = std::make_shared<TGameserverGameSessionMetaInfo>();
    description->fillConfigurationFromConfig(*config);
    description->fillMovementConfigurationFromConfig(*config);
    EXPECT_EQ(description->maximumNumberOfEffects, 400u);
    EXPECT_EQ(description->millisecondsForAmbientLightChange, 10200);
    EXPECT_EQ(description->maxChatBacklogLength, 1000u);
    ASSERT_TRUE(description->pProtocolMessageQueueConfiguration);
    EXPECT_EQ(description->pProtocolMessageQueueConfiguration->simulatedGameserverLag, 0);
    EXPECT_EQ(description->pProtocolMessageQueueConfiguration->simulatedGameclientLag, 0);
    EXPECT_EQ(
        description->pPlayerMovementIntentHandlerConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext,
        0);
    EXPECT_DOUBLE_EQ(
        description->pPlayerMovementIntentHandlerConfiguration->minPercentageOfCurrentMovementBeforeSendNext, 1.0);
}

TEST_F(GameSessionMetaInfoTest, FillsFromAStoredConfigurationWithItsBounds)
{
    m_Installation.writeFile("conf/config.ini",
                             "[CHAT]\nmaxChatBacklogLength=3\n"
                             "[DEBUG]\nsimulatedGameserverLag=4000000000\nsimulatedGameclientLag=25\n"
                             "[GRAPHICS]\nmaximumNumberOfEffects=900\n"
                             "millisecondsForAmbientLightChange=500\n"
                             "[MOVEMENT]\nmaxMillisecondsToFinishCurrentMovementBeforeSendNext=120\n"
                             "minPercentageOfCurrentMovementBeforeSendNext=0.75\n");
    {
        const auto config = makeConfig();
        TGameserverGameSessionMetaInfo description;
        description.fillConfigurationFromConfig(*config);
        description.fillMovementConfigurationFromConfig(*config);
        EXPECT_EQ(description.maxChatBacklogLength, 5u);
        EXPECT_EQ(description.maximumNumberOfEffects, 800u);
        EXPECT_EQ(description.millisecondsForAmbientLightChange, 500);
        // Unsigned 32-bit values, widened without turning negative.
        EXPECT_EQ(description.pProtocolMessageQueueConfiguration->simulatedGameserverLag, 4000000000LL);
        EXPECT_EQ(description.pProtocolMessageQueueConfiguration->simulatedGameclientLag, 25);
        EXPECT_EQ(
            description.pPlayerMovementIntentHandlerConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext,
            120);
        EXPECT_DOUBLE_EQ(
            description.pPlayerMovementIntentHandlerConfiguration->minPercentageOfCurrentMovementBeforeSendNext, 0.75);

        // Each filling makes a new queue configuration: sessions keep theirs.
        const auto previousQueueConfiguration = description.pProtocolMessageQueueConfiguration;
        description.fillConfigurationFromConfig(*config);
        EXPECT_NE(description.pProtocolMessageQueueConfiguration, previousQueueConfiguration);
    }
    QSettings stored(m_Installation.path("conf/config.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value("CHAT/maxChatBacklogLength").toUInt(), 5u);
}
