// The window-level services: the values that drawing code reads process-wide, from config.ini
// once and from the options as they change.
#include "gameclienttestsupport.h"

#include "appearances/missileeffectinstance.h"
#include "chat/chatmodemanager.h"
#include "chat/whiteblacklist.h"
#include "client/processwidevalues.h"
#include "effects/numericaleffect.h"
#include "support/clientprocess.h"
#include "worldmap/overlays/speechbubblecontroller.h"

#include <QQmlContext>

#include <gtest/gtest.h>

namespace
{

using norva::client::TProcessWideValues;
using norva::config::EClientOption;

TEST(WindowLevelServices, ConfigurationValuesHaveTheirDefaultsWithoutConfigIni)
{
    norva::appearances::TMissileEffectInstance::setMissileFlyDelay(-1);
    TProcessWideValues::numericalEffectDisplayDuration = -1;
    norva::effects::TNumericalEffect::setMergeDuration(-1);
    TProcessWideValues::temporaryMarkDisplayDuration = -1;
    TProcessWideValues::showSpeechBubbleBoundingRect = true;
    norva::worldmap::TSpeechBubbleController::setShowBoundingRect(true);
    norva::test::TGameClientParts Parts;
    auto pClient = Parts.makeClient();
    pClient->init();
    EXPECT_EQ(norva::appearances::TMissileEffectInstance::getMissileFlyDelay(), 150);
    EXPECT_EQ(TProcessWideValues::numericalEffectDisplayDuration, 1000);
    EXPECT_EQ(norva::effects::TNumericalEffect::getMergeDuration(), 100);
    EXPECT_EQ(TProcessWideValues::temporaryMarkDisplayDuration, 1000);
    EXPECT_FALSE(TProcessWideValues::showSpeechBubbleBoundingRect);
    EXPECT_FALSE(norva::worldmap::TSpeechBubbleController::getShowBoundingRect());
    // The renderer in use is not the software one.
    EXPECT_EQ(Parts.engine.rootContext()->contextProperty("UICachingEnabled"), QVariant(true));
}

TEST(WindowLevelServices, ConfigurationValuesAreReadFromConfigIni)
{
    norva::test::TGameClientParts Parts;
    Parts.installation.writeFile("conf/config.ini", "[GRAPHICS]\n"
                                                    "missileFlyDelayMsec=90\n"
                                                    "numericalEffectDisplayDurationMsec=1500\n"
                                                    "numericalEffectMergeDurationMsec=40\n"
                                                    "temporaryMarkDisplayDurationMsec=2500\n"
                                                    "[DEBUG]\n"
                                                    "showSpeechBubbleBoundingRect=true\n");
    auto pClient = Parts.makeClient();
    pClient->init();
    EXPECT_EQ(norva::appearances::TMissileEffectInstance::getMissileFlyDelay(), 90);
    EXPECT_EQ(TProcessWideValues::numericalEffectDisplayDuration, 1500);
    EXPECT_EQ(norva::effects::TNumericalEffect::getMergeDuration(), 40);
    EXPECT_EQ(TProcessWideValues::temporaryMarkDisplayDuration, 2500);
    EXPECT_TRUE(TProcessWideValues::showSpeechBubbleBoundingRect);
    EXPECT_TRUE(norva::worldmap::TSpeechBubbleController::getShowBoundingRect());
}

TEST(WindowLevelServices, OptionDependentValuesFollowTheOptions)
{
    norva::test::TGameClientParts Parts;
    Parts.makeServices();
    Parts.pOptions->setBoolOption(EClientOption::combatShowFrames, false);
    Parts.pOptions->setBoolOption(EClientOption::mouseHighlightTarget, true);
    auto pClient = Parts.makeClient();
    pClient->init();
    EXPECT_FALSE(TProcessWideValues::combatShowFrames);
    EXPECT_TRUE(TProcessWideValues::combatShowPvpFrames);
    EXPECT_TRUE(TProcessWideValues::gameWindowShowTargetFrame);
    EXPECT_FALSE(TProcessWideValues::targetHighlightDisabled);

    // The options announce frame changes as a group, on a later turn of the event loop.
    Parts.pOptions->setBoolOption(EClientOption::combatShowFrames, true);
    Parts.pOptions->setBoolOption(EClientOption::gameWindowShowTragetFrame, false);
    EXPECT_TRUE(norva::test::waitWithEvents(
        [] { return TProcessWideValues::combatShowFrames && !TProcessWideValues::gameWindowShowTargetFrame; }, 5000));

    Parts.pOptions->setBoolOption(EClientOption::mouseHighlightTarget, false);
    EXPECT_TRUE(TProcessWideValues::targetHighlightDisabled);
    // Another option leaves the target highlight alone, even if the value was changed behind it.
    TProcessWideValues::targetHighlightDisabled = false;
    Parts.pOptions->setBoolOption(EClientOption::combatShowPvpFrames, false);
    EXPECT_TRUE(norva::test::waitWithEvents([] { return !TProcessWideValues::combatShowPvpFrames; }, 5000));
    EXPECT_FALSE(TProcessWideValues::targetHighlightDisabled);
}

TEST(WindowLevelServices, ChatListsAreReadFromTheOptionsAndTheChatStartsOff)
{
    norva::test::TGameClientParts Parts;
    Parts.makeServices();
    norva::config::TWhiteBlacklistOptions Stored;
    Stored.blacklistedNames = {QStringLiteral("Bob")};
    Stored.whitelistedNames = {QStringLiteral("Ann")};
    Parts.pOptions->setWhiteBlacklistOptions(Stored);
    auto pClient = Parts.makeClient();
    pClient->init();

    const auto pList = pClient->getWhiteBlacklist();
    ASSERT_TRUE(pList);
    ASSERT_EQ(pList->blacklist().size(), 1u);
    EXPECT_EQ(pList->blacklist().front().name, QStringLiteral("Bob"));
    EXPECT_TRUE(pList->isAllowed(QStringLiteral("ann")));
    // Changes reach the client's options.
    pList->addBlacklistEntry(QStringLiteral("Eve"), true);
    EXPECT_EQ(Parts.pOptions->getWhiteBlacklistOptions().blacklistedNames,
              (std::vector<QString>{QStringLiteral("Bob"), QStringLiteral("Eve")}));

    ASSERT_TRUE(pClient->getChatModeManager());
    EXPECT_EQ(pClient->getChatModeManager()->getChatMode(), 0);
}

} // namespace
