#include "providerstestsupport.h"

#include "container/container.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/gameactions/containergameactionprovider.h"
#include "container/inventorycontainer.h"
#include "container/stashstorage.h"
#include "input/actions/gameactionlook.h"
#include "input/actions/gameactionmarketbrowse.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactionstashdialogs.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace norva::test
{
namespace
{

using norva::container::TContainer;

constexpr std::uint16_t StoredTypeId = 300;
constexpr std::uint16_t PlainTypeId = 301;

void usableTakeRotatable(pb::AppearanceFlags& F)
{
    F.set_take(true);
    F.set_usable(true);
    F.set_rotate(true);
}

// The session's container side: the storages, and an appearances manager that knows a stored
// type with a cyclopedia entry and market data, and a plain one.
struct ContainerSession : ProviderSession
{
    ContainerSession()
    {
        pb::Appearances Message;
        pb::AppearanceFlags& Stored = *addAppearance(Message.mutable_object(), StoredTypeId, {1}).mutable_flags();
        Stored.set_take(true);
        Stored.set_cumulative(true);
        Stored.mutable_cyclopediaitem()->set_cyclopedia_type(StoredTypeId);
        Stored.mutable_market()->set_trade_as_object_id(StoredTypeId);
        Stored.mutable_market()->set_category(norva::protobuf::shared::ITEM_CATEGORY_OTHERS);
        addAppearance(Message.mutable_object(), PlainTypeId, {2}).mutable_flags()->set_unmove(true);
        // The outfit effect every set of appearances carries.
        addAppearance(Message.mutable_effect(), 13, {3});
        appearances = makeAppearancesManager(Message);
        provider = std::make_shared<norva::container::TContainerGameActionProvider>(
            containers, stash, depotSearch, lootList, objectProvider, appearances);
    }

    std::shared_ptr<TContainer> open(norva::container::TContainerID Id, const ProviderObjects::TInstance& pObject,
                                     bool HasParent, const QString& Name = QStringLiteral("bag"),
                                     const ProviderObjects::TInstance& pContainerObject = nullptr)
    {
        TContainer::TDescription Description;
        Description.containerId = Id;
        Description.containerObject = pContainerObject;
        Description.name = Name;
        Description.numberOfSlots = 8;
        Description.hasParentContainer = HasParent;
        Description.totalNumberOfObjects = 1;
        Description.objects = {pObject};
        auto pContainer = std::make_shared<TContainer>(Description);
        containers->addContainer(pContainer);
        return pContainer;
    }

    std::shared_ptr<norva::container::TContainerStorage> containers =
        std::make_shared<norva::container::TContainerStorage>();
    std::shared_ptr<norva::container::TStashStorage> stash = std::make_shared<norva::container::TStashStorage>();
    std::shared_ptr<norva::container::TDepotSearchDetailListStorage> depotSearch =
        std::make_shared<norva::container::TDepotSearchDetailListStorage>();
    std::shared_ptr<norva::appearances::TAppearancesManager> appearances;
    std::shared_ptr<norva::container::TContainerGameActionProvider> provider;
    ProviderObjects objects;
};

struct SlotCase
{
    const char* Name;
    std::function<TActions(ContainerSession&)> Run;
    std::vector<int> Expected;
};

void corpse(pb::AppearanceFlags& F)
{
    F.set_container(true);
    F.set_corpse(true);
}

TEST(ContainerGameActionProvider, ListsTheActionsOfSlotsAndResultsInTheirListsOrder)
{
    const std::vector<SlotCase> Cases = {
        {"a usable item in the inventory: no rotation, no lens help",
         [](ContainerSession& S) {
             S.containers->getInventoryContainer()->setObject(5, S.objects.object(usableTakeRotatable));
             return S.provider->getGameActionsForInventorySlot(5);
         },
         {2, 9, 11, 3, 39, 142, 76, 196, 257}},
        {"an empty inventory slot", [](ContainerSession& S) { return S.provider->getGameActionsForInventorySlot(5); },
         {}},
        {"the same item in a container with a parent",
         [](ContainerSession& S) {
             S.open(3, S.objects.object(usableTakeRotatable), true);
             return S.provider->getGameActionsForContainerSlot(3, 0);
         },
         {29, 2, 9, 11, 3, 22, 39, 142, 76, 196, 257}},
        {"an unmovable item in a container with a parent",
         [](ContainerSession& S) {
             S.open(3, S.objects.object([](pb::AppearanceFlags& F) { F.set_unmove(true); }), true);
             return S.provider->getGameActionsForContainerSlot(3, 0);
         },
         {2, 9, 3, 39, 76, 196}},
        {"an unknown container", [](ContainerSession& S) { return S.provider->getGameActionsForContainerSlot(4, 0); },
         {}},
        {"a slot beyond the stored objects",
         [](ContainerSession& S) {
             S.open(3, S.objects.object(usableTakeRotatable), false);
             return S.provider->getGameActionsForContainerSlot(3, 1);
         },
         {}},
        {"an item in a corpse window, not premium",
         [](ContainerSession& S) {
             S.open(3, S.objects.object(usableTakeRotatable), false, QStringLiteral("dead rat"), S.objects.object(corpse));
             return S.provider->getGameActionsForContainerSlot(3, 0);
         },
         {2, 9, 11, 3, 22, 39, 142, 76, 196, 257}},
        {"an item in a corpse window, premium",
         [](ContainerSession& S) {
             S.setPremium(true);
             S.open(3, S.objects.object(usableTakeRotatable), false, QStringLiteral("dead rat"), S.objects.object(corpse));
             return S.provider->getGameActionsForContainerSlot(3, 0);
         },
         {2, 9, 11, 3, 22, 12, 39, 142, 76, 196, 257}},
        {"a corpse in the browse-field window",
         [](ContainerSession& S) {
             S.open(3, S.objects.object(corpse), false, QStringLiteral("bROWSE fIELD"));
             return S.provider->getGameActionsForContainerSlot(3, 0);
         },
         {2, 9, 26, 27, 12, 39, 76, 196, 251}},
        {"a depot item",
         [](ContainerSession& S) {
             S.depotSearch->setDetailList(StoredTypeId, std::nullopt, {S.objects.object(usableTakeRotatable)}, 1, {}, 0,
                                          {});
             return S.provider->getGameActionsForDepotSearchItem(0, 0);
         },
         {9, 11, 3, 22, 39, 142, 76, 196, 257, 28, 2}},
        {"an inbox item",
         [](ContainerSession& S) {
             S.depotSearch->setDetailList(StoredTypeId, std::nullopt, {}, 0, {S.objects.object(usableTakeRotatable)}, 1,
                                          {});
             return S.provider->getGameActionsForDepotSearchItem(1, 0);
         },
         {9, 11, 3, 22, 39, 142, 76, 196, 257, 28, 2}},
        {"an inbox index beyond the list",
         [](ContainerSession& S) {
             S.depotSearch->setDetailList(StoredTypeId, std::nullopt, {}, 0, {S.objects.object()}, 1, {});
             return S.provider->getGameActionsForDepotSearchItem(1, 1);
         },
         {}},
        {"an unknown depot-search kind",
         [](ContainerSession& S) {
             S.depotSearch->setDetailList(StoredTypeId, std::nullopt, {S.objects.object()}, 1, {}, 0, {});
             return S.provider->getGameActionsForDepotSearchItem(2, 0);
         },
         {}},
    };
    for (const SlotCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ContainerSession Session;
        EXPECT_EQ(typesOf(Case.Run(Session)), Case.Expected);
    }
}

TEST(ContainerGameActionProvider, ContainerSlotsCountWithinThePageAndMarkCorpseAndBrowseField)
{
    ContainerSession Session;
    TContainer::TDescription Description;
    Description.containerId = 6;
    Description.numberOfSlots = 4;
    Description.name = QStringLiteral("Browse Field");
    Description.containerObject = Session.objects.object(corpse);
    Description.objects = {Session.objects.object(take), Session.objects.object(take)};
    Session.containers->addContainer(std::make_shared<TContainer>(Description));

    const TActions Actions = Session.provider->getGameActionsForContainerSlot(6, 1);
    const auto pLook = firstOf<norva::input::TGameActionLook>(Actions);
    ASSERT_NE(pLook, nullptr);
    const auto pSlot =
        std::dynamic_pointer_cast<norva::input::TLocationContainerWithSlotGameActionContext>(pLook->getLocation());
    ASSERT_NE(pSlot, nullptr);
    EXPECT_EQ(pSlot->getContainerID(), 6);
    EXPECT_EQ(pSlot->getSlot(), 1);
    EXPECT_TRUE(pSlot->isNonPlayerCorpse());
    EXPECT_TRUE(pSlot->isBrowseField());
}

struct StoredCase
{
    const char* Name;
    std::function<TActions(ContainerSession&)> Run;
    std::vector<int> Expected;
};

TEST(ContainerGameActionProvider, ListsTheActionsOfStashEntriesAndObjectTypes)
{
    const std::vector<StoredCase> Cases = {
        {"a stash entry with a stored count",
         [](ContainerSession& S) {
             S.containers->setMarketAvailable(true);
             S.stash->setObjectCounts({{{StoredTypeId, 0}, 12}});
             return S.provider->getGameActionsForStashEntry(StoredTypeId, 5);
         },
         {2, 244, 271, 257, 273}},
        {"a stash entry with a count of 0, market closed",
         [](ContainerSession& S) {
             S.stash->setObjectCounts({{{StoredTypeId, 0}, 0}});
             return S.provider->getGameActionsForStashEntry(StoredTypeId, 5);
         },
         {2, 244, 257}},
        {"a stash entry counted only by the depot search",
         [](ContainerSession& S) {
             S.depotSearch->setDetailList(StoredTypeId, std::nullopt, {}, 0, {}, 0, {{{StoredTypeId, 0}, 7}});
             return S.provider->getGameActionsForStashEntry(StoredTypeId, 5);
         },
         {2, 244, 271, 257}},
        {"an unmovable type without anything stored",
         [](ContainerSession& S) {
             S.containers->setMarketAvailable(true);
             return S.provider->getGameActionsForStashEntry(PlainTypeId, 1);
         },
         {2}},
        {"an object type on a listed type, market open",
         [](ContainerSession& S) {
             S.containers->setMarketAvailable(true);
             S.lootList->addObject(StoredTypeId);
             return S.provider->getGameActionsForObjectType({StoredTypeId, true, 2});
         },
         {2, 244, 258, 273}},
        {"an object type, market closed",
         [](ContainerSession& S) { return S.provider->getGameActionsForObjectType({StoredTypeId, false, 0}); },
         {2, 244, 257}},
    };
    for (const StoredCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ContainerSession Session;
        EXPECT_EQ(typesOf(Case.Run(Session)), Case.Expected);
    }
}

TEST(ContainerGameActionProvider, TheRetrieveAndMarketActionsCarryTheCountAmountAndKey)
{
    ContainerSession Session;
    Session.containers->setMarketAvailable(true);
    Session.stash->setObjectCounts({{{StoredTypeId, 0}, 12}});
    const TActions Entry = Session.provider->getGameActionsForStashEntry(StoredTypeId, 5);
    const auto pDialog = firstOf<norva::input::TGameActionStashOpenRetrieveDialog>(Entry);
    ASSERT_NE(pDialog, nullptr);
    const auto pRetrieve = pDialog->getRetrieveAction();
    ASSERT_NE(pRetrieve, nullptr);
    EXPECT_EQ(pRetrieve->getType(), 270);
    EXPECT_EQ(pRetrieve->getObjectTypeID(), StoredTypeId);
    EXPECT_EQ(pRetrieve->getCount(), 12u);
    EXPECT_EQ(pRetrieve->getSource(), 5);
    EXPECT_EQ(firstOfType(Entry, 270), nullptr);

    const auto pBrowse =
        firstOf<norva::input::TGameActionMarketBrowse>(Session.provider->getGameActionsForObjectType({StoredTypeId, true, 2}));
    ASSERT_NE(pBrowse, nullptr);
    EXPECT_EQ(pBrowse->getObjectTypeID(), StoredTypeId);
    EXPECT_EQ(pBrowse->getTier(), std::optional<std::uint8_t>(2));
}

TEST(ContainerGameActionProvider, AnUnknownTypeIdThrowsFromTheAppearances)
{
    ContainerSession Session;
    EXPECT_THROW(Session.provider->getGameActionsForStashEntry(999, 1), std::invalid_argument);
    EXPECT_THROW(Session.provider->getGameActionsForObjectType({999, false, 0}), std::invalid_argument);
}

} // namespace
} // namespace norva::test
