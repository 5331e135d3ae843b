// The window-level services: the values that drawing code reads process-wide, from config.ini
// once and from the options as they change.
#include "gameclienttestsupport.h"

#include "appearances/missileeffectinstance.h"
#include "appearances/types/creaturemarkappearanceinstancespriteinfo.h"
#include "chat/chatmodemanager.h"
#include "chat/whiteblacklist.h"
#include "client/processwidevalues.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "effects/numericaleffect.h"
#include "support/clientprocess.h"
#include "worldmap/overlays/speechbubblecontroller.h"

#include <QQmlContext>

#include <gtest/gtest.h>

namespace
{

using norva::client::TProcessWideValues;
using norva::config::EClientOption;
using norva::creatures::TCreature;

// The colours of the marks the creature's map placeholder hands the map to draw, outermost first;
// empty when it draws none.
std::vector<QColor> drawnMarks(const TCreature& Creature)
{
    std::vector<norva::appearances::TAppearanceInstanceSpriteDrawInfo> DrawInfos;
    Creature.getPlaceholderInstance()->appendSpriteDrawInfos(Creature.getPosition(), DrawInfos);
    for (const auto& Info : DrawInfos)
    {
        if (const auto* pMarks = dynamic_cast<const norva::appearances::TCreatureMarkAppearanceInstanceSpriteInfo*>(
                Info.spriteInfo.get()))
        {
            return pMarks->getColors();
        }
    }
    return {};
}

// Puts the creatures' mark switches back to what they are before a client reads its options.
class WindowLevelServicesMarks : public ::testing::Test
{
protected:
    void TearDown() override
    {
        TCreature::setTargetMarkShown(true);
        TCreature::setServerMarkShown(true);
        TCreature::setFlashMarkShown(true);
        TCreature::setHighlightFiltered(false);
        TCreature::setFlashMarkDuration(1000);
    }
};

TEST_F(WindowLevelServicesMarks, ConfigurationValuesHaveTheirDefaultsWithoutConfigIni)
{
    norva::appearances::TMissileEffectInstance::setMissileFlyDelay(-1);
    TProcessWideValues::numericalEffectDisplayDuration = -1;
    norva::effects::TNumericalEffect::setMergeDuration(-1);
    TCreature::setFlashMarkDuration(-1);
    TProcessWideValues::showSpeechBubbleBoundingRect = true;
    norva::worldmap::TSpeechBubbleController::setShowBoundingRect(true);
    norva::test::TGameClientParts Parts;
    auto pClient = Parts.makeClient();
    pClient->init();
    EXPECT_EQ(norva::appearances::TMissileEffectInstance::getMissileFlyDelay(), 150);
    EXPECT_EQ(TProcessWideValues::numericalEffectDisplayDuration, 1000);
    EXPECT_EQ(norva::effects::TNumericalEffect::getMergeDuration(), 100);
    EXPECT_EQ(TCreature::getFlashMarkDuration(), 1000);
    EXPECT_FALSE(TProcessWideValues::showSpeechBubbleBoundingRect);
    EXPECT_FALSE(norva::worldmap::TSpeechBubbleController::getShowBoundingRect());
    // The renderer in use is not the software one.
    EXPECT_EQ(Parts.engine.rootContext()->contextProperty("UICachingEnabled"), QVariant(true));
}

TEST_F(WindowLevelServicesMarks, ConfigurationValuesAreReadFromConfigIni)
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
    // A flashed mark shows for the configured time.
    norva::creatures::TCreatureStorage Creatures;
    const auto pCreature = Creatures.createCreature(7);
    pCreature->flashMark(Qt::yellow, 100);
    EXPECT_TRUE(pCreature->advanceToTime(2599));
    EXPECT_EQ(drawnMarks(*pCreature), std::vector<QColor>{QColor(Qt::yellow)});
    EXPECT_FALSE(pCreature->advanceToTime(2600));
    EXPECT_TRUE(drawnMarks(*pCreature).empty());
    EXPECT_TRUE(TProcessWideValues::showSpeechBubbleBoundingRect);
    EXPECT_TRUE(norva::worldmap::TSpeechBubbleController::getShowBoundingRect());
}

// Each frame option takes its mark off the map at once and puts it back; the target highlight
// follows its own option, and no other option touches it.
TEST_F(WindowLevelServicesMarks, TheMarksOnTheMapFollowTheFrameOptions)
{
    norva::test::TGameClientParts Parts;
    Parts.makeServices();
    Parts.pOptions->setBoolOption(EClientOption::combatShowFrames, false);
    auto pClient = Parts.makeClient();
    pClient->init();

    norva::creatures::TCreatureStorage Creatures;
    const auto pCreature = Creatures.createCreature(7);
    pCreature->setTargetMark(Qt::red);
    pCreature->setServerMark(Qt::blue);
    pCreature->flashMark(Qt::yellow, 0);
    const QColor Target(Qt::red);
    const QColor Server(Qt::blue);
    const QColor Flash(Qt::yellow);
    // Read at the start: the flash is off.
    EXPECT_EQ(drawnMarks(*pCreature), (std::vector<QColor>{Target, Server}));
    Parts.pOptions->setBoolOption(EClientOption::combatShowFrames, true);
    ASSERT_TRUE(norva::test::waitWithEvents([&] { return drawnMarks(*pCreature).size() == 3; }, 5000));

    struct TCase
    {
        EClientOption option;
        std::vector<QColor> drawnWithoutIt;
    };
    const TCase Cases[] = {
        {EClientOption::gameWindowShowTragetFrame, {Server, Flash}},
        {EClientOption::combatShowPvpFrames, {Target, Flash}},
        {EClientOption::combatShowFrames, {Target, Server}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(norva::config::getClientOptionName(Case.option).toStdString());
        // The options announce frame changes as a group, on a later turn of the event loop.
        Parts.pOptions->setBoolOption(Case.option, false);
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return drawnMarks(*pCreature) == Case.drawnWithoutIt; }, 5000));
        Parts.pOptions->setBoolOption(Case.option, true);
        EXPECT_TRUE(norva::test::waitWithEvents([&] { return drawnMarks(*pCreature).size() == 3; }, 5000));
    }

    // The white mark of the creature under the pointer shows only while the target highlight is on.
    pCreature->setTargetMark(Qt::white);
    EXPECT_EQ(drawnMarks(*pCreature).front(), QColor(Qt::white));
    Parts.pOptions->setBoolOption(EClientOption::mouseHighlightTarget, false);
    EXPECT_EQ(drawnMarks(*pCreature), (std::vector<QColor>{Server, Flash}));
    // Another option leaves the target highlight alone, even if its switch was changed behind it.
    TCreature::setHighlightFiltered(false);
    Parts.pOptions->setBoolOption(EClientOption::linkCopyWarningEnabled, false);
    EXPECT_FALSE(TCreature::isHighlightFiltered());
    Parts.pOptions->setBoolOption(EClientOption::mouseHighlightTarget, true);
    Parts.pOptions->setBoolOption(EClientOption::mouseHighlightTarget, false);
    EXPECT_TRUE(TCreature::isHighlightFiltered());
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
