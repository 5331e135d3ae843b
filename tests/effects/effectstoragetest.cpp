#include "../appearances/instances/instancestestsupport.h"

#include "appearances/fieldeffectinstance.h"
#include "appearances/tutorialfieldeffectinstance.h"
#include "effects/effectstorage.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

namespace
{

using norva::appearances::TAppearanceInstanceCreation;
using norva::appearances::TAppearanceType;
using norva::appearances::TEffectInstance;
using norva::appearances::TFieldEffectInstance;
using norva::appearances::TTutorialFieldEffectInstance;
using norva::effects::TEffectStorage;
using norva::effects::TNumericalEffect;
using norva::test::makeType;
using norva::test::TGroupLayout;
using norva::worldmap::TWorldMapCoordinate;
using norva::worldmap::TWorldMapCuboid;
using norva::worldmap::TWorldMapSubfieldCoordinate;
namespace shared = norva::protobuf::shared;

constexpr std::uint32_t EndlessId = 20;
constexpr std::uint32_t ShortId = 21;

// Effects of three phases of 100 ms: one that loops for ever, one that ends after one cycle.
class EffectStorageTest : public ::testing::Test
{
protected:
    std::shared_ptr<TFieldEffectInstance> endless(const TWorldMapCoordinate& Field, std::uint8_t Elevation = 0) const
    {
        return std::make_shared<TFieldEffectInstance>(m_Endless, Field, Elevation, TAppearanceInstanceCreation{0, 0});
    }
    std::shared_ptr<TFieldEffectInstance> shortLived(const TWorldMapCoordinate& Field) const
    {
        return std::make_shared<TFieldEffectInstance>(m_Short, Field, 0, TAppearanceInstanceCreation{0, 0});
    }
    std::shared_ptr<TTutorialFieldEffectInstance> marker(const TWorldMapCoordinate& Field) const
    {
        return std::make_shared<TTutorialFieldEffectInstance>(m_Short, Field, 0, TAppearanceInstanceCreation{0, 0});
    }
    static std::shared_ptr<TNumericalEffect> number(const TWorldMapCoordinate& Field, int Value, std::int64_t Start,
                                                    const QColor& Color = Qt::red)
    {
        return std::make_shared<TNumericalEffect>(Field, Value, Color,
                                                  norva::animation::TDurationTween(Start, Start + 1000));
    }
    static std::vector<int> valuesOn(const TEffectStorage& Storage, const TWorldMapCoordinate& Field)
    {
        std::vector<int> Values;
        for (auto It = Storage.getNumericalEffectsBegin(Field); It != Storage.getNumericalEffectsEnd(Field); ++It)
        {
            Values.push_back((*It)->getValue());
        }
        return Values;
    }

    const TAppearanceType m_Endless =
        makeType(2, {{0, TGroupLayout{1, 1, 1, 1, 3, 1, {100, 100, 100}}}}, {}, EndlessId);
    const TAppearanceType m_Short = makeType(
        2, {{0, TGroupLayout{1, 1, 1, 1, 3, 1, {100, 100, 100}, shared::ANIMATION_LOOP_TYPE_COUNTED, 1}}}, {}, ShortId);
};

TEST_F(EffectStorageTest, GraphicalAndNumericalEffectsShareTheCap)
{
    TEffectStorage Storage(400);
    for (int Index = 0; Index < 399; ++Index)
    {
        Storage.addEffect(endless({100 + Index, 100, 7}));
    }
    Storage.addNumericalEffect(number({100, 100, 7}, 5, 0));
    EXPECT_EQ(Storage.getTotalNumberOfEffects(), 400u);

    const auto pRefused = endless({50, 50, 7});
    Storage.addEffect(pRefused);
    Storage.addNumericalEffect(number({60, 60, 7}, 5, 0));
    EXPECT_EQ(Storage.getNumberOfEffects(), 399u);
    EXPECT_EQ(Storage.getNumberOfNumericalEffects(), 1);
    EXPECT_FALSE(Storage.hasNumericalEffects({60, 60, 7}));

    // A full storage still merges into a stored number: nothing new is stored.
    Storage.addNumericalEffect(number({100, 100, 7}, 7, 50));
    EXPECT_EQ(valuesOn(Storage, {100, 100, 7}), std::vector<int>{12});

    // The number ends, the frame purges it, and there is room again.
    Storage.update(1000);
    EXPECT_EQ(Storage.getNumberOfNumericalEffects(), 0);
    EXPECT_FALSE(Storage.hasNumericalEffects({100, 100, 7}));
    Storage.addEffect(pRefused);
    EXPECT_EQ(Storage.getNumberOfEffects(), 400u);
    EXPECT_EQ(Storage.getEffect(399), pRefused);
    EXPECT_EQ(Storage.getMaximumNumberOfEffects(), 400u);
}

TEST_F(EffectStorageTest, NumbersOfOneColourOnOneFieldMergeWithinTheWindow)
{
    ASSERT_EQ(TNumericalEffect::getMergeDuration(), 100);
    const struct
    {
        const char* Name;
        std::int64_t SecondStart;
        QColor SecondColour;
        TWorldMapCoordinate SecondField;
        std::vector<int> Values; // newest first
    } Cases[] = {
        {"50 ms apart", 1050, Qt::red, {5, 5, 7}, {25}},      {"99 ms apart", 1099, Qt::red, {5, 5, 7}, {25}},
        {"100 ms apart", 1100, Qt::red, {5, 5, 7}, {15, 10}}, {"other colour", 1000, Qt::green, {5, 5, 7}, {15, 10}},
        {"earlier start", 900, Qt::red, {5, 5, 7}, {25}},
    };
    for (const auto& Case : Cases)
    {
        TEffectStorage Storage(400);
        Storage.addNumericalEffect(number({5, 5, 7}, 10, 1000));
        Storage.addNumericalEffect(number(Case.SecondField, 15, Case.SecondStart, Case.SecondColour));
        EXPECT_EQ(valuesOn(Storage, {5, 5, 7}), Case.Values) << Case.Name;
        EXPECT_EQ(Storage.getNumberOfNumericalEffects(), int(Case.Values.size())) << Case.Name;
    }

    // A merged number keeps the timing of the first.
    TEffectStorage Storage(400);
    Storage.addNumericalEffect(number({5, 5, 7}, 10, 1000));
    Storage.addNumericalEffect(number({5, 5, 7}, 15, 1050));
    EXPECT_EQ((*Storage.getNumericalEffectsBegin({5, 5, 7}))->getStartTime(), 1000);
    // The first stored number that accepts takes it: the newest, here.
    Storage.addNumericalEffect(number({5, 5, 7}, 1, 1200));
    Storage.addNumericalEffect(number({5, 5, 7}, 2, 1250));
    EXPECT_EQ(valuesOn(Storage, {5, 5, 7}), (std::vector<int>{3, 25}));
    // Another field: its own queue.
    Storage.addNumericalEffect(number({5, 6, 7}, 4, 1000));
    EXPECT_EQ(valuesOn(Storage, {5, 6, 7}), std::vector<int>{4});

    // The window is the client's configured one.
    TNumericalEffect::setMergeDuration(40);
    TEffectStorage Narrow(400);
    Narrow.addNumericalEffect(number({5, 5, 7}, 10, 1000));
    Narrow.addNumericalEffect(number({5, 5, 7}, 15, 1050));
    TNumericalEffect::setMergeDuration(100);
    EXPECT_EQ(valuesOn(Narrow, {5, 5, 7}), (std::vector<int>{15, 10}));
}

TEST_F(EffectStorageTest, RemovingByIdTakesOnlyThatIdAtExactlyThatPixel)
{
    TEffectStorage Storage(400);
    const auto pFirst = endless({10, 20, 7}, 8);
    const auto pOtherId = shortLived({10, 20, 7});
    const auto pSecond = endless({10, 20, 7}, 8);
    const auto pElsewhere = endless({11, 20, 7}, 8);
    for (const auto& pEffect : {pFirst, pOtherId, pSecond, pElsewhere})
    {
        Storage.addEffect(pEffect);
    }
    Storage.removeGraphicalEffect(EndlessId, {312, 631, 7});
    Storage.removeGraphicalEffect(EndlessId, {312, 632, 6});
    EXPECT_EQ(Storage.getNumberOfEffects(), 4u);
    Storage.removeGraphicalEffect(EndlessId, {312, 632, 7});
    EXPECT_EQ(Storage.getEffects(), (std::vector<std::shared_ptr<TEffectInstance>>{pOtherId, pElsewhere}));
}

TEST_F(EffectStorageTest, TheVolumeShiftsEachFloorByItsDistanceToTheFirst)
{
    const TWorldMapCuboid Volume({1, 0, 5}, {3, 14, 8});
    const struct
    {
        const char* Name;
        TWorldMapCoordinate Field;
        std::uint8_t Elevation;
        bool Inside;
    } Cases[] = {
        {"pixel x 95 on floor 6", {3, 1, 6}, 1, true},  // 95 / 32 + 1 = 3
        {"pixel x 96 on floor 6", {3, 1, 6}, 0, false}, // 96 / 32 + 1 = 4
        {"first floor's left edge", {1, 0, 5}, 0, true},
        {"left of it", {0, 3, 5}, 0, false},
        {"deeper floor, shifted in", {-1, 2, 7}, 0, true}, // -32 / 32 + 2 = 1
        {"below the last floor", {1, 1, 13}, 0, false},
        {"above the first floor", {4, 4, 4}, 0, false},
        {"bottom edge", {1, 13, 5}, 0, true},
        {"below the bottom edge", {1, 14, 5}, 0, false},
    };
    TEffectStorage Storage(400);
    std::vector<std::shared_ptr<TEffectInstance>> ExpectedInside;
    for (const auto& Case : Cases)
    {
        const auto pEffect = endless(Case.Field, Case.Elevation);
        EXPECT_EQ(TEffectStorage::isInsideVolume(pEffect->getPixelPosition(), Volume), Case.Inside) << Case.Name;
        Storage.addEffect(pEffect);
        if (Case.Inside)
        {
            ExpectedInside.push_back(pEffect);
        }
    }
    // Division truncates towards zero: pixel -1 lies in field column 0 of the first floor.
    EXPECT_TRUE(TEffectStorage::isInsideVolume({-1, -1, 0}, TWorldMapCuboid({0, 0, 0}, {1, 1, 1})));

    Storage.addNumericalEffect(number({40, 40, 7}, 1, 0));
    EXPECT_EQ(Storage.getEffectsInVolume(Volume), ExpectedInside);
    Storage.removeEffectsOutside(Volume);
    EXPECT_EQ(Storage.getEffects(), ExpectedInside);
    EXPECT_TRUE(Storage.hasNumericalEffects({40, 40, 7}));
}

TEST_F(EffectStorageTest, NumericalEffectFieldsAreListedByFloorRangeInMapOrder)
{
    TEffectStorage Storage(400);
    for (const TWorldMapCoordinate& Field :
         std::vector<TWorldMapCoordinate>{{9, 1, 7}, {3, 8, 7}, {3, 2, 7}, {3, 2, 6}, {1, 9, 8}})
    {
        Storage.addNumericalEffect(number(Field, 1, 0));
    }
    EXPECT_EQ(Storage.getNumericalEffectCoordinates(7, 7),
              (std::vector<TWorldMapCoordinate>{{3, 2, 7}, {3, 8, 7}, {9, 1, 7}}));
    EXPECT_EQ(Storage.getNumericalEffectCoordinates(6, 8).size(), 5u);
    EXPECT_TRUE(Storage.getNumericalEffectCoordinates(9, 15).empty());

    // A field without numbers reads as an empty range and is not created by the looking.
    EXPECT_EQ(Storage.getNumericalEffectsBegin({2, 2, 7}), Storage.getNumericalEffectsEnd({2, 2, 7}));
    EXPECT_FALSE(Storage.hasNumericalEffects({2, 2, 7}));
    EXPECT_EQ(Storage.getNumericalEffectCoordinates(0, 15).size(), 5u);
}

TEST_F(EffectStorageTest, AFrameAdvancesEveryEffectAndDropsTheFinished)
{
    TEffectStorage Storage(400);
    const auto pLasting = endless({1, 1, 7});
    const auto pEnding = shortLived({2, 2, 7});
    Storage.addEffect(pEnding);
    Storage.addEffect(pLasting);
    Storage.addNumericalEffect(number({1, 1, 7}, 3, 0));
    Storage.addNumericalEffect(number({1, 1, 7}, 4, 500));
    Storage.addNumericalEffect(number({2, 1, 7}, 5, 0));

    Storage.update(250);
    EXPECT_EQ(Storage.getNumberOfEffects(), 2u);
    EXPECT_EQ(norva::test::currentSpriteId(*pEnding), 3u);
    EXPECT_DOUBLE_EQ((*Storage.getNumericalEffectsBegin({2, 1, 7}))->getProgress(), 0.25);

    Storage.update(1000);
    EXPECT_EQ(Storage.getEffects(), std::vector<std::shared_ptr<TEffectInstance>>{pLasting});
    EXPECT_EQ(valuesOn(Storage, {1, 1, 7}), std::vector<int>{4});
    EXPECT_FALSE(Storage.hasNumericalEffects({2, 1, 7}));
    EXPECT_EQ(Storage.getNumberOfNumericalEffects(), 1);
    EXPECT_EQ(Storage.getTotalNumberOfEffects(), 2u);
}

TEST_F(EffectStorageTest, TutorialMarkersEndTogetherAndStayListedWhenTheStorageIsFull)
{
    TEffectStorage Storage(3);
    const auto pOther = endless({1, 1, 7});
    const auto pFirst = marker({2, 2, 7});
    const auto pSecond = marker({3, 3, 7});
    const auto pUnlisted = marker({4, 4, 7});
    Storage.addEffect(pOther);
    Storage.addTutorialMarkerEffect(pFirst);
    Storage.addTutorialMarkerEffect(pSecond);
    Storage.addTutorialMarkerEffect(pUnlisted);
    EXPECT_EQ(Storage.getNumberOfEffects(), 3u);

    // Markers repeat their animation until they are ended.
    Storage.update(5000);
    EXPECT_EQ(Storage.getNumberOfEffects(), 3u);

    Storage.removeTutorialMarkerEffects();
    EXPECT_EQ(Storage.getEffects(), std::vector<std::shared_ptr<TEffectInstance>>{pOther});
    EXPECT_TRUE(pUnlisted->isFinished());

    // With no markers left it only purges what has finished.
    const auto pEnding = shortLived({5, 5, 7});
    Storage.addEffect(pEnding);
    pEnding->updateAnimation(300);
    Storage.removeTutorialMarkerEffects();
    EXPECT_EQ(Storage.getEffects(), std::vector<std::shared_ptr<TEffectInstance>>{pOther});
}

} // namespace
