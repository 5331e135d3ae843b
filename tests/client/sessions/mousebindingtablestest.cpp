#include "client/mousebindingtables.h"

#include <gtest/gtest.h>

using norva::input::findMouseBindingActionTypeIds;
using norva::input::TMouseBindings;

namespace
{

struct TClick
{
    const char* name;
    const TMouseBindings& (*table)();
    int32_t context;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    std::vector<int32_t> expected;
};

const Qt::KeyboardModifiers NO_MODIFIERS = Qt::NoModifier;

} // namespace

TEST(MouseBindingTables, HaveTheirRowCounts)
{
    EXPECT_EQ(norva::input::classicMouseBindings().size(), 30u);
    EXPECT_EQ(norva::input::legacyMouseBindings().size(), 30u);
    EXPECT_EQ(norva::input::leftSmartClickMouseBindings().size(), 19u);
}

TEST(MouseBindingTables, AnswerClicksThroughTheLookUp)
{
    using namespace norva::input;
    const TClick clicks[] = {
        // A specific row beats the generic Alt row (33, 156).
        {"classic, context 3, left+Alt", classicMouseBindings, 3, Qt::LeftButton, Qt::AltModifier, {3, 5, 4, 26, 27}},
        {"classic, context 11, left+Alt", classicMouseBindings, 11, Qt::LeftButton, Qt::AltModifier, {33, 156}},
        {"classic, context 1, right", classicMouseBindings, 1, Qt::RightButton, NO_MODIFIERS, {2}},
        {"classic, context 5, right+Shift+Alt",
         classicMouseBindings,
         5,
         Qt::RightButton,
         Qt::ShiftModifier | Qt::AltModifier,
         {2}},
        {"classic, context 3, right",
         classicMouseBindings,
         3,
         Qt::RightButton,
         NO_MODIFIERS,
         {33, 34, 3, 5, 4, 26, 27, 156}},
        // The first specific row decides: Shift+Ctrl in context 6 before its every-modifier row.
        {"classic, context 6, left+Shift+Ctrl",
         classicMouseBindings,
         6,
         Qt::LeftButton,
         Qt::ShiftModifier | Qt::ControlModifier,
         {24}},
        {"classic, context 6, left+Alt", classicMouseBindings, 6, Qt::LeftButton, Qt::AltModifier, {41}},
        {"classic, context 2, left+Shift+Alt",
         classicMouseBindings,
         2,
         Qt::LeftButton,
         Qt::ShiftModifier | Qt::AltModifier,
         {}},
        // Both generic right-button rows match; the later one wins.
        {"legacy, context 1, right", legacyMouseBindings, 1, Qt::RightButton, NO_MODIFIERS, {2, 156}},
        {"legacy, context 1, right+Ctrl",
         legacyMouseBindings,
         1,
         Qt::RightButton,
         Qt::ControlModifier,
         {3, 5, 4, 26, 27, 156}},
        {"legacy, context 1, right+Alt", legacyMouseBindings, 1, Qt::RightButton, Qt::AltModifier, {156}},
        {"legacy, context 1, right+Shift", legacyMouseBindings, 1, Qt::RightButton, Qt::ShiftModifier, {12}},
        {"legacy, context 3, left+Ctrl+Alt",
         legacyMouseBindings,
         3,
         Qt::LeftButton,
         Qt::ControlModifier | Qt::AltModifier,
         {2}},
        {"smart click, context 1, left", leftSmartClickMouseBindings, 1, Qt::LeftButton, NO_MODIFIERS, {196}},
        {"smart click, context 3, left+Ctrl",
         leftSmartClickMouseBindings,
         3,
         Qt::LeftButton,
         Qt::ControlModifier,
         {27}},
        {"smart click, context 9, left+Shift", leftSmartClickMouseBindings, 9, Qt::LeftButton, Qt::ShiftModifier, {41}},
        {"smart click, context 6, right", leftSmartClickMouseBindings, 6, Qt::RightButton, NO_MODIFIERS, {2, 156}},
        {"smart click, middle", leftSmartClickMouseBindings, 4, Qt::MiddleButton, NO_MODIFIERS, {41, 156}},
        {"smart click, middle+Ctrl", leftSmartClickMouseBindings, 4, Qt::MiddleButton, Qt::ControlModifier, {}},
    };
    for (const TClick& click : clicks)
    {
        EXPECT_EQ(findMouseBindingActionTypeIds(click.table(), click.context, click.button, click.modifiers),
                  click.expected)
            << click.name;
    }
}

TEST(MouseBindingTables, LastGenericMatchWinsWhenNoSpecificRowMatches)
{
    const TMouseBindings bindings{
        {0, Qt::LeftButton, norva::input::MOUSE_BINDING_ANY_MODIFIERS, {1}},
        {0, Qt::LeftButton, Qt::NoModifier, {2}},
        {7, Qt::LeftButton, Qt::ShiftModifier, {3}},
        {7, Qt::LeftButton, Qt::NoModifier, {4}},
        {7, Qt::LeftButton, Qt::NoModifier, {5}},
        {0, Qt::LeftButton, norva::input::MOUSE_BINDING_ANY_MODIFIERS, {6}},
    };
    EXPECT_EQ(findMouseBindingActionTypeIds(bindings, 7, Qt::LeftButton, Qt::NoModifier), std::vector<int32_t>{4});
    EXPECT_EQ(findMouseBindingActionTypeIds(bindings, 8, Qt::LeftButton, Qt::NoModifier), std::vector<int32_t>{6});
    EXPECT_EQ(findMouseBindingActionTypeIds(bindings, 8, Qt::LeftButton, Qt::ShiftModifier), std::vector<int32_t>{6});
    EXPECT_TRUE(findMouseBindingActionTypeIds(bindings, 7, Qt::RightButton, Qt::NoModifier).empty());
}
