// The blessings dialog on a real test session with its real QML: each server answer recreates the
// dialog with a new data object whose premium state follows the premium time, a held blessing
// shows its charges where one the character lacks offers the store, and the store buttons publish
// the store's premium category or a blessing's offer.
#include "dialogtestwindow.h"
#include "testgamesession.h"

#include "game/blessingsprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/qmlblessingdialogdata.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/blessings/blessingsdialogcontroller.h"
#include "input/actions/gameactionopenstore.h"
#include "shared/imageproviders.h"
#include "store/storeopenparameters.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::game::TQmlBlessingDialogData;
using norva::gamewindow::TBlessingsDialogController;
using norva::store::TStoreOpenParameters;
using norva::test::TDialogTestWindow;

class BlessingsDialog : public testing::Test
{
protected:
    BlessingsDialog()
    {
        ::shared::registerImageProviders(m_Window.engine());
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_Controller.connectToGameSession(m_pSession);
        m_Controller.setPremiumTimeStorage(m_pPremium);
    }

    ~BlessingsDialog() override
    {
        m_Controller.connectToGameSession(nullptr);
        TDialogTestWindow::settle();
        EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
    }

    // The server answers the blessings request.
    void answer(std::vector<int> Blessings)
    {
        norva::game::TBlessingDialogData Data;
        for (const int Blessing : Blessings)
        {
            Data.blessings.push_back({Blessing, 1, 0});
        }
        answer(Data);
    }

    void answer(const norva::game::TBlessingDialogData& Data)
    {
        emit m_pSession->getBlessingsProtocolMessageHandler()->requestBlessingsDialog(Data);
        TDialogTestWindow::settle();
    }

    TQmlBlessingDialogData* data() const
    {
        return qobject_cast<TQmlBlessingDialogData*>(m_Controller.getBlessingsData());
    }

    TStoreOpenParameters publishedStore(const QSignalSpy& Published) const
    {
        const auto pAction = std::dynamic_pointer_cast<norva::input::TGameActionOpenStore>(
            Published.last().at(0).value<std::shared_ptr<norva::input::IGameAction>>());
        return pAction ? pAction->getParameters() : TStoreOpenParameters(TStoreOpenParameters::SourceStore, -99);
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<norva::game::TPremiumTimeStorage>(m_Services.pClock);
    TDialogTestWindow m_Window;
    TBlessingsDialogController m_Controller{m_Window.engine(), m_Window.contentItem()};
};

TEST_F(BlessingsDialog, EachAnswerReplacesTheDialogAndItsDataObject)
{
    QSignalSpy Closed(&m_Controller, &TBlessingsDialogController::dialogClosed);
    answer({2, 4});
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    QPointer<QQuickItem> pFirstItem = m_Controller.getDialogItem();
    QPointer<TQmlBlessingDialogData> pFirstData = data();
    ASSERT_FALSE(pFirstData.isNull());
    EXPECT_EQ(pFirstData->getBlessingsWithCharges().size(), 2);

    answer({8});
    TDialogTestWindow::settle();
    EXPECT_TRUE(pFirstData.isNull());
    EXPECT_TRUE(pFirstItem.isNull());
    ASSERT_NE(data(), nullptr);
    EXPECT_EQ(data()->getBlessingsWithCharges().size(), 1);
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);

    m_Controller.requestClose();
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
    EXPECT_EQ(data(), nullptr);
    // The first answer, the second and the close each close once.
    EXPECT_EQ(Closed.count(), 3);
}

TEST_F(BlessingsDialog, AHeldBlessingShowsItsChargesAndOnlyAMissingOneOffersTheStore)
{
    norva::game::TBlessingDialogData Data;
    Data.blessings = {{2, 2, 1}, {4, 1, 0}, {8, 0, 0}};
    answer(Data);
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    const struct
    {
        int blessing;
        bool offersTheStore;
        QString charges;
        int icon;
    } Rows[] = {{2, false, qtTrId("blessings_dialog_charges_from_store").arg(2).arg(1), 8},
                {4, false, qtTrId("blessings_dialog_charges").arg(1), 3},
                {8, true, QString(), 5}};
    for (const auto& Row : Rows)
    {
        SCOPED_TRACE(Row.blessing);
        QQuickItem* pRow = norva::test::findItem(m_Controller.getDialogItem(), QStringLiteral("blessingRow%1").arg(Row.blessing));
        ASSERT_NE(pRow, nullptr);
        QQuickItem* pButton = norva::test::findItem(pRow, QStringLiteral("blessingStoreButton"));
        QQuickItem* pCharges = norva::test::findItem(pRow, QStringLiteral("blessingChargesText"));
        ASSERT_NE(pButton, nullptr);
        ASSERT_NE(pCharges, nullptr);
        EXPECT_EQ(pButton->isVisible(), Row.offersTheStore);
        EXPECT_EQ(pCharges->isVisible(), !Row.offersTheStore);
        if (!Row.offersTheStore)
        {
            EXPECT_EQ(pCharges->property("text").toString(), Row.charges);
        }
        // Each row shows the blessing's own icon.
        QQuickItem* pIcon = norva::test::findItem(pRow, QStringLiteral("blessingIcon"));
        ASSERT_NE(pIcon, nullptr);
        EXPECT_EQ(pIcon->property("source").toUrl().toString(),
                  QStringLiteral("image://blessings-icons/%1").arg(Row.icon));
        EXPECT_EQ(pIcon->property("status").toInt(), 1) << "the icon did not load";
    }
}

TEST_F(BlessingsDialog, TheHistoryTellsGainedFromLostBlessingsByColour)
{
    norva::game::TBlessingDialogData Data;
    Data.history = {{1000, norva::game::BLESSING_USAGE_BY_DEATH, QStringLiteral("lost at death")},
                    {2000, norva::game::BLESSING_USAGE_BY_SUBSEQUENT_BLESSING, QStringLiteral("replaced")},
                    {3000, norva::game::BLESSING_USAGE_GIVEN_BY_STORE, QStringLiteral("bought")}};
    answer(Data);
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);
    QList<QQuickItem*> Entries = norva::test::findItems(m_Controller.getDialogItem(), QStringLiteral("blessingHistoryEntry"));
    ASSERT_EQ(Entries.size(), 3);
    const char* Styles[] = {"Negative", "Negative", "Positive"};
    for (int Index = 0; Index < 3; ++Index)
    {
        EXPECT_EQ(Entries[Index]->property("styleType").toString(), QString::fromLatin1(Styles[Index])) << Index;
    }
    EXPECT_NE(Entries[0]->property("color"), Entries[2]->property("color"));
}

TEST_F(BlessingsDialog, PremiumStateFollowsThePremiumTimeWhileOpen)
{
    // Closed: nothing to change.
    m_pPremium->setPremiumTime(true, 0);
    EXPECT_EQ(data(), nullptr);

    answer({2});
    ASSERT_NE(data(), nullptr);
    EXPECT_TRUE(data()->isPremium());
    QSignalSpy Changed(data(), &TQmlBlessingDialogData::premiumStatusChanged);
    m_pPremium->setPremiumTime(true, 0);
    EXPECT_EQ(Changed.count(), 0);
    m_pPremium->setPremiumTime(false, 0);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_FALSE(data()->isPremium());

    // Without a storage the state is not premium.
    m_Controller.setPremiumTimeStorage(nullptr);
    answer({2});
    EXPECT_FALSE(data()->isPremium());
}

TEST_F(BlessingsDialog, StoreButtonsOpenThePremiumCategoryOrTheBlessingsOffer)
{
    QSignalSpy Published(&m_Controller, &TBlessingsDialogController::publishGameAction);
    answer({2, 16});
    // Bits without an offer publish nothing and keep the dialog.
    for (const int Id : {1, 3, 512, 0})
    {
        m_Controller.requestOpenStoreWithBlessingOffer(Id);
    }
    EXPECT_EQ(Published.count(), 0);
    ASSERT_NE(m_Controller.getDialogItem(), nullptr);

    const std::vector<std::pair<int, int>> Offers = {{2, 12}, {4, 4}, {16, 6}, {256, 10}};
    for (const auto& [Blessing, StoreValue] : Offers)
    {
        answer({Blessing});
        m_Controller.requestOpenStoreWithBlessingOffer(Blessing);
        EXPECT_EQ(m_Controller.getDialogItem(), nullptr) << Blessing;
        const TStoreOpenParameters Store = publishedStore(Published);
        EXPECT_EQ(Store.openType, TStoreOpenParameters::OpenOfferDeeplink) << Blessing;
        EXPECT_EQ(Store.offerDeeplink, StoreValue) << Blessing;
        EXPECT_EQ(Store.categoryDeeplink, -1) << Blessing;
        EXPECT_EQ(Store.offerId, 0) << Blessing;
    }

    answer({2});
    m_Controller.requestOpenStoreWithPremiumCategory();
    EXPECT_EQ(m_Controller.getDialogItem(), nullptr);
    const TStoreOpenParameters Premium = publishedStore(Published);
    EXPECT_EQ(Premium.openType, TStoreOpenParameters::OpenCategoryDeeplink);
    EXPECT_EQ(Premium.categoryDeeplink, 0);
    EXPECT_EQ(Premium.offerDeeplink, -1);
    EXPECT_EQ(Published.count(), 5);
}

} // namespace
