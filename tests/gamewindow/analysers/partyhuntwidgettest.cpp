// The party hunt analyser on its real QML and a real test session: the members list and its
// proxy, the elapsed time inside and outside a party, the menu for each kind of player with the
// requests it sends, the local reset and the copied summary.
#include "../contextmenu/contextmenutestsupport.h"
#include "huntinganalysertestsupport.h"
#include "testgamesession.h"

#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/partyhuntstorage.h"
#include "game/premiumtimestorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamewindow/analysers/partyhuntwidgetcontroller.h"
#include "gamewindow/sidebar/sidebarqmltypes.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "protobuf/protocol/gameclient_stashandteam.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "shared/imageproviders.h"
#include "support/legibility.h"
#include "support/tempinstallation.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using norva::cyclopedia::TPartyMemberData;
using norva::gamewindow::TPartyHuntMembersListModel;
using norva::gamewindow::TPartyHuntWidgetController;

constexpr quint32 PartyCharacterId = 6120;
constexpr std::uint32_t PlayerId = 0x10000001;
constexpr std::uint32_t OtherId = 0x10000002;
const ::shared::TMilliseconds PartyNow = norva::test::localTime(2026, 5, 2, 20, 30, 0);
// The party hunt started 1 h 35 min before the clock's moment.
const std::int32_t PartyStart = std::int32_t(PartyNow / 1000 - (95 * 60));

// Premium as the test says.
class TPremiumAsSaid : public norva::game::TPremiumTimeStorage
{
public:
    TPremiumAsSaid()
        : TPremiumTimeStorage(nullptr)
    {
    }
    bool hasPremium() const override { return premium; }
    bool premium = false;
};

// A test session whose player creature the test adds as the creature storage would.
class TPartySession : public norva::test::TTestGameSession
{
public:
    using TGameSessionBase::onPlayerCreatureAddedToCreatureStorage;
    using TTestGameSession::TTestGameSession;
};

TPartyMemberData member(std::uint32_t Id, const char* Name, std::uint64_t Gain, std::uint64_t Waste)
{
    TPartyMemberData Member;
    Member.characterID = Id;
    Member.name = QString::fromLatin1(Name);
    Member.isInParty = true;
    Member.gain = Gain;
    Member.waste = Waste;
    Member.damage = 12000;
    Member.healing = 3400;
    return Member;
}

class PartyHuntWidgetTest : public testing::Test
{
protected:
    PartyHuntWidgetTest()
    {
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::gamewindow::registerSidebarQmlTypes();
        ::shared::registerImageProviders(m_Menu.window.engine());
        m_Services.pClock = m_pClock;
        const auto& S = m_Services;
        m_pSession =
            std::make_shared<TPartySession>(S.pFileSystemHelper, S.pAppearancesManager, S.pInstanceFactory,
                                            S.pClientOptions, S.pClipboardHelper, S.pUrlTools, S.pClock, S.pItemPrices);
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        m_pSession->getCharacterConfigurationManager()->loadCharacterConfiguration(PartyCharacterId);
        m_pPlayer->setId(PlayerId);
        m_pStorage = m_pSession->findPart<norva::cyclopedia::TPartyHuntStorage>();
        m_pWidget = std::make_unique<TPartyHuntWidgetController>(m_Menu.window.contentItem(), m_Menu.window.engine());
        m_pWidget->setPremiumTimeStorage(m_pPremium);
        m_pWidget->connectToGameSession(m_pSession);
        QObject::connect(m_pWidget.get(), &TPartyHuntWidgetController::publishGameAction,
                         [this](std::shared_ptr<norva::input::IGameAction> pAction)
                         { m_Published.push_back(std::move(pAction)); });
        const auto pHandler = m_pSession->findPart<norva::cyclopedia::TCyclopediaProtocolMessageHandler>();
        if (pHandler)
        {
            QObject::connect(pHandler.get(),
                             &norva::cyclopedia::TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser,
                             [this](const norva::protobuf::protocol::GameclientMessagePartyHuntAnalyser& Message) {
                                 m_Sent.push_back(std::to_string(int(Message.action())) + "/" +
                                                  std::to_string(int(Message.price_mode())));
                             });
        }
    }

    // The player joins the session; PartyFlag 3 is a party member, 0 none.
    void addPlayer(std::uint8_t PartyFlag)
    {
        m_pPlayer->setPartyFlag(PartyFlag);
        m_pSession->onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
    }

    // A party hunt led by Leader with three members.
    void fillHunt(std::uint32_t Leader, bool LeaderPrices)
    {
        m_pStorage->setPartyMembers({member(OtherId, "bob", 5000, 1000), member(PlayerId, "Alice", 1234567, 2000000),
                                     member(0x10000003, "Carl", 0, 0)},
                                    {{OtherId, QStringLiteral("bob")},
                                     {PlayerId, QStringLiteral("Alice")},
                                     {0x10000003, QStringLiteral("Carl")}});
        m_pStorage->setPartyLeaderID(Leader);
        m_pStorage->setLootType(LeaderPrices);
        m_pStorage->setSessionStart(PartyStart);
    }

    std::vector<std::string> menu()
    {
        m_pWidget->requestConfigurationContextMenu();
        return m_Menu.entries();
    }

    void trigger(const QString& Text)
    {
        for (QObject* pObject : m_Menu.menu->getEntries())
        {
            auto* pEntry = qobject_cast<norva::contracts::TContextMenuEntryItem*>(pObject);
            if (!pEntry->isSeparator() && pEntry->getText() == Text)
            {
                emit pEntry->triggered();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << Text.toStdString();
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TContextMenuFixture m_Menu;
    norva::test::TTempInstallation m_Installation;
    std::shared_ptr<norva::test::TStandingClock> m_pClock = std::make_shared<norva::test::TStandingClock>(PartyNow);
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<TPremiumAsSaid> m_pPremium = std::make_shared<TPremiumAsSaid>();
    std::shared_ptr<norva::creatures::TCreature> m_pPlayer = std::make_shared<norva::creatures::TCreature>();
    std::shared_ptr<TPartySession> m_pSession;
    std::shared_ptr<norva::cyclopedia::TPartyHuntStorage> m_pStorage;
    std::unique_ptr<TPartyHuntWidgetController> m_pWidget;
    std::vector<std::shared_ptr<norva::input::IGameAction>> m_Published;
    std::vector<std::string> m_Sent;
};

TEST(PartyHuntMembersListModelTest, RowsAreReplacedAtTheEndAndALeaderChangeRefreshesOnlyItsRole)
{
    TPartyHuntMembersListModel Model;
    QSignalSpy Inserted(&Model, &QAbstractItemModel::rowsInserted);
    QSignalSpy Removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy Changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy Count(&Model, &TPartyHuntMembersListModel::rowCountChanged);

    Model.setValues({member(1, "a", 1, 0), member(2, "b", 2, 0)});
    ASSERT_EQ(Inserted.count(), 1);
    EXPECT_EQ(Inserted[0][1].toInt(), 0);
    EXPECT_EQ(Inserted[0][2].toInt(), 1);
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Count.count(), 1);

    Model.setValues({member(1, "a", 10, 0), member(2, "b", 2, 0), member(3, "c", 3, 9)});
    ASSERT_EQ(Inserted.count(), 2);
    EXPECT_EQ(Inserted[1][1].toInt(), 2);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(Changed[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(Model.data(Model.index(0), TPartyHuntMembersListModel::GainRole).toULongLong(), 10u);
    EXPECT_EQ(Model.data(Model.index(2), TPartyHuntMembersListModel::BalanceRole).toLongLong(), 0);

    Model.setValues({member(3, "c", 3, 0)});
    ASSERT_EQ(Removed.count(), 1);
    EXPECT_EQ(Removed[0][1].toInt(), 1);
    EXPECT_EQ(Removed[0][2].toInt(), 2);
    EXPECT_EQ(Model.rowCount(), 1);
    EXPECT_EQ(Count.count(), 3);

    Changed.clear();
    Model.setPartyLeaderId(3);
    ASSERT_EQ(Changed.count(), 1);
    EXPECT_EQ(Changed[0][2].value<QVector<int>>(), QVector<int>{TPartyHuntMembersListModel::IsLeaderRole});
    EXPECT_TRUE(Model.data(Model.index(0), TPartyHuntMembersListModel::IsLeaderRole).toBool());
    Model.setPartyLeaderId(3);
    EXPECT_EQ(Changed.count(), 1);

    EXPECT_EQ(Model.roleNames().value(257), QByteArray("characterID"));
    EXPECT_EQ(Model.roleNames().value(265), QByteArray("isLeader"));
    EXPECT_FALSE(Model.data(Model.index(0), 300).isValid());
}

TEST_F(PartyHuntWidgetTest, MembersAreListedByNameRegardlessOfCaseInTheProxyAndInTheCopiedText)
{
    addPlayer(3);
    fillHunt(PlayerId, true);
    auto* pProxy = qobject_cast<QAbstractItemModel*>(m_pWidget->getPartyMemberModel().value<QObject*>());
    ASSERT_NE(pProxy, nullptr);
    QStringList Names;
    for (int Row = 0; Row < pProxy->rowCount(); ++Row)
    {
        Names << pProxy->index(Row, 0).data(TPartyHuntMembersListModel::NameRole).toString();
    }
    EXPECT_EQ(Names, (QStringList{QStringLiteral("Alice"), QStringLiteral("bob"), QStringLiteral("Carl")}));
    EXPECT_TRUE(pProxy->index(0, 0).data(TPartyHuntMembersListModel::IsLeaderRole).toBool());

    const QString Expected = QStringLiteral(
        "Session data: From 2026-05-02, 18:55:00 to 2026-05-02, 20:30:00\n"
        "Session: 01:35h\n"
        "Loot Type: Leader\n"
        "Loot: 1,239,567\n"
        "Supplies: 2,001,000\n"
        "Balance: -761,433\n"
        "Alice (Leader)\n"
        "\tLoot: 1,234,567\n\tSupplies: 2,000,000\n\tBalance: -765,433\n\tDamage: 12,000\n\tHealing: 3,400\n"
        "bob\n"
        "\tLoot: 5,000\n\tSupplies: 1,000\n\tBalance: 4,000\n\tDamage: 12,000\n\tHealing: 3,400\n"
        "Carl\n"
        "\tLoot: 0\n\tSupplies: 0\n\tBalance: 0\n\tDamage: 12,000\n\tHealing: 3,400");
    EXPECT_EQ(m_pWidget->buildCopyText().toStdString(), Expected.toStdString());

    menu();
    trigger(QStringLiteral("Copy to Clipboard"));
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pCopy = std::dynamic_pointer_cast<norva::input::TGameActionCopyTrustedTextToClipboard>(m_Published[0]);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->getText(), Expected);
}

TEST_F(PartyHuntWidgetTest, TheElapsedTimeAdvancesOnlyInAPartyAndStandsStillWhenTheMembershipEnds)
{
    fillHunt(OtherId, false);
    // No player yet: the local time base is 0, earlier than the start, so no time has passed.
    EXPECT_EQ(m_pWidget->getSessionLengthString(), QStringLiteral("00:00h"));
    EXPECT_FALSE(m_pWidget->getSessionLengthTimer().isActive());

    addPlayer(3);
    EXPECT_EQ(m_pWidget->getSessionLengthString(), QStringLiteral("01:35h"));
    EXPECT_TRUE(m_pWidget->getSessionLengthTimer().isActive());
    EXPECT_EQ(m_pWidget->getSessionLengthTimer().interval(), 7000);

    // The player leaves at 20:30; later the clock says 21:00, but the hunt stays at 01:35.
    QSignalSpy Length(m_pWidget.get(), &TPartyHuntWidgetController::sessionLengthChanged);
    m_pPlayer->setPartyFlag(0);
    EXPECT_EQ(Length.count(), 1);
    EXPECT_FALSE(m_pWidget->getSessionLengthTimer().isActive());
    m_pClock->setNow(PartyNow + 30 * 60000);
    EXPECT_EQ(m_pWidget->getSessionLengthString(), QStringLiteral("01:35h"));
    EXPECT_EQ(m_pWidget->getLootTypeString(), QStringLiteral("Market"));
}

TEST_F(PartyHuntWidgetTest, TheMenuFitsThePlayersRoleAndItsEntriesSendOrClear)
{
    struct TCase
    {
        const char* name;
        std::uint8_t partyFlag;
        std::uint32_t leader;
        bool premium;
        bool leaderPrices;
        std::vector<std::string> entries;
    };
    const std::vector<TCase> Cases = {
        {"leader with premium, leader's prices",
         3,
         PlayerId,
         true,
         true,
         {"Reset Party Hunt Session|", "Use Market Prices|", "-", "Copy to Clipboard|"}},
        {"leader with premium, market prices",
         3,
         PlayerId,
         true,
         false,
         {"Reset Party Hunt Session|", "Use Leader Prices|", "-", "Copy to Clipboard|"}},
        {"leader without premium", 3, PlayerId, false, true, {"Reset Party Hunt Session|", "-", "Copy to Clipboard|"}},
        {"member", 3, OtherId, true, true, {"Copy to Clipboard|"}},
        {"leader outside the party", 0, PlayerId, true, true, {"Reset Data|", "-", "Copy to Clipboard|"}},
    };
    addPlayer(0);
    for (const TCase& Case : Cases)
    {
        m_pPlayer->setPartyFlag(Case.partyFlag);
        m_pPremium->premium = Case.premium;
        fillHunt(Case.leader, Case.leaderPrices);
        EXPECT_EQ(menu(), Case.entries) << Case.name;
    }

    m_pPlayer->setPartyFlag(3);
    m_pPremium->premium = true;
    fillHunt(PlayerId, true);
    menu();
    trigger(QStringLiteral("Reset Party Hunt Session"));
    menu();
    trigger(QStringLiteral("Use Market Prices"));
    EXPECT_EQ(m_Sent, (std::vector<std::string>{"0/0", "1/0"}));
}

TEST_F(PartyHuntWidgetTest, TheLocalResetClearsEverythingAndSignalsOnlyWhatChanged)
{
    addPlayer(0);
    fillHunt(PlayerId, false);
    QSignalSpy Data(m_pWidget.get(), &TPartyHuntWidgetController::partyHuntDataChanged);
    QSignalSpy LootType(m_pStorage.get(), &norva::cyclopedia::TPartyHuntStorage::lootTypeChanged);
    QSignalSpy Start(m_pStorage.get(), &norva::cyclopedia::TPartyHuntStorage::sessionStartChanged);
    QSignalSpy Leader(m_pStorage.get(), &norva::cyclopedia::TPartyHuntStorage::partyLeaderIDChanged);
    menu();
    trigger(QStringLiteral("Reset Data"));
    EXPECT_EQ(Data.count(), 1);
    EXPECT_EQ(LootType.count(), 0);
    EXPECT_EQ(Start.count(), 1);
    EXPECT_EQ(Leader.count(), 1);
    EXPECT_EQ(m_pWidget->getTotalGain(), 0u);
    EXPECT_EQ(m_pWidget->getMembersModel().rowCount(), 0);
    EXPECT_EQ(m_pWidget->getSessionLengthString(), QStringLiteral("00:00h"));
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(PartyHuntWidgetTest, TheQmlShowsTheTotalsAndOneBlockPerMemberWithTheLeaderMarked)
{
    ASSERT_NE(m_pWidget->getWidgetItem(), nullptr);
    addPlayer(3);
    fillHunt(PlayerId, true);
    QCoreApplication::processEvents();
    auto* pRow = m_pWidget->getWidgetItem()->findChild<QQuickItem*>(QStringLiteral("lootTypeRow"));
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->findChild<QQuickItem*>(QStringLiteral("valueText"))->property("text").toString(),
              QStringLiteral("Leader"));
    auto* pBalance = m_pWidget->getWidgetItem()->findChild<QQuickItem*>(QStringLiteral("totalBalanceRow"));
    ASSERT_NE(pBalance, nullptr);
    EXPECT_EQ(pBalance->findChild<QQuickItem*>(QStringLiteral("valueText"))->property("text").toString(),
              QStringLiteral("-761,433"));
    const auto Names = norva::test::findItems(m_pWidget->getWidgetItem(), QStringLiteral("memberName"));
    ASSERT_EQ(Names.size(), 3);
    int Bold = 0;
    for (QQuickItem* pName : Names)
    {
        if (pName->property("font").value<QFont>().bold())
        {
            ++Bold;
            EXPECT_EQ(pName->property("text").toString(), QStringLiteral("Alice"));
        }
    }
    EXPECT_EQ(Bold, 1);

    // In a column's width the caption, without a picture before it, shows whole beside its buttons.
    QQuickItem* pItem = m_pWidget->getWidgetItem();
    pItem->setWidth(176);
    QCoreApplication::processEvents();
    QQuickItem* pCaption = nullptr;
    for (QQuickItem* pText : pItem->findChildren<QQuickItem*>())
    {
        if (pText->inherits("QQuickText") && pText->property("text").toString() == qtTrId("partyhunt_caption") &&
            pText->objectName().isEmpty() && pCaption == nullptr)
        {
            pCaption = pText;
        }
    }
    ASSERT_NE(pCaption, nullptr);
    EXPECT_FALSE(norva::test::isTextCut(pCaption)) << pCaption->width() << " px";
}

} // namespace
