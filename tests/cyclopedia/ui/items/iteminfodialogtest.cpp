#include "support/englishtexts.h"
#include "support/manualtimerservice.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"

#include "appearances/ui/objectcategories.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "contracts/listmodels/appearancetypelistmodelsortfilterproxy.h"
#include "contracts/qmldata/inspectobjectqmldata.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/ui/items/iteminfodialogcontroller.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/clockservice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace iteminfodialogtest
{
namespace
{

using norva::contracts::TInspectObjectData;
using norva::cyclopedia::TItemInfoDialogController;
namespace cy = norva::cyclopedia;

// The clock of the manual timer service, so that the tab's request spacing follows the test.
class TManualClock : public ::shared::IClockService
{
public:
    explicit TManualClock(const norva::test::TManualTimerService& Timers)
        : m_Timers(Timers)
    {
    }
    int64_t elapsedNanoseconds() const override { return m_Timers.now() * 1000000; }
    QDateTime currentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(m_Timers.now()); }

private:
    const norva::test::TManualTimerService& m_Timers;
};

class ItemInfoDialogTest : public testing::Test
{
protected:
    ItemInfoDialogTest()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        QObject::connect(handler().get(), &norva::cyclopedia::TCyclopediaProtocolMessageHandler::sendInspectObject,
                         [this](const norva::protobuf::protocol::GameclientMessageInspectObject& Message) {
                             m_Inspected.push_back({m_pTimers->now(), int(Message.object_identifier().type_id())});
                         });
        m_Tab.setGameSession(m_pSession);
    }

    std::shared_ptr<norva::cyclopedia::TCyclopediaProtocolMessageHandler> handler() const
    {
        return m_pSession->findPart<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
    }

    struct TRequest
    {
        int64_t at;
        int type;
        bool operator==(const TRequest& Other) const { return at == Other.at && type == Other.type; }
    };

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<norva::test::TManualTimerService> m_pTimers = std::make_shared<norva::test::TManualTimerService>();
    TItemInfoDialogController m_Tab{m_Services.pClientOptions, m_Services.pAppearancesManager, m_pTimers,
                                    std::make_shared<TManualClock>(*m_pTimers)};
    std::vector<TRequest> m_Inspected;
};

TEST_F(ItemInfoDialogTest, InspectionRequestsWaitForTheSelectionToSettleAndKeepTheirDistance)
{
    m_Tab.showDialogTab();
    m_pTimers->advance(10000);
    // Two selections 50 ms apart: only the second is asked for, 100 ms after it was made.
    m_Tab.requestItemSelect(3031);
    m_pTimers->advance(50);
    m_Tab.requestItemSelect(3264);
    EXPECT_TRUE(m_Tab.hasItemSelected());
    m_pTimers->advance(99);
    EXPECT_TRUE(m_Inspected.empty());
    m_pTimers->advance(1);
    ASSERT_EQ(m_Inspected.size(), 1U);
    EXPECT_EQ(m_Inspected[0].at, 10150);
    EXPECT_EQ(m_Inspected[0].type, 3264);

    // 200 ms after that request a selection waits the remaining 300 ms.
    m_pTimers->advance(200);
    m_Tab.requestItemSelect(3031);
    m_pTimers->advance(1000);
    ASSERT_EQ(m_Inspected.size(), 2U);
    EXPECT_EQ(m_Inspected[1].at, 10650);
    EXPECT_EQ(m_Inspected[1].type, 3031);

    // Hiding the tab drops a pending request and the selection.
    m_Tab.requestItemSelect(3264);
    m_Tab.hideDialogTab();
    m_pTimers->advance(1000);
    EXPECT_EQ(m_Inspected.size(), 2U);
    EXPECT_FALSE(m_Tab.hasItemSelected());
}

TEST_F(ItemInfoDialogTest, TheInspectionShowsALoadingRowUntilTheReplyForItsWindowArrives)
{
    m_Tab.showDialogTab();
    m_Tab.requestItemSelect(3264);
    const auto* pLoading = qobject_cast<norva::contracts::TInspectObjectQMLData*>(m_Tab.getInspectData());
    ASSERT_NE(pLoading, nullptr);
    EXPECT_TRUE(pLoading->getObjectName().isEmpty());
    EXPECT_TRUE(pLoading->getClipboardReadyText().contains(qtTrId("iteminfo_loading_second_column")));
    // An object type the appearances do not know has no traders.
    EXPECT_TRUE(m_Tab.getNpcBuyData().isEmpty());
    EXPECT_TRUE(m_Tab.getNpcSellData().isEmpty());

    const auto pGameHandler = m_pSession->getGameProtocolMessageHandler();
    TInspectObjectData Sword(QStringLiteral("a sword"), TInspectObjectData::NoInventorySlot, nullptr, QString(),
                             {}, {{QStringLiteral("Attack"), QStringLiteral("14")}});
    emit pGameHandler->inspectObjectDataReceived({Sword}, norva::game::EInspectionListWindow(0));
    EXPECT_EQ(m_Tab.getInspectData(), pLoading);
    emit pGameHandler->inspectObjectDataReceived({Sword}, norva::game::EInspectionListWindow(1));
    const auto* pShown = qobject_cast<norva::contracts::TInspectObjectQMLData*>(m_Tab.getInspectData());
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->getObjectName(), QStringLiteral("a sword"));
    emit pGameHandler->inspectObjectDataReceived({}, norva::game::EInspectionListWindow(1));
    EXPECT_EQ(m_Tab.getInspectData(), nullptr);
}

TEST_F(ItemInfoDialogTest, ValuesFallBackWithoutASelectionOrASession)
{
    EXPECT_EQ(m_Tab.getMarketValueString(), QStringLiteral("0"));
    EXPECT_EQ(m_Tab.getLootValueString(), QStringLiteral("0"));
    EXPECT_EQ(m_Tab.getUserDefinedValueString(), QStringLiteral("0"));
    EXPECT_FALSE(m_Tab.isTracked());
    m_Tab.setGameSession(nullptr);
    m_Tab.requestItemSelect(3264);
    EXPECT_EQ(m_Tab.getMarketValueString(), QStringLiteral("0"));
    EXPECT_FALSE(m_Tab.canTrackAdditionalItems());
    EXPECT_FALSE(m_Tab.canBlackWhitelistAdditionalItems());
    EXPECT_EQ(m_Tab.getBlackWhiteListType(), 0);
    EXPECT_TRUE(m_Tab.getLootValueBackgroundUrlSource().isEmpty());
    m_pTimers->advance(1000);
    EXPECT_TRUE(m_Inspected.empty());
}

TEST_F(ItemInfoDialogTest, TheQuickLootListTakesFiveHundredEntries)
{
    const auto pList = m_pSession->getCharacterConfigurationManager()->getQuickLootBlackWhitelistStorage();
    ASSERT_NE(pList, nullptr);
    m_Tab.requestItemSelect(3264);
    for (quint16 Id = 1000; Id < 1499; ++Id)
    {
        pList->addObject(Id);
    }
    EXPECT_TRUE(m_Tab.canBlackWhitelistAdditionalItems());
    m_Tab.requestItemBlackWhitelisting(true);
    EXPECT_TRUE(m_Tab.isLootBlackWhitelisted());
    EXPECT_FALSE(m_Tab.canBlackWhitelistAdditionalItems());
    m_Tab.requestItemBlackWhitelisting(false);
    EXPECT_FALSE(m_Tab.isLootBlackWhitelisted());
    EXPECT_TRUE(m_Tab.canBlackWhitelistAdditionalItems());
}

TEST_F(ItemInfoDialogTest, NameSearchesEnableTheClassificationsAndPlainCategoriesDisableThem)
{
    m_Tab.showDialogTab();
    m_Tab.requestNameSelect(QStringLiteral("bread"), false, false, false, false);
    EXPECT_TRUE(m_Tab.isClassificationSelectionEnabled());
    EXPECT_EQ(m_Tab.getIndexOfSelectedClassification(), 0);
    m_Tab.requestCategorySelect(10, true, false, false, false);
    EXPECT_FALSE(m_Tab.isClassificationSelectionEnabled());
    EXPECT_EQ(m_Tab.getIndexOfSelectedClassification(), -1);
    EXPECT_EQ(m_Tab.getAvailableClassifications(), QStringList({QString()}));
}

TEST_F(ItemInfoDialogTest, ContextsComeBackThroughTheQmlRequests)
{
    m_Tab.showDialogTab();
    m_Tab.requestCategorySelect(17, true, false, true, false);
    const auto Captured = m_Tab.captureContext();
    EXPECT_TRUE(Captured == cy::TCyclopediaDialogContext(
                                cy::TItemInfoCyclopediaContext{17, QString(), true, false, true, false, 0}));

    QSignalSpy Filters(&m_Tab, &TItemInfoDialogController::filterOptionsUpdateRequest);
    QSignalSpy Category(&m_Tab, &TItemInfoDialogController::categoryListSelectionRequest);
    QSignalSpy Name(&m_Tab, &TItemInfoDialogController::setNameFilterRequest);
    m_Tab.restoreContext(Captured);
    ASSERT_EQ(Filters.count(), 1);
    EXPECT_EQ(Filters.at(0), QVariantList({true, false, true, false}));
    ASSERT_EQ(Category.count(), 1);
    const int Row = Category.at(0).at(0).toInt();
    ASSERT_GE(Row, 0);
    ASSERT_LT(Row, m_Tab.getCategories().size());
    EXPECT_EQ(qobject_cast<norva::appearances::TQmlObjectCategory*>(m_Tab.getCategories().at(Row))->getCategoryIdentifier(), 17);

    m_Tab.restoreContext(cy::TItemInfoCyclopediaContext{-1, QStringLiteral("Bread"), false, false, false, false, 0});
    ASSERT_EQ(Name.count(), 1);
    EXPECT_EQ(Name.at(0).at(0).toString(), QStringLiteral("Bread"));

    // A single object type comes back on its own.
    m_Tab.restoreContext(cy::TItemInfoCyclopediaContext{-1, QString(), false, false, false, false, 3264});
    EXPECT_EQ(m_Tab.getSelectedTypeID(), 3264);
    EXPECT_EQ(m_Tab.getAppearanceTypeProxy()->getDisplayTypeFilter(), 3264);

    EXPECT_THROW(m_Tab.restoreContext(cy::TMapInfoCyclopediaContext{}), std::invalid_argument);
}

} // namespace
} // namespace iteminfodialogtest
