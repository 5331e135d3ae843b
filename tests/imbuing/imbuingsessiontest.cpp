// Imbuing in a real test game session: the server's dialog data, message boxes, close and death
// reach the handler through the session's message queue; the storage answers the dialog's
// questions; the handler turns the player's requests into client messages.
#include "imbuingtestmessages.h"
#include "testgamesession.h"

#include "game/sessiondumpgamesessionmetainfo.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclient_improvement.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace imbuingsessiontest
{
namespace
{

namespace pb = norva::protobuf::protocol;
using norva::imbuing::TImbuingProtocolMessageHandler;
using norva::imbuing::TImbuingStorage;
using norva::protocol::TProtocolMessageQueue;
using norva::test::imbuing::namedImbuement;
using norva::test::imbuing::refreshMessage;
using norva::test::imbuing::TTestImbuement;
using norva::test::imbuing::TTestSlot;

constexpr std::uint32_t Sword = 3280;

class ImbuingSessionTest : public ::testing::Test
{
protected:
    ImbuingSessionTest()
    {
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pQueue = m_pSession->getParts().find<TProtocolMessageQueue>();
        m_pHandler = m_pSession->getParts().find<TImbuingProtocolMessageHandler>();
        m_pStorage = m_pSession->getParts().find<TImbuingStorage>();
        using Handler = TImbuingProtocolMessageHandler;
        if (m_pHandler)
        {
            QObject::connect(m_pHandler.get(), &Handler::requestShowOrRefreshImbuingDialog,
                             [this] { m_Events << QStringLiteral("show"); });
            QObject::connect(m_pHandler.get(), &Handler::requestCloseImbuingDialog,
                             [this] { m_Events << QStringLiteral("close"); });
            QObject::connect(m_pHandler.get(), &Handler::requestShowResultDialog,
                             [this](const QString& Text) { m_Events << QStringLiteral("result ") + Text; });
        }
        if (m_pStorage)
        {
            QObject::connect(m_pStorage.get(), &TImbuingStorage::imbuingDataChanged,
                             [this] { m_Events << QStringLiteral("data"); });
        }
    }

    void receiveRefresh(const pb::GameserverMessageImbuingDialogRefresh& Message)
    {
        emit m_pQueue->receivedImbuingDialogRefreshMessage(Message);
    }

    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    std::shared_ptr<TProtocolMessageQueue> m_pQueue;
    std::shared_ptr<TImbuingProtocolMessageHandler> m_pHandler;
    std::shared_ptr<TImbuingStorage> m_pStorage;
    QStringList m_Events;
};

TEST_F(ImbuingSessionTest, aRefreshFillsTheStorageBeforeItAsksForTheDialog)
{
    ASSERT_TRUE(m_pQueue && m_pHandler && m_pStorage);
    EXPECT_TRUE(m_pStorage->getSlots().empty());

    TTestImbuement Strike{17, "Powerful Strike", "Critical Hit", 50, 20000, 5000, {{11464, 20}, {11484, 25}}};
    Strike.premiumOnly = true;
    Strike.iconId = 12;
    auto Message =
        refreshMessage(Sword, {{true, Strike, 3600, 15000}, {}}, {Strike}, {{11464, 30}, {0x10000 + 11484, 7}});
    Message.set_upgrade_tier(0x100 + 3);
    // The bool, the time and the cost alone do not make a slot occupied.
    Message.mutable_imbuement_slots(1)->set_imbuement_present(true);
    Message.mutable_imbuement_slots(1)->set_remaining_duration(99);
    Message.mutable_imbuement_slots(1)->set_clearing_gold_cost(77);
    receiveRefresh(Message);

    EXPECT_EQ(m_Events, (QStringList{"data", "show"}));
    EXPECT_EQ(m_pStorage->getImbuedItem().objectTypeId, Sword);
    EXPECT_TRUE(m_pStorage->getImbuedItem().hasUpgradeTier);
    EXPECT_EQ(m_pStorage->getImbuedItem().upgradeTier, 3);
    ASSERT_EQ(m_pStorage->getSlots().size(), 2u);
    const auto& Held = m_pStorage->getSlots()[0];
    EXPECT_FALSE(Held.isEmpty);
    EXPECT_EQ(Held.imbuement.id, 17u);
    EXPECT_EQ(Held.imbuement.name, QStringLiteral("Powerful Strike"));
    EXPECT_EQ(Held.imbuement.iconId, 12);
    EXPECT_EQ(Held.remainingSeconds, 3600);
    EXPECT_EQ(Held.clearingGoldCost, 15000);
    const auto& Empty = m_pStorage->getSlots()[1];
    EXPECT_TRUE(Empty.isEmpty);
    EXPECT_EQ(Empty.imbuement.id, 0u);
    EXPECT_EQ(Empty.remainingSeconds, 0);
    EXPECT_EQ(Empty.clearingGoldCost, 0);

    ASSERT_EQ(m_pStorage->getAvailableImbuements().size(), 1u);
    const auto& Offered = m_pStorage->getAvailableImbuements()[0];
    EXPECT_DOUBLE_EQ(Offered.successRate, 0.5);
    EXPECT_TRUE(Offered.premiumOnly);
    EXPECT_EQ(Offered.goldCost, 20000);
    EXPECT_EQ(Offered.protectionGoldCost, 5000);
    EXPECT_EQ(Offered.durationSeconds, 72000);
    ASSERT_EQ(Offered.astralSources.size(), 2u);
    EXPECT_EQ(Offered.astralSources[1].objectTypeId, 11484);
    EXPECT_EQ(Offered.astralSources[1].count, 25);
    EXPECT_EQ(Offered.astralSources[1].name, QStringLiteral("Source 11484"));
    // The stock's type ids keep their 16 bits and have no names.
    ASSERT_EQ(m_pStorage->getStock().size(), 2u);
    EXPECT_EQ(m_pStorage->getStock()[1].objectTypeId, 11484);
    EXPECT_EQ(m_pStorage->getStock()[1].count, 7);
    EXPECT_TRUE(m_pStorage->getStock()[1].name.isEmpty());

    // A later refresh without a tier replaces everything; the server's close keeps the data.
    receiveRefresh(refreshMessage(Sword + 1, {{}}, {}));
    EXPECT_FALSE(m_pStorage->getImbuedItem().hasUpgradeTier);
    EXPECT_EQ(m_pStorage->getSlots().size(), 1u);
    EXPECT_TRUE(m_pStorage->getAvailableImbuements().empty());
    emit m_pQueue->receivedCloseImbuingDialogMessage(pb::GameserverMessageCloseImbuingDialog());
    EXPECT_EQ(m_pStorage->getImbuedItem().objectTypeId, Sword + 1);
    EXPECT_EQ(m_Events, (QStringList{"data", "show", "data", "show", "close"}));
}

TEST_F(ImbuingSessionTest, categoriesAreSortedByCodeUnitsWithoutDuplicatesAndSelectExactly)
{
    ASSERT_TRUE(m_pQueue && m_pStorage);
    receiveRefresh(refreshMessage(Sword, {{}},
                                  {namedImbuement(1, "First b", "b"), namedImbuement(2, "First a", "a"),
                                   namedImbuement(3, "Upper B", "B"), namedImbuement(4, "Second a", "a"),
                                   namedImbuement(5, "Umlaut", "\xc3\x84rger")}));
    EXPECT_EQ(m_pStorage->getImbuementCategories(), (QStringList{"B", "a", "b", QString::fromUtf8("\xc3\x84rger")}));
    const auto OfA = m_pStorage->getImbuementsForCategory(QStringLiteral("a"));
    ASSERT_EQ(OfA.size(), 2u);
    EXPECT_EQ(OfA[0].id, 2u);
    EXPECT_EQ(OfA[1].id, 4u);
    EXPECT_TRUE(m_pStorage->getImbuementsForCategory(QStringLiteral("A")).empty());
}

TEST_F(ImbuingSessionTest, astralSourcesAreEnoughOnlyWhenEveryRequiredTypeIsOwnedInFull)
{
    ASSERT_TRUE(m_pQueue && m_pStorage);
    struct TCase
    {
        const char* label;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> stock;
        std::uint32_t imbuementId;
        std::vector<std::int32_t> ownedCounts;
        bool enough;
    };
    const std::vector<TCase> Cases = {
        {"every type owned in full", {{300, 1}, {200, 5}, {100, 9}}, 1, {9, 5}, true},
        {"one of two types owned", {{100, 9}}, 1, {9}, false},
        {"both owned, one short", {{100, 9}, {200, 4}}, 1, {9, 4}, false},
        {"an empty stock", {}, 1, {}, false},
        {"an imbuement without sources", {{100, 1}}, 2, {}, true},
        {"an unknown imbuement", {{100, 9}, {200, 5}}, 99, {}, false},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.label);
        receiveRefresh(refreshMessage(
            Sword, {{}}, {{1, "Two sources", "x", 100, 0, 0, {{100, 8}, {200, 5}}}, namedImbuement(2, "Free", "x")},
            Case.stock));
        const auto Result = m_pStorage->getAstralSourcesForImbuement(Case.imbuementId);
        std::vector<std::int32_t> Owned;
        for (const auto& Entry : Result.stock)
        {
            Owned.push_back(Entry.count);
        }
        EXPECT_EQ(Owned, Case.ownedCounts);
        EXPECT_EQ(Result.enough, Case.enough);
    }
}

TEST_F(ImbuingSessionTest, onlyImbuingAndClearingMessageBoxesAreShownAndCloseAndDeathCloseTheDialog)
{
    ASSERT_TRUE(m_pQueue && m_pHandler);
    for (const int Kind : {0, 1, 2, 3, 10, 11, 20, 21, 30, 40, 50})
    {
        pb::GameserverMessageShowMessageDialog Message;
        Message.set_dialog_type(static_cast<pb::MESSAGE_DIALOG_TYPE>(Kind));
        Message.set_message("kind " + std::to_string(Kind) + " <b>\xc3\xa4</b>");
        emit m_pQueue->receivedShowMessageDialogMessage(Message);
    }
    emit m_pQueue->receivedCloseImbuingDialogMessage(pb::GameserverMessageCloseImbuingDialog());
    emit m_pQueue->receivedDeadMessage(pb::GameserverMessageDead());
    QStringList Expected;
    for (const int Kind : {0, 1, 2, 3, 10, 11})
    {
        Expected << QStringLiteral("result kind %1 <b>%2</b>").arg(Kind).arg(QChar(0xE4));
    }
    Expected << "close"
             << "close";
    EXPECT_EQ(m_Events, Expected);
}

TEST_F(ImbuingSessionTest, theRequestsBecomeClientMessagesWithTheirFields)
{
    ASSERT_TRUE(m_pHandler);
    QStringList Sent;
    using Handler = TImbuingProtocolMessageHandler;
    QObject::connect(m_pHandler.get(), &Handler::sendApplyImbuement,
                     [&Sent](const pb::GameclientMessageApplyImbuement& Message)
                     {
                         Sent << QStringLiteral("apply slot %1 id %2 charm %3")
                                     .arg(Message.slot_id())
                                     .arg(Message.imbuement_id())
                                     .arg(Message.use_protection_charm());
                     });
    QObject::connect(m_pHandler.get(), &Handler::sendApplyClearingCharm,
                     [&Sent](const pb::GameclientMessageApplyClearingCharm& Message)
                     { Sent << QStringLiteral("clear slot %1").arg(Message.slot()); });
    QObject::connect(m_pHandler.get(), &Handler::sendCloseImbuingDialog,
                     [&Sent](const pb::GameclientMessageCloseImbuingDialog&) { Sent << QStringLiteral("close"); });
    m_pHandler->applyImbuement(2, 0xFFFFFFFF, true);
    m_pHandler->applyImbuement(0, 17, false);
    m_pHandler->applyClearingCharm(1);
    m_pHandler->closeImbuingDialog();
    EXPECT_EQ(Sent, (QStringList{"apply slot 2 id 4294967295 charm 1", "apply slot 0 id 17 charm 0", "clear slot 1",
                                 "close"}));
}

} // namespace
} // namespace imbuingsessiontest
