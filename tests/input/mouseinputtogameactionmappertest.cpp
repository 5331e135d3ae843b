#include "input/mouseinputtogameactionmapper.h"
#include "input/actions/gameactionsimple.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace norva::test
{
namespace
{

using norva::config::ELootScheme;
using norva::input::MOUSE_BINDING_ANY_MODIFIERS;
using norva::input::TMouseBindings;
using norva::input::TMouseInputToGameActionMapper;
using Ids = std::vector<int32_t>;

constexpr int32_t Left = Qt::LeftButton;
constexpr int32_t Right = Qt::RightButton;
constexpr int32_t None = Qt::NoModifier;
constexpr int32_t Shift = Qt::ShiftModifier;

TEST(MouseInputToGameActionMapperTest, ExactContextBeatsWildcardsAndTheLastWildcardWins)
{
    TMouseInputToGameActionMapper mapper;
    mapper.registerMappingScheme(2, {{0, Left, MOUSE_BINDING_ANY_MODIFIERS, {100}},
                                     {3, Left, None, {200}},
                                     {0, Right, MOUSE_BINDING_ANY_MODIFIERS, {300}},
                                     {0, Right, None, {400}},
                                     {4, Left, Shift | static_cast<int32_t>(Qt::KeypadModifier), {500}}});
    struct TCase
    {
        const char* name;
        int context;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        Ids expected;
    };
    const TCase cases[] = {
        {"exact context", 3, Qt::LeftButton, Qt::NoModifier, {200}},
        {"exact context, other modifiers", 3, Qt::LeftButton, Qt::ShiftModifier, {100}},
        {"other context", 5, Qt::LeftButton, Qt::NoModifier, {100}},
        {"two wildcards match", 7, Qt::RightButton, Qt::NoModifier, {400}},
        {"only the any-modifier wildcard", 7, Qt::RightButton, Qt::AltModifier, {300}},
        {"keypad bit must match", 4, Qt::LeftButton, Qt::ShiftModifier, {100}},
        {"with the keypad bit", 4, Qt::LeftButton, Qt::ShiftModifier | Qt::KeypadModifier, {500}},
        {"no binding for the button", 3, Qt::MiddleButton, Qt::NoModifier, {}},
    };
    for (const TCase& c : cases)
    {
        EXPECT_EQ(mapper.getGameActionTypeIdsForMouseInput(c.context, c.button, c.modifiers), c.expected) << c.name;
    }
    EXPECT_TRUE(
        TMouseInputToGameActionMapper().getGameActionTypeIdsForMouseInput(0, Qt::LeftButton, Qt::NoModifier).empty());
}

TEST(MouseInputToGameActionMapperTest, TheFirstRegisteredSchemeIsCurrentAndUnknownSchemesThrow)
{
    TMouseInputToGameActionMapper mapper;
    mapper.registerMappingScheme(1, {{0, Left, None, {41}}});
    mapper.registerMappingScheme(3, {{0, Left, None, {196}}});
    EXPECT_EQ(mapper.getControlScheme(), 1);
    EXPECT_EQ(mapper.getGameActionTypeIdsForMouseInput(0, Qt::LeftButton, Qt::NoModifier), Ids{41});

    mapper.setControlScheme(3);
    EXPECT_EQ(mapper.getGameActionTypeIdsForMouseInput(0, Qt::LeftButton, Qt::NoModifier), Ids{196});
    try
    {
        mapper.setControlScheme(4);
        FAIL() << "an unregistered scheme was accepted";
    }
    catch (const std::out_of_range& Error)
    {
        EXPECT_STREQ(Error.what(), "invalid map<K, T> key");
    }
    EXPECT_EQ(mapper.getControlScheme(), 3);
    EXPECT_EQ(mapper.getGameActionTypeIdsForMouseInput(0, Qt::LeftButton, Qt::NoModifier), Ids{196});
}

// The rows of the classic table that the loot schemes change, with rows around them.
const TMouseBindings ClassicExcerpt{{0, Left, None, {41}},   {0, Right, None, {33, 34, 3, 5, 4, 26, 27, 156}},
                                    {0, Right, Shift, {12}}, {1, Left, None, {33, 34}},
                                    {3, Left, None, {12}},   {3, Right, Shift, {156}}};

TEST(MouseInputToGameActionMapperTest, LootSchemesChangeOnlyTheClassicTableAndNeverTwice)
{
    TMouseInputToGameActionMapper mapper;
    mapper.registerMappingScheme(1, ClassicExcerpt);
    mapper.registerMappingScheme(2, ClassicExcerpt);
    EXPECT_EQ(mapper.getMouseBindings().size(), ClassicExcerpt.size());

    mapper.setLootScheme(ELootScheme::LootWithRightClick);
    mapper.setLootScheme(ELootScheme::LootWithRightClick);
    const TMouseBindings& rightClick = mapper.getMouseBindings();
    ASSERT_EQ(rightClick.size(), ClassicExcerpt.size() + 1);
    EXPECT_EQ(rightClick[1].actionTypeIds, (Ids{33, 34, 3, 12, 5, 4, 26, 27, 156}));
    EXPECT_EQ(rightClick[2].actionTypeIds, (Ids{3, 5, 4, 26, 27, 156}));
    // The container row for the right button comes before the container's left-button row.
    EXPECT_EQ(rightClick[4].inputContext, 3);
    EXPECT_EQ(rightClick[4].mouseButton, Right);
    EXPECT_EQ(rightClick[4].actionTypeIds, (Ids{33, 34, 3, 5, 4, 26, 27, 156}));
    EXPECT_EQ(mapper.getGameActionTypeIdsForMouseInput(3, Qt::RightButton, Qt::NoModifier),
              (Ids{33, 34, 3, 5, 4, 26, 27, 156}));

    mapper.setLootScheme(ELootScheme::LootWithLeftClick);
    EXPECT_EQ(mapper.getGameActionTypeIdsForMouseInput(5, Qt::LeftButton, Qt::NoModifier), (Ids{12, 41}));
    EXPECT_TRUE(mapper.getGameActionTypeIdsForMouseInput(5, Qt::RightButton, Qt::ShiftModifier).empty());
    EXPECT_EQ(mapper.getMouseBindings().size(), ClassicExcerpt.size() - 1);

    mapper.setLootScheme(ELootScheme::LootWithShiftRightClick);
    EXPECT_EQ(mapper.getMouseBindings().size(), ClassicExcerpt.size());
    EXPECT_EQ(mapper.getGameActionTypeIdsForMouseInput(5, Qt::RightButton, Qt::ShiftModifier), Ids{12});

    // Another control scheme keeps its own table whatever the loot scheme.
    mapper.setLootScheme(ELootScheme::LootWithLeftClick);
    mapper.setControlScheme(2);
    EXPECT_EQ(mapper.getGameActionTypeIdsForMouseInput(5, Qt::LeftButton, Qt::NoModifier), Ids{41});
    EXPECT_EQ(mapper.getGameActionTypeIdsForMouseInput(5, Qt::RightButton, Qt::ShiftModifier), Ids{12});
}

TEST(MouseInputToGameActionMapperTest, LootChangesFallBackToTheEndWhereTheirAnchorsAreMissing)
{
    const auto changed =
        norva::input::applyLootSchemeToClassicBindings({{0, Right, None, {33, 34}}}, ELootScheme::LootWithRightClick);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].actionTypeIds, (Ids{33, 34, 12}));
    EXPECT_EQ(changed[1].inputContext, 3);
}

TEST(MouseInputToGameActionMapperTest, OffersTheAvailableActionsInTheBindingsOrder)
{
    TMouseInputToGameActionMapper mapper;
    mapper.registerMappingScheme(1, {{0, Right, None, {33, 3, 156}}});
    const auto look = std::make_shared<norva::input::TGameActionSimple>(156);
    const auto use = std::make_shared<norva::input::TGameActionSimple>(3);
    const auto other = std::make_shared<norva::input::TGameActionSimple>(9);
    const auto available =
        mapper.getAvailableGameActionsForMouseInput(0, Qt::RightButton, Qt::NoModifier, {look, other, use});
    ASSERT_EQ(available.size(), 2u);
    EXPECT_EQ(available[0], use);
    EXPECT_EQ(available[1], look);
}

} // namespace
} // namespace norva::test
