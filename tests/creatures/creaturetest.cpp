#include "creaturestestsupport.h"

#include "appearances/appearanceinstancespritesequence.h"
#include "creatures/types/creaturelookdirection.h"

#include <QSignalSpy>

#include <functional>
#include <string>

namespace
{

using norva::creatures::TCreature;
using norva::test::idleSpriteOf;
using norva::test::makeCreatureOutfitType;
using norva::worldmap::TWorldMapCoordinate;

using CreatureTest = norva::test::CreatureMarkSettingsTest;

TEST_F(CreatureTest, ANewCreatureIsHealthyFacesNorthAndShowsNothing)
{
    TCreature Creature;
    EXPECT_EQ(Creature.getId(), 0U);
    EXPECT_FALSE(Creature.isLocalPlayer());
    EXPECT_EQ(Creature.getHealthPercent(), 100);
    EXPECT_FLOAT_EQ(Creature.getHealthFraction(), 1.0f);
    EXPECT_FLOAT_EQ(Creature.getManaFraction(), 1.0f);
    EXPECT_FALSE(Creature.isDead());
    EXPECT_EQ(Creature.getDirection(), norva::creatures::NORTH);
    EXPECT_EQ(Creature.getMovementDirection(), norva::creatures::NORTH);
    EXPECT_EQ(Creature.getSpeed(), 0);
    EXPECT_FALSE(Creature.isMounted());
    EXPECT_TRUE(Creature.isInSharedXPDistance());
    EXPECT_FALSE(Creature.hasVisibleMarks());
    EXPECT_TRUE(Creature.getMarkColors().empty());
    EXPECT_FALSE(Creature.isOnMap());
    EXPECT_EQ(Creature.getLight().intensity, 0);
    EXPECT_EQ(Creature.getLight().color, QColor(0, 0, 102));
    EXPECT_EQ(Creature.getOutfitAnimator(), nullptr);

    Creature.setHealthPercent(0);
    EXPECT_TRUE(Creature.isDead());
    Creature.setManaPercent(25);
    EXPECT_FLOAT_EQ(Creature.getManaFraction(), 0.25f);
}

TEST_F(CreatureTest, SequenceNumbersCountUpAcrossCreaturesAndRenewals)
{
    TCreature First;
    TCreature Second;
    EXPECT_EQ(Second.getSequenceNumber(), First.getSequenceNumber() + 1);
    First.renewSequenceNumber();
    EXPECT_EQ(First.getSequenceNumber(), Second.getSequenceNumber() + 1);
}

TEST_F(CreatureTest, FlagSettersSignalOnlyRealChanges)
{
    struct TCase
    {
        const char* name;
        std::function<void(TCreature&, std::uint8_t)> set;
        std::function<std::uint8_t(const TCreature&)> get;
        void (TCreature::*signal)();
    };
    const TCase Cases[] = {
        {"guild", &TCreature::setGuildFlag, &TCreature::getGuildFlag, &TCreature::playerGuildFlagChanged},
        {"party", &TCreature::setPartyFlag, &TCreature::getPartyFlag, &TCreature::playerPartyFlagChanged},
        {"inspection", [](TCreature& Creature, std::uint8_t Value) { Creature.setInspectionState(Value); },
         &TCreature::getInspectionState, &TCreature::inspectionStateChanged},
        {"player killer", &TCreature::setPlayerKillerFlag, &TCreature::getPlayerKillerFlag,
         &TCreature::playerKillerMarkChanged},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TCreature Creature;
        QSignalSpy Changed(&Creature, Case.signal);
        Case.set(Creature, 0);
        EXPECT_EQ(Changed.count(), 0);
        Case.set(Creature, 4);
        Case.set(Creature, 4);
        EXPECT_EQ(Changed.count(), 1);
        EXPECT_EQ(Case.get(Creature), 4);
    }
}

TEST_F(CreatureTest, AChangeOfFloorAnnouncesTheOldPositionFirst)
{
    TCreature Creature;
    Creature.setPosition({100, 100, 7});
    QSignalSpy Updated(&Creature, &TCreature::positionWasUpdated);

    Creature.setPosition({101, 100, 7});
    ASSERT_EQ(Updated.count(), 1);
    EXPECT_EQ(Updated.takeFirst().at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(101, 100, 7));

    Creature.setPosition({102, 101, 6});
    ASSERT_EQ(Updated.count(), 2);
    EXPECT_EQ(Updated.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(Updated.at(1).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(102, 101, 6));
    EXPECT_EQ(Creature.getPosition(), TWorldMapCoordinate(102, 101, 6));
}

TEST_F(CreatureTest, OnlyNonPlayersShowTheirNameCapitalised)
{
    const struct
    {
        const char* name;
        const char* shown;
    } Cases[] = {
        {"giant spider", "Giant Spider"},
        {"old  hermit", "Old  Hermit"},
        {" lone", " Lone"},
        {"", ""},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TCreature Monster;
        Monster.setCreatureType(1);
        Monster.setName(QString::fromUtf8(Case.name));
        EXPECT_EQ(Monster.getDisplayName(), QString::fromUtf8(Case.shown));

        TCreature Player;
        Player.setName(QString::fromUtf8(Case.name));
        EXPECT_TRUE(Player.isPlayer());
        EXPECT_EQ(Player.getDisplayName(), QString::fromUtf8(Case.name));
    }
}

TEST_F(CreatureTest, AFlashLastsOneSecondFromItsStart)
{
    TCreature Creature;
    Creature.flashMark(Qt::yellow, 5000);
    EXPECT_TRUE(Creature.hasVisibleMarks());
    EXPECT_TRUE(Creature.advanceToTime(5999));
    EXPECT_EQ(Creature.getMarkColors(), std::vector<QColor>{QColor(Qt::yellow)});
    EXPECT_FALSE(Creature.advanceToTime(6000));
    EXPECT_FALSE(Creature.hasVisibleMarks());
    EXPECT_TRUE(Creature.getMarkColors().empty());
}

TEST_F(CreatureTest, MarksAreListedTargetServerFlashAndFollowTheirSettings)
{
    TCreature Creature;
    Creature.setTargetMark(Qt::red);
    Creature.setServerMark(Qt::blue);
    Creature.flashMark(Qt::transparent, 0);
    const std::vector<QColor> All{QColor(Qt::red), QColor(Qt::blue), QColor(Qt::transparent)};
    EXPECT_EQ(Creature.getMarkColors(), All);
    EXPECT_EQ(Creature.getMarkColorsForDisplay(), All);

    TCreature::setTargetMarkShown(false);
    TCreature::setFlashMarkShown(false);
    EXPECT_EQ(Creature.getMarkColors(), std::vector<QColor>{QColor(Qt::blue)});
    TCreature::setServerMarkShown(false);
    EXPECT_FALSE(Creature.hasVisibleMarks());
    EXPECT_TRUE(Creature.getMarkColorsForDisplay().empty());
}

TEST_F(CreatureTest, TheHighlightFilterHidesOnlyAPlainHighlightFromDisplay)
{
    TCreature::setHighlightFiltered(true);
    TCreature Creature;
    Creature.setTargetMark(QColor(255, 255, 255));
    EXPECT_TRUE(Creature.hasVisibleMarks());
    EXPECT_EQ(Creature.getMarkColors(), std::vector<QColor>{QColor(Qt::white)});
    EXPECT_TRUE(Creature.getMarkColorsForDisplay().empty());

    for (const QColor& Target : {QColor(255, 0, 0), QColor(0, 255, 0), QColor(255, 128, 128), QColor(128, 255, 128)})
    {
        Creature.setTargetMark(Target);
        EXPECT_EQ(Creature.getMarkColors(), std::vector<QColor>{Target});
        EXPECT_EQ(Creature.getMarkColorsForDisplay(), std::vector<QColor>{Target});
    }
}

TEST_F(CreatureTest, AClearedMarkKeepsItsColourButIsNotShown)
{
    TCreature Creature;
    Creature.setServerMark(QColor(10, 20, 30));
    Creature.clearServerMark();
    EXPECT_FALSE(Creature.hasVisibleMarks());
    EXPECT_TRUE(Creature.getMarkColors().empty());
    Creature.setTargetMark(Qt::green);
    Creature.clearTargetMark();
    EXPECT_FALSE(Creature.hasVisibleMarks());

    Creature.setServerMark(QColor(40, 50, 60));
    EXPECT_EQ(Creature.getMarkColors(), std::vector<QColor>{QColor(40, 50, 60)});
}

TEST_F(CreatureTest, PartyGuildAndInspectionQueries)
{
    const struct
    {
        std::uint8_t flag;
        bool leader;
        bool invitingOrInParty;
        bool inParty;
        bool sharedExperience;
    } PartyCases[] = {
        {0, false, false, false, false},  {1, true, true, false, false}, {2, false, false, false, false},
        {3, false, true, true, false},    {4, true, true, true, false},  {5, false, true, true, true},
        {6, true, true, true, true},      {9, false, true, true, true},  {10, true, true, true, true},
        {11, false, false, false, false},
    };
    for (const auto& Case : PartyCases)
    {
        SCOPED_TRACE("party flag " + std::to_string(Case.flag));
        TCreature Creature;
        Creature.setPartyFlag(Case.flag);
        EXPECT_EQ(Creature.isPartyLeader(), Case.leader);
        EXPECT_EQ(Creature.isInvitingOrInParty(), Case.invitingOrInParty);
        EXPECT_EQ(Creature.isInParty(), Case.inParty);
        EXPECT_EQ(Creature.hasSharedExperience(), Case.sharedExperience);
    }

    TCreature Creature;
    const bool GuildWar[] = {false, true, true, true, false, true};
    for (std::uint8_t Flag = 0; Flag < 6; ++Flag)
    {
        Creature.setGuildFlag(Flag);
        EXPECT_EQ(Creature.hasGuildWarFlag(), GuildWar[Flag]) << "guild flag " << int(Flag);
    }

    Creature.setInspectionState(0x0A);
    EXPECT_FALSE(Creature.getInspectionFlag1());
    EXPECT_TRUE(Creature.getInspectionFlag2());
    EXPECT_FALSE(Creature.getInspectionFlag3());
    EXPECT_TRUE(Creature.getInspectionFlag4());
}

TEST_F(CreatureTest, OtherIconsAreKeptInOrderUntilCleared)
{
    TCreature Creature;
    const norva::creatures::TCreatureOtherIcon First{norva::creatures::TCreatureOtherIcon::PlayerIcon, 3, 12};
    const norva::creatures::TCreatureOtherIcon Second{norva::creatures::TCreatureOtherIcon::CreatureIcon, 5, 0};
    Creature.addOtherIcon(First);
    Creature.addOtherIcon(Second);
    EXPECT_EQ(Creature.getOtherIcons(), (std::vector<norva::creatures::TCreatureOtherIcon>{First, Second}));
    Creature.clearOtherIcons();
    EXPECT_TRUE(Creature.getOtherIcons().empty());
}

TEST_F(CreatureTest, OutfitAndMountFollowDirectionsAndMounting)
{
    const auto OutfitType = makeCreatureOutfitType(1, 101);
    const auto MountType = makeCreatureOutfitType(201, 301);
    auto pOutfit = norva::test::makeOutfit(OutfitType);
    auto pMount = norva::test::makeOutfit(MountType);

    TCreature Creature;
    Creature.setOutfitInstance(pOutfit);
    Creature.setMountInstance(pMount);
    // Taken over as the creature faces: north.
    EXPECT_EQ(idleSpriteOf(*pOutfit), 1U);
    EXPECT_EQ(Creature.getOutfitAnimator(), pOutfit->getMovingSequence()->getAnimator());

    Creature.setDirection(norva::creatures::WEST);
    EXPECT_EQ(idleSpriteOf(*pOutfit), 1U + 3);
    EXPECT_EQ(idleSpriteOf(*pMount), 201U + 3);
    Creature.setMovementDirection(norva::creatures::EAST);
    EXPECT_EQ(pOutfit->getMovingDirection(), 1);
    EXPECT_EQ(pMount->getMovingDirection(), 1);

    // Riding: the outfit shows its mounted row, the mount its only row.
    Creature.setMounted(true);
    EXPECT_EQ(idleSpriteOf(*pOutfit), 1U + 3 + 4);
    EXPECT_EQ(idleSpriteOf(*pMount), 201U + 3);
    EXPECT_EQ(pMount->getMountPattern(), 0);
}

TEST_F(CreatureTest, OnlyANewOutfitOrAMovementResetRestartsTheAnimation)
{
    const auto OutfitType = makeCreatureOutfitType(1, 101);
    auto pOutfit = norva::test::makeOutfit(OutfitType);
    TCreature Creature;
    Creature.setOutfitInstance(pOutfit);
    // The frame step animates the outfit: 100 ms phases, sprites of phase f at 1 + 8 f.
    Creature.advanceToTime(150);
    EXPECT_EQ(idleSpriteOf(*pOutfit), 1U + 8);

    Creature.setOutfitInstance(pOutfit);
    Creature.setDirection(norva::creatures::NORTH);
    EXPECT_EQ(idleSpriteOf(*pOutfit), 1U + 8);

    Creature.resetMovement();
    EXPECT_EQ(idleSpriteOf(*pOutfit), 1U);

    Creature.advanceToTime(150);
    auto pOther = norva::test::makeOutfit(OutfitType);
    pOther->updateAnimation(150);
    EXPECT_EQ(idleSpriteOf(*pOther), 1U + 8);
    Creature.setOutfitInstance(pOther);
    EXPECT_EQ(idleSpriteOf(*pOther), 1U);
    EXPECT_EQ(Creature.getOutfitInstance(), pOther);
}

} // namespace
