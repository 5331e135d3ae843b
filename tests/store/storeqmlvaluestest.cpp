// The store's records as QML reads them: sale texts and flags, escaped server texts with the
// client's placeholders, history entries, category comparison, and the offer descriptions asked
// of the server once per offer.
#include "support/englishtexts.h"
#include "testgamesession.h"

#include "game/sessiondumpgamesessionmetainfo.h"
#include "shared/clockservice.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "store/qml/qmlstorecategory.h"
#include "store/qml/qmlstoreoffer.h"
#include "store/qml/qmlstoreofferquantityconfiguration.h"
#include "store/qml/qmlstorevisualisation.h"
#include "store/qml/qmltransactionhistoryentry.h"
#include "store/qml/storedescriptionmanager.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace norva::store;

constexpr qint64 StoreTestNow = 1700000000;

class TStoreTestClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return QDateTime::fromSecsSinceEpoch(StoreTestNow, Qt::UTC); }
};

TStoreOfferQuantityConfiguration saleQuantity(int32_t SaleEndTime)
{
    TStoreOfferQuantityConfiguration Quantity;
    Quantity.offerId = 41;
    Quantity.quantity = 5;
    Quantity.price = 750;
    Quantity.basePrice = 1000;
    Quantity.highlightState = HighlightSale;
    Quantity.saleEndTime = SaleEndTime;
    Quantity.canBeBought = true;
    return Quantity;
}

TEST(StoreQmlValues, SaleTextsFollowTheRemainingTime)
{
    norva::test::TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    const auto pClock = std::make_shared<TStoreTestClock>();
    struct TCase
    {
        qint64 secondsLeft;
        const char* shortText;
    };
    const std::vector<TCase> Cases = {
        {3 * 86400 + 7200, "-25% (3d)"}, {86400, "-25% (1d)"}, {2 * 3600 + 59, "-25% (2h)"},
        {59 * 60, "-25% (<1h)"},         {-10, "-25% ()"},
    };
    for (const auto& Case : Cases)
    {
        const TQmlStoreOfferQuantityConfiguration Quantity(saleQuantity(int32_t(StoreTestNow + Case.secondsLeft)),
                                                           pClock);
        EXPECT_TRUE(Quantity.isOnSale()) << "an ended sale still counts as one";
        EXPECT_EQ(Quantity.getSaleStringShort(), QString(Case.shortText)) << Case.secondsLeft;
    }
    EXPECT_EQ(TQmlStoreOfferQuantityConfiguration(saleQuantity(int32_t(StoreTestNow + 86400)), pClock)
                  .remainingSaleTime(false),
              QString("1 day left"));

    auto NotOnSale = saleQuantity(int32_t(StoreTestNow + 60));
    NotOnSale.price = 1000;
    EXPECT_FALSE(TQmlStoreOfferQuantityConfiguration(NotOnSale, pClock).isOnSale());
    EXPECT_TRUE(TQmlStoreOfferQuantityConfiguration(NotOnSale, pClock).getSaleStringShort().isEmpty());

    auto Disabled = saleQuantity(0);
    Disabled.canBeBought = false;
    Disabled.highlightState = 9;
    Disabled.disabledReasons = {"Level <b>too</b> low\nor not premium"};
    const TQmlStoreOfferQuantityConfiguration DisabledQml(Disabled, pClock);
    EXPECT_EQ(DisabledQml.getDisabledReasons(), QStringList{"Level &lt;b&gt;too&lt;/b&gt; low<br/>or not premium"});
    EXPECT_EQ(DisabledQml.getHighlightState(), TQmlStoreOfferQuantityConfiguration::STATE_NONE);
    EXPECT_FALSE(DisabledQml.isOnSale()) << "no sale without a sale end";
}

TEST(StoreQmlValues, HistoryEntriesShowTheirChange)
{
    norva::test::TEnglishTexts Texts;
    struct TCase
    {
        uint8_t historyType;
        int64_t amount;
        const char* changeText;
        TQmlTransactionHistoryEntry::EQmlTransactionType type;
    };
    const std::vector<TCase> Cases = {
        {0, 0, "+0", TQmlTransactionHistoryEntry::TRANSACTION_TYPE_POSITIVE},
        {0, 1500, "+1,500", TQmlTransactionHistoryEntry::TRANSACTION_TYPE_POSITIVE},
        {0, -250, "-250", TQmlTransactionHistoryEntry::TRANSACTION_TYPE_NEGATIVE},
        {1, -250, "Gift", TQmlTransactionHistoryEntry::TRANSACTION_TYPE_GIFT_OR_REFUND},
        {2, 10, "Refund", TQmlTransactionHistoryEntry::TRANSACTION_TYPE_GIFT_OR_REFUND},
    };
    for (const auto& Case : Cases)
    {
        TStoreTransactionHistoryEntry Entry;
        Entry.historyType = Case.historyType;
        Entry.amount = Case.amount;
        Entry.description = "<i>Cape</i>";
        const TQmlTransactionHistoryEntry Qml(Entry);
        EXPECT_EQ(Qml.getChangeText(), QString(Case.changeText));
        EXPECT_EQ(Qml.getTransactionType(), Case.type) << Case.changeText;
        EXPECT_EQ(Qml.getDescription(), QString("&lt;i&gt;Cape&lt;/i&gt;"));
    }

    TStoreTransactionHistory Empty;
    const TQmlStoreTransactionHistoryPage NoPages(Empty);
    EXPECT_FALSE(NoPages.canLoadNextPage());
    EXPECT_FALSE(NoPages.canLoadPreviousPage());
    TStoreTransactionHistory Middle;
    Middle.currentPage = 1;
    Middle.numberOfPages = 3;
    Middle.entries.resize(2);
    const TQmlStoreTransactionHistoryPage MiddlePage(Middle);
    EXPECT_TRUE(MiddlePage.canLoadNextPage());
    EXPECT_TRUE(MiddlePage.canLoadPreviousPage());
    EXPECT_EQ(MiddlePage.getTransactionEntries().size(), 2);
}

TEST(StoreQmlValues, CategoriesCompareDeeply)
{
    TStoreCategory Outfits;
    Outfits.name = "Outfits";
    Outfits.imageIdentifiers = {"outfits.png"};
    TStoreCategory Sets;
    Sets.name = "Sets";
    Outfits.subcategories = {Sets};
    const TQmlStoreCategory Same(Outfits);
    EXPECT_FALSE(TQmlStoreCategory(Outfits).isDifferentFrom(Same));
    EXPECT_EQ(Same.getSubcategoryList().size(), 1);

    auto Renamed = Outfits;
    Renamed.subcategories[0].name = "Bundles";
    EXPECT_TRUE(TQmlStoreCategory(Renamed).isDifferentFrom(Same)) << "a subcategory differs";
    auto MoreImages = Outfits;
    MoreImages.imageIdentifiers.push_back("second.png");
    EXPECT_TRUE(TQmlStoreCategory(MoreImages).isDifferentFrom(Same));
}

TEST(StoreQmlValues, VisualisationGender)
{
    TStoreVisualisation Visualisation;
    Visualisation.type = TStoreVisualisation::TypeBothGenderOutfits;
    Visualisation.maleAppearanceTypeId = 128;
    Visualisation.femaleAppearanceTypeId = 136;
    TQmlStoreVisualisation Qml(Visualisation);
    QSignalSpy Changed(&Qml, &TQmlStoreVisualisation::genderToShowChanged);
    EXPECT_EQ(Qml.getGenderToShow(), TQmlStoreVisualisation::MALE);
    EXPECT_EQ(Qml.getAppearanceTypeForGenderToShow(), 128);
    Qml.setGenderToShow(TQmlStoreVisualisation::FEMALE);
    Qml.setGenderToShow(TQmlStoreVisualisation::FEMALE);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Qml.property("appearanceTypeForGenderToShow").toInt(), 136);

    Visualisation.type = 7;
    EXPECT_EQ(TQmlStoreVisualisation(Visualisation).getVisualisationType(),
              TQmlStoreVisualisation::VISUALISATION_IMAGE_IDENTIFIER);
}

class StoreDescriptions : public ::testing::Test
{
protected:
    StoreDescriptions()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pHandler = m_pSession->findPart<TStoreProtocolMessageHandler>();
        QObject::connect(m_pHandler.get(), &TStoreProtocolMessageHandler::sendGetOfferDescription,
                         [this](const auto& Message) { m_Requested << int(Message.offer_id()); });
        m_pManager->setGameSession(m_pSession);
    }

    TStoreOffer offer() const
    {
        TStoreOffer Offer;
        Offer.name = "Red <Cape>";
        Offer.quantities = {saleQuantity(int32_t(StoreTestNow + 2 * 86400))};
        return Offer;
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler;
    std::shared_ptr<TStoreDescriptionManager> m_pManager = std::make_shared<TStoreDescriptionManager>();
    QList<int> m_Requested;
};

TEST_F(StoreDescriptions, OneRequestPerOfferUntilTheDescriptionArrives)
{
    const TQmlStoreOffer Offer(offer(), m_pManager, std::make_shared<TStoreTestClock>());
    QSignalSpy Changed(&Offer, &TQmlStoreOffer::descriptionChanged);
    EXPECT_TRUE(Offer.getDescription().endsWith("Loading the description..."));
    Offer.getDescription();
    EXPECT_EQ(m_Requested, QList<int>{41}) << "one request in flight per offer";

    emit m_pHandler->storeOfferDescriptionReceived(41, "Warm <b>and</b> red.\n{coins|250} and {unknown|x}.");
    EXPECT_EQ(Changed.count(), 1);
    const QString Description = Offer.getDescription();
    EXPECT_TRUE(Description.contains("Warm &lt;b&gt;and&lt;/b&gt; red.<br/><b>250 Coins</b> and {unknown|x}."))
        << Description.toStdString();
    EXPECT_TRUE(Description.contains("750 Coins instead of 1,000 Coins (25% off) for 5 x Red &lt;Cape&gt;"))
        << Description.toStdString();
    EXPECT_EQ(m_Requested.size(), 1) << "a stored description asks nothing";

    // Another description for the same offer replaces the first and signals again.
    emit m_pHandler->storeOfferDescriptionReceived(41, "Second");
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_TRUE(Offer.getDescription().endsWith("Second"));
}

TEST_F(StoreDescriptions, ClosingTheStoreForgetsThemASessionChangeDoesNot)
{
    emit m_pHandler->storeOfferDescriptionReceived(41, "Kept");
    m_pManager->setGameSession(nullptr);
    ASSERT_TRUE(m_pManager->findDescription(41).has_value());
    m_pManager->requestDescription(7);
    EXPECT_TRUE(m_Requested.isEmpty()) << "no session, no request";

    m_pManager->setGameSession(m_pSession);
    m_pManager->requestDescription(7);
    m_pManager->clearDescriptions();
    EXPECT_FALSE(m_pManager->findDescription(41).has_value());
    m_pManager->requestDescription(7);
    EXPECT_EQ(m_Requested, (QList<int>{7, 7})) << "a closed store asks again";
}

} // namespace
