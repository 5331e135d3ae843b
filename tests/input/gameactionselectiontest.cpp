#include "input/actions/gameactionselection.h"
#include "input/actions/gameactioncontextmenuseparator.h"
#include "input/actions/gameactionsimple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace norva::test
{
namespace
{

using norva::input::IGameAction;
using TActions = std::vector<std::shared_ptr<IGameAction>>;

// In an expected result: a separator made by the menu builder, not taken from the offer.
constexpr int NewSeparator = -1;

TActions offerOfTypes(const std::vector<int32_t>& Types)
{
    TActions Offer;
    for (const int32_t Type : Types)
    {
        Offer.push_back(std::make_shared<norva::input::TGameActionSimple>(Type));
    }
    return Offer;
}

// Each entry of a result as the index of the very action of the offer it is, or NewSeparator for
// a separator of its own; -2 for anything else, which no expectation uses.
std::vector<int> describe(const TActions& Result, const TActions& Offer)
{
    std::vector<int> Description;
    for (const std::shared_ptr<IGameAction>& pEntry : Result)
    {
        const auto Found = std::find(Offer.begin(), Offer.end(), pEntry);
        if (Found != Offer.end())
        {
            Description.push_back(static_cast<int>(Found - Offer.begin()));
        }
        else if (std::dynamic_pointer_cast<norva::input::TGameActionContextMenuSeparator>(pEntry) &&
                 pEntry->getType() == 1)
        {
            Description.push_back(NewSeparator);
        }
        else
        {
            Description.push_back(-2);
        }
    }
    return Description;
}

struct TSelectionCase
{
    const char* name;
    std::vector<int32_t> offeredTypes;
    std::vector<int32_t> typeIds;
    // Indices into the offer, NewSeparator for a separator.
    std::vector<int> expected;
};

// The object context-menu layout of the container window and the depot search.
const std::vector<int32_t> FullObjectLayout = {9,  11,  244, 3, 4,   26,  27,  28, 12,  20,  21,  1, 29, 22,
                                               23, 142, 273, 1, 251, 257, 258, 1,  269, 266, 267, 1, 151};

TEST(GameActionSelectionTest, BuildsContextMenusInTheOrderOfTheIdsWithTidySeparators)
{
    const std::vector<TSelectionCase> Cases = {
        {"separators between found groups only", {5, 7}, {1, 5, 1, 1, 7, 1}, {0, NewSeparator, 1}},
        {"a trailing separator is dropped", {5}, {5, 1, 6}, {0}},
        {"empty offer", {}, {1, 5, 1, 7}, {}},
        {"empty offer, no ids", {}, {}, {}},
        {"offer but no ids", {5, 7}, {}, {}},
        {"leading separators are dropped", {5}, {1, 1, 5}, {0}},
        {"a group with nothing offered leaves one separator", {5, 7}, {5, 1, 6, 1, 7}, {0, NewSeparator, 1}},
        {"only separators found", {5}, {1, 1, 1}, {}},
        {"the ids' order, not the offer's", {7, 5}, {5, 7}, {1, 0}},
        {"the first offered action of a type wins", {5, 5, 7}, {5, 7}, {0, 2}},
        {"an id named twice repeats its action", {5}, {5, 5}, {0, 0}},
        {"the object layout", {3, 9, 257, 151, 300}, FullObjectLayout, {1, 0, NewSeparator, 2, NewSeparator, 3}},
    };
    for (const TSelectionCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        const TActions Offer = offerOfTypes(Case.offeredTypes);
        EXPECT_EQ(describe(norva::input::buildContextMenuGameActions(Offer, Case.typeIds), Offer), Case.expected);
    }
}

TEST(GameActionSelectionTest, SelectsOfferedActionsInTheOrderOfTheIds)
{
    const std::vector<TSelectionCase> Cases = {
        {"ids order, missing skipped", {5, 7}, {7, 5, 6}, {1, 0}},
        {"a separator id is only an id", {5, 7}, {5, 1, 7}, {0, 1}},
        {"an offered separator is selected", {1, 5}, {1, 5}, {0, 1}},
        {"the first offered action of a type wins", {5, 5}, {5}, {0}},
        {"empty offer", {}, {5, 7}, {}},
        {"no ids", {5}, {}, {}},
    };
    for (const TSelectionCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        const TActions Offer = offerOfTypes(Case.offeredTypes);
        EXPECT_EQ(describe(norva::input::selectGameActionsByTypeIds(Offer, Case.typeIds), Offer), Case.expected);
    }
}

TEST(GameActionSelectionTest, FindsTheFirstActionOfATypeOrNothing)
{
    const TActions Offer = {nullptr, std::make_shared<norva::input::TGameActionSimple>(5),
                            std::make_shared<norva::input::TGameActionSimple>(7),
                            std::make_shared<norva::input::TGameActionSimple>(5)};
    EXPECT_EQ(norva::input::findGameActionByType(Offer, 5), Offer[1]);
    EXPECT_EQ(norva::input::findGameActionByType(Offer, 7), Offer[2]);
    EXPECT_EQ(norva::input::findGameActionByType(Offer, 6), nullptr);
    EXPECT_EQ(norva::input::findGameActionByType({}, 5), nullptr);
    // An empty slot in an offer is skipped, not read.
    EXPECT_EQ(norva::input::buildContextMenuGameActions(Offer, {0, 7}), TActions{Offer[2]});
}

} // namespace
} // namespace norva::test
