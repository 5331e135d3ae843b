// The real game client with a live session on the local world's server: the coin balance sent on
// world entry, the categories and offers the store's requests bring, an offer's description, and
// the world's pictures from a loopback image server at the address the world names.
#include "../client/gameclient/localworldsessiontest.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/player/playerdata.h"
#include "prey/preystorage.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "store/images/dynamicallyloadedimagemanager.h"
#include "store/storestorage.h"
#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldinspection.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldstore.h"
#include "support/httpserver/httptestserver.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using norva::store::TStoreOpenParameters;
using norva::test::TLocalWorldStore;

class StoreInTheLocalWorld : public norva::test::TLocalWorldSessionTest
{
protected:
    void prepareWorld() override
    {
        const auto Images = TLocalWorldStore::images(32);
        for (auto It = Images.begin(); It != Images.end(); ++It)
        {
            norva::test::THttpResponse Picture;
            Picture.body = It.value();
            Picture.contentType = "image/png";
            m_ImageServer.setRoute(QStringLiteral("/store/32/") + It.key(), Picture);
        }
        localWorld.world.storeImagesUrl = m_ImageServer.url(QStringLiteral("/store/")).toString();
    }

    QStringList storeLines() const
    {
        QStringList Lines;
        for (const QString& Line : m_WorldLines)
        {
            if (Line.startsWith(QLatin1String("store: ")))
            {
                Lines << Line;
            }
        }
        return Lines;
    }

    void followWorldOutput()
    {
        QObject::connect(localWorld.server.get(), &norva::test::TLocalWorldServer::logLine,
                         [this](const QString& Line) { m_WorldLines << Line; });
    }

    norva::test::THttpTestServer m_ImageServer;
    QStringList m_WorldLines;
};

TEST_F(StoreInTheLocalWorld, TheWorldsStoreFillsTheSessionsStorage)
{
    followWorldOutput();
    const auto pStorage = session->findPart<norva::store::TStoreStorage>();
    const auto pHandler = session->findPart<norva::store::TStoreProtocolMessageHandler>();
    ASSERT_TRUE(pStorage && pHandler);
    ASSERT_TRUE(waitFor([&] { return pStorage->getBalance().Valid; }));
    EXPECT_EQ(pStorage->getBalance().Total, qint64(TLocalWorldStore::TotalCoins));
    EXPECT_EQ(pStorage->getBalance().Confirmed, qint64(TLocalWorldStore::ConfirmedCoins));

    QSignalSpy Open(pHandler.get(), &norva::store::TStoreProtocolMessageHandler::requestOpenStoreDialog);
    pHandler->requestStoreOffers(TStoreOpenParameters());
    ASSERT_TRUE(waitFor([&] { return Open.count() == 1; }));
    EXPECT_TRUE(pStorage->areCategoriesLoaded());
    ASSERT_NE(pStorage->findCategory("Potions"), nullptr);
    EXPECT_EQ(pStorage->findCategory("Potions")->parentName, QString("Consumables"));
    ASSERT_EQ(pStorage->getFeaturedOffers().size(), 1u);
    EXPECT_EQ(pStorage->getFeaturedOffers()[0].openParameters.text, QString("Potions"));

    // The banner's category, sorted by the stored order (popularity, then names by their numbers).
    pHandler->requestStoreOffers(pStorage->getFeaturedOffers()[0].openParameters);
    ASSERT_TRUE(waitFor([&] { return Open.count() == 2; }));
    QStringList Names;
    for (const auto& Offer : pStorage->getFilteredOffers())
    {
        Names << Offer.name;
    }
    EXPECT_EQ(Names, QStringList({"Mana Potion 5", "Health Potion 2", "Health Potion 10"}));
    EXPECT_EQ(pStorage->getFilterTags(), (std::vector<QString>{"Health", "Mana"}));
    const auto* pMana = pStorage->findOfferByOfferId(3005);
    ASSERT_NE(pMana, nullptr);
    EXPECT_EQ(pMana->quantities[0].basePrice, 40);
    EXPECT_GT(pMana->quantities[0].saleEndTime, 0);

    QSignalSpy Description(pHandler.get(), &norva::store::TStoreProtocolMessageHandler::storeOfferDescriptionReceived);
    pHandler->requestOfferDescription(2002);
    // The open dialog asks for the description of the offer it selects as well.
    const auto describedAs = [&](int OfferId)
    {
        for (const QList<QVariant>& Arguments : Description)
        {
            if (Arguments.at(0).toInt() == OfferId)
            {
                return Arguments.at(1).toString();
            }
        }
        return QString();
    };
    ASSERT_TRUE(waitFor([&] { return !describedAs(2002).isEmpty(); }));
    EXPECT_EQ(describedAs(2002), QString("Two potions that heal."));

    // The world's outfit of both genders comes as the two outfits the world offers (the male one
    // first in its list) in the colours it shows them in, the female one shown first.
    pHandler->requestStoreOffers(TStoreOpenParameters(2, "Outfits", ""));
    ASSERT_TRUE(waitFor([&] { return Open.count() == 3; }));
    const auto* pOutfit = pStorage->findOfferByOfferId(4002);
    ASSERT_NE(pOutfit, nullptr);
    const auto& Look = pOutfit->visualisation;
    EXPECT_EQ(QStringLiteral("type %1 male %2 female %3 showing %4 colours %5 %6 %7 %8 addons %9 %10")
                  .arg(Look.type)
                  .arg(Look.maleAppearanceTypeId)
                  .arg(Look.femaleAppearanceTypeId)
                  .arg(Look.genderToShow)
                  .arg(Look.headColor)
                  .arg(Look.torsoColor)
                  .arg(Look.legsColor)
                  .arg(Look.detailColor)
                  .arg(Look.addon1)
                  .arg(Look.addon2)
                  .toStdString(),
              QStringLiteral("type 4 male %1 female %2 showing 2 colours 78 69 58 76 addons 1 1")
                  .arg(norva::test::TLocalWorldInspection::offeredOutfits().at(0).first)
                  .arg(norva::test::TLocalWorldInspection::offeredOutfits().at(1).first)
                  .toStdString());

    // Each request in the world's output, then its answer.
    EXPECT_EQ(storeLines().mid(0, 4).join('\n').toStdString(),
              QStringList({"store: received categories request", "store: sent categories 6",
                           "store: received offers type 0 category '' filter '' offer 0 search '' sort 0 source 0",
                           "store: sent offers 'Home' [Mana Potion 5, Traveller's Cape]"})
                  .join('\n')
                  .toStdString());
    EXPECT_TRUE(storeLines().contains(
        "store: received offers type 2 category 'Potions' filter '' offer 0 search '' sort 0 source 2"));
}

// The outfits category offers the Townsfolk Outfit to try on the character itself and, apart from
// it, the same clothes for a hireling; with no hireling to dress, that one is not sold.
TEST_F(StoreInTheLocalWorld, TheOutfitsTryOnTheCharacterOrAHirelingAndTheHirelingsIsNotSold)
{
    using Handler = norva::store::TStoreProtocolMessageHandler;
    using norva::store::TStoreOffer;
    const auto pStorage = session->findPart<norva::store::TStoreStorage>();
    const auto pHandler = session->findPart<Handler>();
    ASSERT_TRUE(pStorage && pHandler);
    ASSERT_TRUE(waitFor([&] { return pStorage->getBalance().Valid; }));
    QSignalSpy Open(pHandler.get(), &Handler::requestOpenStoreDialog);
    pHandler->requestStoreOffers(TStoreOpenParameters(2, "Outfits", ""));
    ASSERT_TRUE(waitFor([&] { return Open.count() == 1; }));

    QStringList Offers;
    for (const auto& Offer : pStorage->getFilteredOffers())
    {
        const auto& Quantity = Offer.quantities.at(0);
        Offers << QStringLiteral("%1 %2 try on %3 %4")
                      .arg(Quantity.offerId)
                      .arg(Offer.name)
                      .arg(Offer.tryOnType)
                      .arg(Quantity.disabledReasons.empty() ? QStringLiteral("for sale")
                                                            : Quantity.disabledReasons.front());
    }
    EXPECT_EQ(
        Offers.join('\n').toStdString(),
        QStringList({"4002 Townsfolk Outfit try on " + QString::number(TStoreOffer::TryOnPlayerOutfit) + " for sale",
                     "4001 Traveller's Cape try on " + QString::number(TStoreOffer::TryOnNone) +
                         " You already own this outfit.",
                     "4003 Hireling Townsfolk Outfit try on " + QString::number(TStoreOffer::TryOnHirelingOutfit) +
                         " You have no hireling to dress."})
            .join('\n')
            .toStdString());
    // The hireling's clothes show the male form first, and say whom they dress.
    const auto* pHireling = pStorage->findOfferByOfferId(4003);
    ASSERT_NE(pHireling, nullptr);
    EXPECT_EQ(pHireling->visualisation.genderToShow, norva::store::TStoreVisualisation::GenderMale);
    QSignalSpy Description(pHandler.get(), &Handler::storeOfferDescriptionReceived);
    pHandler->requestOfferDescription(4003);
    QString Described;
    ASSERT_TRUE(waitFor(
        [&]
        {
            for (const QList<QVariant>& Arguments : Description)
            {
                if (Arguments.at(0).toInt() == 4003)
                {
                    Described = Arguments.at(1).toString();
                }
            }
            return !Described.isEmpty();
        }));
    EXPECT_TRUE(Described.startsWith("Clothes for a hireling, not for your character")) << Described.toStdString();

    // Asked to sell it anyway, the world refuses and keeps the coins.
    QSignalSpy Bought(pHandler.get(), &Handler::requestPurchaseSuccessNotification);
    QSignalSpy Refused(pHandler.get(), &Handler::requestPurchaseErrorNotification);
    pHandler->buyOffer(4003);
    ASSERT_TRUE(waitFor([&] { return Refused.count() == 1; }));
    EXPECT_EQ(Refused.at(0).at(0).toString(), QString("This offer cannot be bought."));
    EXPECT_EQ(Bought.count(), 0);
    EXPECT_EQ(pStorage->getBalance().Total, qint64(TLocalWorldStore::TotalCoins));
}

// A sale ends at one time for the world's run: the store opened again in a later second shows
// the same end.
TEST_F(StoreInTheLocalWorld, ASaleEndsAtTheSameTimeAtEveryOpening)
{
    const auto pStorage = session->findPart<norva::store::TStoreStorage>();
    const auto pHandler = session->findPart<norva::store::TStoreProtocolMessageHandler>();
    ASSERT_TRUE(pStorage && pHandler);
    QSignalSpy Open(pHandler.get(), &norva::store::TStoreProtocolMessageHandler::requestOpenStoreDialog);
    const auto saleEnd = [&]
    {
        const int Opened = Open.count();
        pHandler->requestStoreOffers(TStoreOpenParameters(2, "Potions", ""));
        EXPECT_TRUE(waitFor([&] { return Open.count() == Opened + 1; }));
        const auto* pMana = pStorage->findOfferByOfferId(3005);
        return pMana != nullptr ? pMana->quantities[0].saleEndTime : 0;
    };
    const auto now = [] { return QDateTime::currentSecsSinceEpoch(); };
    const auto First = saleEnd();
    ASSERT_GT(First, now());
    const auto FirstOpened = now();
    ASSERT_TRUE(waitFor([&] { return now() > FirstOpened; }));
    EXPECT_EQ(saleEnd(), First);
}

TEST_F(StoreInTheLocalWorld, PurchasesAndTransfersChangeTheBalanceAndTheHistory)
{
    using Handler = norva::store::TStoreProtocolMessageHandler;
    const auto pStorage = session->findPart<norva::store::TStoreStorage>();
    const auto pHandler = session->findPart<Handler>();
    ASSERT_TRUE(pStorage && pHandler);
    ASSERT_TRUE(waitFor([&] { return pStorage->getBalance().Valid; }));
    QSignalSpy Bought(pHandler.get(), &Handler::requestPurchaseSuccessNotification);
    QSignalSpy Refused(pHandler.get(), &Handler::requestPurchaseErrorNotification);
    QSignalSpy Transferred(pHandler.get(), &Handler::requestTransferSuccessNotification);
    QSignalSpy History(pStorage.get(), &norva::store::TStoreStorage::transactionHistoryChanged);

    pHandler->buyOffer(2002);
    ASSERT_TRUE(waitFor([&] { return pStorage->getBalance().Total == qint64(TLocalWorldStore::TotalCoins) - 15; }));
    ASSERT_EQ(Bought.count(), 1);
    EXPECT_EQ(Bought.at(0).at(0).toString(), QString("You have bought Health Potion 2."));

    pHandler->buyOffer(4001);
    ASSERT_TRUE(waitFor([&] { return Refused.count() == 1; })) << "an offer that cannot be bought";

    pHandler->transferCurrency("Local Sorcerer", 100);
    ASSERT_TRUE(waitFor([&] { return Transferred.count() == 1; }));
    ASSERT_TRUE(
        waitFor([&] { return pStorage->getBalance().Confirmed == qint64(TLocalWorldStore::ConfirmedCoins) - 115; }));

    pHandler->openTransactionHistory(26);
    ASSERT_TRUE(waitFor([&] { return pStorage->getTransactionHistory().entries.size() == 2u; }));
    const auto& Entries = pStorage->getTransactionHistory().entries;
    EXPECT_EQ(Entries[0].amount, -100) << "newest first";
    EXPECT_EQ(Entries[0].description, QString("Gift to Local Sorcerer"));
    EXPECT_EQ(Entries[1].amount, -15);
    EXPECT_EQ(pStorage->getTransactionHistory().numberOfPages, 1u);
}

// A purchase delivers what the offer names into the store inbox (inventory slot 11): a bundle's
// parts, an offer's quantity of potions. The store inbox weighs nothing on the character; an object
// taken out of it into the backpack weighs its weight, and the free capacity the world tells
// follows the carried weight both ways.
TEST_F(StoreInTheLocalWorld, PurchasesArriveInTheStoreInboxAndTheFreeCapacityFollowsTheCarriedWeight)
{
    using Handler = norva::store::TStoreProtocolMessageHandler;
    namespace ids = norva::test::assetgen::ids;
    namespace pb = norva::protobuf::protocol;
    constexpr std::int32_t StoreInboxSlot = 11;
    constexpr std::uint8_t InboxWindow = 7;
    const auto pStorage = session->findPart<norva::store::TStoreStorage>();
    const auto pHandler = session->findPart<Handler>();
    const auto pQueue = session->findPart<norva::protocol::TProtocolMessageQueue>();
    const auto pContainers = session->getContainerStorage();
    const auto pPlayer = session->getPlayerData();
    ASSERT_TRUE(pStorage && pHandler && pQueue && pContainers && pPlayer);
    followWorldOutput();
    ASSERT_TRUE(waitFor([&] { return pStorage->getBalance().Valid && pPlayer->getFreeCapacity() != 0; }));
    const auto pInbox = pContainers->getInventoryContainer()->getObject(StoreInboxSlot);
    ASSERT_NE(pInbox, nullptr) << "the character has a store inbox";
    EXPECT_EQ(pInbox->getAppearanceType().getId(), ids::StoreInbox);
    EXPECT_EQ(pInbox->getAppearanceType().getName(), QStringLiteral("store inbox"));
    const std::uint32_t FreeAtEntry = pPlayer->getFreeCapacity();

    pHandler->buyOffer(5005);
    pHandler->buyOffer(2002);
    ASSERT_TRUE(waitFor([&] { return pStorage->getBalance().Total == qint64(TLocalWorldStore::TotalCoins) - 135; }))
        << m_WorldLines.join('\n').toStdString();

    pb::GameclientMessageUseObject Open;
    Open.mutable_object_position()->mutable_inventory_position()->set_slot(
        static_cast<pb::INVENTORY_POSITION>(StoreInboxSlot));
    Open.mutable_object_identifier()->set_type_id(ids::StoreInbox);
    Open.set_container_id(InboxWindow);
    pQueue->sendUseObject(Open);
    ASSERT_TRUE(waitFor([&] { return pContainers->getContainer(InboxWindow) != nullptr; })) << "the store inbox opens";
    const auto typesInInbox = [&]
    {
        std::vector<std::uint32_t> Types;
        for (const auto& pObject : pContainers->getContainer(InboxWindow)->getObjects())
        {
            Types.push_back(pObject->getAppearanceType().getId());
        }
        return Types;
    };
    // The newest first: the two potions, then the kit's torch, backpack and sword.
    EXPECT_EQ(typesInInbox(),
              (std::vector<std::uint32_t>{ids::HealthPotion, ids::HealthPotion, ids::Torch, ids::Backpack, ids::Sword}));
    EXPECT_EQ(pContainers->getContainer(InboxWindow)->getObjects().front()->getAppearanceType().getName(),
              QStringLiteral("health potion"))
        << "the potion is named as its offer names it";
    EXPECT_EQ(pPlayer->getFreeCapacity(), FreeAtEntry) << "the store inbox weighs nothing";

    // The kit's sword, the inbox's last object, dropped onto the backpack on the character's back
    // goes into it.
    pb::GameclientMessageMoveObject Move;
    auto* pFrom = Move.mutable_source_position()->mutable_container_position();
    pFrom->set_container_id(InboxWindow);
    pFrom->set_slot_index(4);
    Move.mutable_object_identifier()->set_type_id(ids::Sword);
    Move.mutable_destination_position()->mutable_inventory_position()->set_slot(pb::INVENTORY_POSITION_BACK);
    Move.set_count(1);
    pQueue->sendMoveObject(Move);
    ASSERT_TRUE(waitFor([&] { return pPlayer->getFreeCapacity() != FreeAtEntry; }));
    EXPECT_EQ(pPlayer->getFreeCapacity(), FreeAtEntry - norva::test::localWorldObjectWeight(ids::Sword));
    const auto pBack = pContainers->getInventoryContainer()->getObject(pb::INVENTORY_POSITION_BACK);
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pBack->getAppearanceType().getId(), ids::Backpack) << "the backpack stays on the back";
    EXPECT_EQ(typesInInbox(),
              (std::vector<std::uint32_t>{ids::HealthPotion, ids::HealthPotion, ids::Torch, ids::Backpack}));

    // Only the store puts objects into the store inbox: a potion dropped back onto its slot stays.
    pFrom->set_slot_index(0);
    Move.mutable_object_identifier()->set_type_id(ids::HealthPotion);
    Move.mutable_destination_position()->mutable_inventory_position()->set_slot(
        static_cast<pb::INVENTORY_POSITION>(StoreInboxSlot));
    pQueue->sendMoveObject(Move);
    // The store's answer to a later request shows the move was read.
    pHandler->requestOfferDescription(5005);
    ASSERT_TRUE(waitFor([&] { return storeLines().contains(QStringLiteral("store: sent description 5005")); }));
    EXPECT_EQ(typesInInbox().size(), 4u);
    EXPECT_EQ(pPlayer->getFreeCapacity(), FreeAtEntry - norva::test::localWorldObjectWeight(ids::Sword));
    EXPECT_EQ(m_WorldLines.filter(QStringLiteral("sent free capacity")).size(), 1)
        << m_WorldLines.join('\n').toStdString();
}

TEST_F(StoreInTheLocalWorld, TheWildcardOfferLinkOpensItsOfferWhosePurchaseAddsThePreyWildcards)
{
    using Handler = norva::store::TStoreProtocolMessageHandler;
    const auto pStorage = session->findPart<norva::store::TStoreStorage>();
    const auto pHandler = session->findPart<Handler>();
    const auto pPrey = session->findPart<norva::prey::TPreyStorage>();
    ASSERT_TRUE(pStorage && pHandler && pPrey);
    ASSERT_TRUE(waitFor([&] { return pStorage->getBalance().Valid && pPrey->allSlotsReceived(); }));
    const int Wildcards = pPrey->getPreyWildcardAmount();

    // The prey dialog's "+" links the wildcards' offer, which the world shows in its category.
    QSignalSpy Offers(pStorage.get(), &norva::store::TStoreStorage::offersChanged);
    TStoreOpenParameters WildcardLink;
    WildcardLink.openType = TStoreOpenParameters::OpenOfferDeeplink;
    WildcardLink.offerDeeplink = 1;
    pHandler->requestStoreOffers(WildcardLink);
    ASSERT_TRUE(waitFor([&] { return Offers.count() == 1; }));
    EXPECT_EQ(Offers.at(0).at(0).value<norva::store::TOfferID>(), TLocalWorldStore::PreyWildcardsOfferId);
    const auto* pOffer = pStorage->findOfferByOfferId(TLocalWorldStore::PreyWildcardsOfferId);
    ASSERT_NE(pOffer, nullptr);
    EXPECT_EQ(pOffer->name, QString("5 Prey Wildcards"));

    pHandler->buyOffer(TLocalWorldStore::PreyWildcardsOfferId);
    ASSERT_TRUE(waitFor([&] { return pPrey->getPreyWildcardAmount() == Wildcards + 5; }));
    EXPECT_EQ(pStorage->getBalance().Total, qint64(TLocalWorldStore::TotalCoins) - pOffer->quantities[0].price);
}

// The blessings dialog's "Buy" links a blessing's offer (spark of renewal: offer link 5), which the
// world shows preselected in its blessings category, as the blessings' category link does; buying it
// grants the blessing, which the blessings and the dialog then show held, with its charge from the
// store; a second purchase of a held blessing is refused and costs nothing.
TEST_F(StoreInTheLocalWorld, ABlessingsOfferLinkOpensTheBlessingsWhosePurchaseGrantsTheBlessing)
{
    using Handler = norva::store::TStoreProtocolMessageHandler;
    constexpr int SparkOfRenewal = 8;
    followWorldOutput();
    const auto pStorage = session->findPart<norva::store::TStoreStorage>();
    const auto pHandler = session->findPart<Handler>();
    const auto pBlessings = session->findPart<norva::game::TBlessingsProtocolMessageHandler>();
    const auto pPlayer = session->getPlayerData();
    ASSERT_TRUE(pStorage && pHandler && pBlessings && pPlayer);
    ASSERT_TRUE(waitFor([&] { return pStorage->getBalance().Valid; }));
    ASSERT_EQ(pPlayer->getBlessings().count(SparkOfRenewal), 0u);

    QSignalSpy Offers(pStorage.get(), &norva::store::TStoreStorage::offersChanged);
    TStoreOpenParameters CategoryLink;
    CategoryLink.openType = TStoreOpenParameters::OpenCategoryDeeplink;
    CategoryLink.categoryDeeplink = 2;
    pHandler->requestStoreOffers(CategoryLink);
    ASSERT_TRUE(waitFor([&] { return Offers.count() == 1; }));
    QStringList Names;
    for (const auto& Offer : pStorage->getFilteredOffers())
    {
        Names << Offer.name;
    }
    Names.sort();
    EXPECT_EQ(Names, QStringList({"Calm of the Hermit", "Core of the Peak", "Ember of Dawn", "Embrace of Norva",
                                  "Soul Ward", "Spark of Renewal", "Turn of Fortune", "Vein of the Peak"}));

    // Every blessing's offer link opens its own offer.
    const struct
    {
        int deeplink;
        const char* name;
    } Links[] = {{4, "Calm of the Hermit"}, {5, "Spark of Renewal"}, {6, "Ember of Dawn"},
                 {7, "Soul Ward"},          {8, "Embrace of Norva"}, {9, "Core of the Peak"},
                 {10, "Vein of the Peak"},  {12, "Turn of Fortune"}};
    norva::store::TOfferID SparkOffer = 0;
    for (const auto& Link : Links)
    {
        SCOPED_TRACE(Link.name);
        TStoreOpenParameters OfferLink;
        OfferLink.openType = TStoreOpenParameters::OpenOfferDeeplink;
        OfferLink.offerDeeplink = Link.deeplink;
        const int Before = Offers.count();
        pHandler->requestStoreOffers(OfferLink);
        ASSERT_TRUE(waitFor([&] { return Offers.count() == Before + 1; }));
        const auto Preselected = Offers.last().at(0).value<norva::store::TOfferID>();
        const auto* pOffer = pStorage->findOfferByOfferId(Preselected);
        ASSERT_NE(pOffer, nullptr) << "the link preselects an offer";
        EXPECT_EQ(pOffer->name, QString(Link.name));
        if (Link.deeplink == 5)
        {
            SparkOffer = Preselected;
        }
    }
    EXPECT_TRUE(storeLines().filter(QStringLiteral("sent offers 'Home'")).isEmpty()) << storeLines().join('\n').toStdString();

    // The dialog's data as the handler hands it on (a signal spy would store it by a type number
    // outside the meta-type enumeration, which the sanitized build refuses).
    std::vector<norva::game::TBlessingDialogData> Dialog;
    QObject Receiver;
    QObject::connect(pBlessings.get(), &norva::game::TBlessingsProtocolMessageHandler::requestBlessingsDialog,
                     &Receiver, [&Dialog](const norva::game::TBlessingDialogData& Data) { Dialog.push_back(Data); });
    pHandler->buyOffer(SparkOffer);
    ASSERT_TRUE(waitFor([&] { return pPlayer->getBlessings().count(SparkOfRenewal) == 1; }))
        << storeLines().join('\n').toStdString();
    const qint64 AfterPurchase = pStorage->getBalance().Total;
    EXPECT_LT(AfterPurchase, qint64(TLocalWorldStore::TotalCoins));
    pBlessings->sendBlessingsDialogRequest();
    ASSERT_TRUE(waitFor([&] { return Dialog.size() == 1; }));
    const auto Data = Dialog.front();
    const auto Spark = std::find_if(Data.blessings.begin(), Data.blessings.end(),
                                    [](const auto& Blessing) { return Blessing.blessing == SparkOfRenewal; });
    ASSERT_NE(Spark, Data.blessings.end());
    EXPECT_EQ(Spark->charges, 1);
    EXPECT_EQ(Spark->chargesFromStore, 1);

    pHandler->buyOffer(SparkOffer);
    ASSERT_TRUE(waitFor([&] { return !storeLines().filter(QStringLiteral("the blessing is held")).isEmpty(); }));
    pHandler->requestOfferDescription(SparkOffer);
    ASSERT_TRUE(waitFor(
        [&] { return storeLines().contains(QStringLiteral("store: sent description %1").arg(SparkOffer)); }));
    EXPECT_EQ(pStorage->getBalance().Total, AfterPurchase);
}

TEST_F(StoreInTheLocalWorld, TheWorldsPicturesComeFromItsImageServer)
{
    const auto pManager = norva::store::TDynamicallyLoadedImageManager::create();
    pManager->setBaseUrl(QUrl(localWorld.world.storeImagesUrl));
    QSignalSpy Ready(pManager.get(), &norva::store::TDynamicallyLoadedImageManager::imageReady);
    norva::store::TImageRequest Request;
    Request.identifier = QStringLiteral("category_potions.png");
    Request.width = 32;
    Request.height = 32;
    pManager->requestImage(Request);
    ASSERT_TRUE(waitFor([&] { return Ready.count() == 1; }));
    EXPECT_EQ(Ready.at(0).at(1).value<QImage>().size(), QSize(32, 32));
    EXPECT_EQ(m_ImageServer.requestCount("/store/32/category_potions.png"), 1);
}

} // namespace
