// The blessings dialog: the server's answer turned into the dialog's data, and the data as the
// dialog's QML reads it.
#include "game/blessingsprotocolmessagehandler.h"
#include "game/qmlblessingdialogdata.h"
#include "game/qmlblessinghistoryentry.h"
#include "game/qmlblessingwithcharges.h"
#include "protobuf/protocol/gameclient_character.pb.h"
#include "protobuf/protocol/gameclientmessage.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "protocol/protocolmessagequeue.h"
#include "support/englishtexts.h"
#include "support/thrownmessage.h"

#include <QDateTime>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

namespace proto = norva::protobuf::protocol;
using game::TBlessingDialogData;
using game::TBlessingsProtocolMessageHandler;
using game::TQmlBlessingDialogData;

void addBlessing(proto::GameserverMessageBlessingsDialog& Message, int Blessing, std::uint32_t Charges,
                 std::uint32_t FromStore)
{
    proto::BlessingCount* pEntry = Message.add_blessings();
    pEntry->set_blessing(static_cast<proto::BLESSING>(Blessing));
    pEntry->set_charges(Charges);
    pEntry->set_charges_from_store(FromStore);
}

void addHistory(proto::GameserverMessageBlessingsDialog& Message, std::uint32_t Time, int Usage,
                const std::string& Text)
{
    proto::BlessingHistoryEntry* pEntry = Message.add_history();
    pEntry->set_timestamp(Time);
    pEntry->set_usage(static_cast<proto::BLESSING_USAGE>(Usage));
    pEntry->set_description(Text);
}

// Every field set, each to a value of its own.
proto::GameserverMessageBlessingsDialog fullMessage()
{
    proto::GameserverMessageBlessingsDialog Message;
    addBlessing(Message, 64, 2, 1);
    addBlessing(Message, 1, 1, 0);
    // Counts beyond a byte keep their low 8 bits.
    addBlessing(Message, 256, 300, 257);
    Message.set_is_promoted(true);
    Message.set_loss_reduction(30);
    Message.set_pvp_death_min(10);
    Message.set_pvp_death_max(25);
    Message.set_pve_death(35);
    Message.set_pve_container_loss_percent(40);
    Message.set_pvp_container_loss_percent(45);
    Message.set_pve_item_loss_percent(50);
    Message.set_pvp_item_loss_percent(55 + 256);
    Message.set_has_skull(true);
    Message.set_has_amulet_of_loss(false);
    addHistory(Message, 1700000000, 5, "Lost to \xc3\xa4 later blessing");
    addHistory(Message, 1700000100, 3, "Bought");
    return Message;
}

TEST(BlessingsProtocolMessageHandler, ServerMessageBecomesTheDialogData)
{
    // Through the session's message queue, as the server's answer arrives.
    protocol::TProtocolMessageQueue Queue(nullptr);
    TBlessingsProtocolMessageHandler Handler;
    QObject::connect(&Queue, &protocol::TProtocolMessageQueue::receivedBlessingsDialogMessage, &Handler,
                     &TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage);
    std::vector<TBlessingDialogData> Received;
    QObject::connect(&Handler, &TBlessingsProtocolMessageHandler::requestBlessingsDialog,
                     [&Received](const TBlessingDialogData& Data) { Received.push_back(Data); });

    auto pEnvelope = std::make_shared<proto::GameserverMessage>();
    pEnvelope->set_message_type(proto::GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG);
    *pEnvelope->MutableExtension(proto::GameserverMessageBlessingsDialog::extension) = fullMessage();
    Queue.enqueueGameserverMessage(pEnvelope);

    ASSERT_EQ(Received.size(), 1u);
    const TBlessingDialogData& Data = Received.front();
    ASSERT_EQ(Data.blessings.size(), 3u);
    EXPECT_EQ(Data.blessings[0].blessing, 64);
    EXPECT_EQ(Data.blessings[0].charges, 2);
    EXPECT_EQ(Data.blessings[0].chargesFromStore, 1);
    EXPECT_EQ(Data.blessings[1].blessing, 1);
    EXPECT_EQ(Data.blessings[2].blessing, 256);
    EXPECT_EQ(Data.blessings[2].charges, 44);
    EXPECT_EQ(Data.blessings[2].chargesFromStore, 1);
    ASSERT_EQ(Data.history.size(), 2u);
    EXPECT_EQ(Data.history[0].time, 1700000000u);
    EXPECT_EQ(Data.history[0].usage, game::BLESSING_USAGE_BY_SUBSEQUENT_BLESSING);
    EXPECT_EQ(Data.history[0].text, QString::fromUtf8("Lost to \xc3\xa4 later blessing"));
    EXPECT_EQ(Data.history[1].usage, game::BLESSING_USAGE_GIVEN_BY_STORE);
    EXPECT_EQ(Data.promotionLossReduction, 30);
    EXPECT_EQ(Data.pvpDeathValueLow, 10);
    EXPECT_EQ(Data.pvpDeathValueHigh, 25);
    EXPECT_EQ(Data.pveDeathValue, 35);
    EXPECT_EQ(Data.backpackLossFirstValue, 40);
    EXPECT_EQ(Data.backpackLossSecondValue, 45);
    EXPECT_EQ(Data.itemsLossFirstValue, 50);
    EXPECT_EQ(Data.itemsLossSecondValue, 55);
    EXPECT_TRUE(Data.promoted);
    EXPECT_TRUE(Data.hasSkull);
    EXPECT_FALSE(Data.amuletOfLossEquipped);
}

TEST(BlessingsProtocolMessageHandler, ValuesOutsideTheEnumerationsDropTheMessage)
{
    struct TCase
    {
        const char* name;
        int blessing;
        int usage;
        const char* error;
    };
    // Values the schema does not declare arrive as read.
    const TCase Cases[] = {
        {"no blessing", 0, 0, "Invalid enum value"},
        {"two bits", 3, 0, "Invalid enum value"},
        {"bit above the known ones", 512, 0, "Invalid enum value"},
        {"usage above 6", 2, 7, "invalid enum value"},
        {"negative usage", 2, -1, "invalid enum value"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        proto::GameserverMessageBlessingsDialog Message;
        addBlessing(Message, 4, 1, 0);
        addBlessing(Message, Case.blessing, 1, 0);
        addHistory(Message, 1, 6, "refund");
        addHistory(Message, 2, Case.usage, "x");

        try
        {
            TBlessingsProtocolMessageHandler::readBlessingDialogData(Message);
            ADD_FAILURE() << "no exception";
        }
        catch (const std::invalid_argument& Error)
        {
            EXPECT_STREQ(Error.what(), Case.error);
        }

        // The slot lets the same exception out and asks for no dialog; the session's connection
        // logs it with the message's type.
        TBlessingsProtocolMessageHandler Handler;
        int Emitted = 0;
        QObject::connect(&Handler, &TBlessingsProtocolMessageHandler::requestBlessingsDialog,
                         [&Emitted] { ++Emitted; });
        EXPECT_EQ(
            norva::test::thrownMessage<std::invalid_argument>([&] { Handler.handleBlessingsDialogMessage(Message); }),
            Case.error);
        EXPECT_EQ(Emitted, 0);
    }
}

TEST(BlessingsProtocolMessageHandler, DialogRequestLeavesAsAnEmptyClientMessage)
{
    protocol::TProtocolMessageQueue Queue(nullptr);
    TBlessingsProtocolMessageHandler Handler;
    QObject::connect(&Handler, &TBlessingsProtocolMessageHandler::sendBlessingsDialog, &Queue,
                     &protocol::TProtocolMessageQueue::sendBlessingsDialog);
    std::vector<std::shared_ptr<proto::GameclientMessage>> Sent;
    QObject::connect(&Queue, &protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
                     [&Sent](const std::shared_ptr<proto::GameclientMessage>& pMessage) { Sent.push_back(pMessage); });

    Handler.sendBlessingsDialogRequest();
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0]->message_type(), proto::GAMECLIENT_MESSAGE_TYPE_BLESSINGSDIALOG);
    ASSERT_TRUE(Sent[0]->HasExtension(proto::GameclientMessageBlessingsDialog::extension));
    EXPECT_EQ(Sent[0]->GetExtension(proto::GameclientMessageBlessingsDialog::extension).ByteSizeLong(), 0u);
}

TBlessingDialogData dataWithBlessings(std::vector<TBlessingDialogData::TBlessingWithCharges> Blessings)
{
    TBlessingDialogData Data;
    Data.blessings = std::move(Blessings);
    return Data;
}

template <typename TObject>
const TObject& objectAt(const QList<QObject*>& List, int Index)
{
    const auto* pObject = qobject_cast<const TObject*>(List.at(Index));
    if (pObject == nullptr)
    {
        throw std::runtime_error("wrong object type in the list");
    }
    return *pObject;
}

TEST(QmlBlessingDialogData, ListsEveryBlessingButTheAdventurersInMessageOrder)
{
    TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    TQmlBlessingDialogData Dialog(dataWithBlessings({{32, 3, 1}, {1, 5, 0}, {2, 0, 0}, {128, 1, 1}}), false);
    const QList<QObject*> Blessings = Dialog.property("blessingsWithCharges").value<QList<QObject*>>();
    ASSERT_EQ(Blessings.size(), 3);
    EXPECT_EQ(Blessings.at(0)->property("blessingId").toInt(), 32);
    EXPECT_EQ(Blessings.at(0)->property("blessingCharges").toInt(), 3);
    EXPECT_EQ(Blessings.at(0)->property("blessingChargesFromStore").toInt(), 1);
    EXPECT_EQ(Blessings.at(0)->property("blessingName").toString(), "Soul Ward");
    EXPECT_EQ(objectAt<game::TQmlBlessingWithCharges>(Blessings, 1).getBlessingId(), 2);
    EXPECT_EQ(objectAt<game::TQmlBlessingWithCharges>(Blessings, 2).getBlessingId(), 128);
    // The objects belong to the lists, not to a parent.
    EXPECT_EQ(Blessings.at(0)->parent(), nullptr);

    // The adventurer's blessing alone: nothing to list.
    TQmlBlessingDialogData Alone(dataWithBlessings({{1, 0, 0}}), true);
    EXPECT_TRUE(Alone.getBlessingsWithCharges().isEmpty());
}

TEST(QmlBlessingWithCharges, NamesAndIconsByBlessing)
{
    TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    struct TCase
    {
        int blessing;
        const char* nameId;
        int icon;
    };
    const TCase Cases[] = {
        {1, "blessing_adventurers_blessing", 0},
        {2, "blessing_turn_of_fortune", 8},
        {4, "blessing_calm_of_the_hermit", 3},
        {8, "blessing_spark_of_renewal", 5},
        {16, "blessing_ember_of_dawn", 2},
        {32, "blessing_soul_ward", 4},
        {64, "blessing_embrace_of_norva", 1},
        {128, "blessing_core_of_the_peak", 6},
        {256, "blessing_vein_of_the_peak", 7},
        {512, "dummy_unknown", 0},
        {0, "dummy_unknown", 0},
    };
    QStringList Names;
    for (const TCase& Case : Cases)
    {
        const game::TQmlBlessingWithCharges Blessing(Case.blessing, 1, 0);
        EXPECT_EQ(Blessing.getBlessingImage(), QStringLiteral("image://blessings-icons/%1").arg(Case.icon))
            << Case.blessing;
        EXPECT_EQ(Blessing.getBlessingName(), qtTrId(Case.nameId)) << Case.blessing;
        // A text of its own, not the bare id.
        EXPECT_NE(Blessing.getBlessingName(), QString::fromLatin1(Case.nameId)) << Case.blessing;
        Names.append(Blessing.getBlessingName());
    }
    Names.removeDuplicates();
    EXPECT_EQ(Names.size(), 10);
}

TEST(QmlBlessingHistoryEntry, LocalTimeAndWhetherTheBlessingWasGained)
{
    const QDateTime Local(QDate(2024, 3, 5), QTime(7, 8, 9), Qt::LocalTime);
    const auto Time = static_cast<std::uint32_t>(Local.toSecsSinceEpoch());
    const bool Gained[] = {false, true, true, true, true, false, true};
    for (std::uint8_t Usage = 0; Usage <= 6; ++Usage)
    {
        const game::TQmlBlessingHistoryEntry Entry(Time, Usage, QStringLiteral("text %1").arg(Usage));
        EXPECT_EQ(Entry.property("blessingWasGained").toBool(), Gained[Usage]) << int(Usage);
        EXPECT_EQ(Entry.property("timestamp").toString(), "2024-03-05, 07:08:09");
        EXPECT_EQ(Entry.property("description").toString(), QStringLiteral("text %1").arg(Usage));
    }

    TQmlBlessingDialogData Dialog(
        TBlessingDialogData{
            {}, {{Time, game::BLESSING_USAGE_BY_DEATH, "died"}, {Time + 61, game::BLESSING_USAGE_GIVEN_BY_NPC, "npc"}}},
        false);
    const QList<QObject*> History = Dialog.getBlessingHistory();
    ASSERT_EQ(History.size(), 2);
    EXPECT_EQ(History.at(0)->property("description").toString(), "died");
    EXPECT_FALSE(History.at(0)->property("blessingWasGained").toBool());
    EXPECT_EQ(History.at(1)->property("timestamp").toString(), "2024-03-05, 07:09:10");
    EXPECT_TRUE(History.at(1)->property("blessingWasGained").toBool());
}

TEST(QmlBlessingDialogData, PromotionTextFollowsPremiumAndPromotion)
{
    TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    struct TCase
    {
        bool premium;
        bool promoted;
        const char* textId;
    };
    const TCase Cases[] = {
        {true, true, "blessings_dialog_premium_promoted"},
        {true, false, "blessings_dialog_premium_unpromoted"},
        {false, true, "blessings_dialog_nopremium_promoted"},
        {false, false, "blessings_dialog_nopremium_unpromoted"},
    };
    for (const TCase& Case : Cases)
    {
        TBlessingDialogData Data;
        Data.promoted = Case.promoted;
        Data.promotionLossReduction = 30;
        const TQmlBlessingDialogData Dialog(std::move(Data), Case.premium);
        EXPECT_EQ(Dialog.property("isPremium").toBool(), Case.premium);
        const QString Text = Dialog.property("promotionLossReductionText").toString();
        ASSERT_TRUE(qtTrId(Case.textId).contains("%1")) << Case.textId;
        EXPECT_EQ(Text, qtTrId(Case.textId).arg(30)) << Case.textId;
        EXPECT_TRUE(Text.contains("30")) << Case.textId;
    }

    // A change of the premium flag is announced and changes the text.
    TBlessingDialogData Data;
    Data.promoted = true;
    Data.promotionLossReduction = 30;
    TQmlBlessingDialogData Dialog(std::move(Data), false);
    QSignalSpy Changed(&Dialog, &TQmlBlessingDialogData::premiumStatusChanged);
    Dialog.setPremium(false);
    EXPECT_EQ(Changed.count(), 0);
    Dialog.setPremium(true);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Dialog.getPromotionLossReductionText(), qtTrId("blessings_dialog_premium_promoted").arg(30));
}

TEST(QmlBlessingDialogData, DeathPenaltyLinesInOrder)
{
    TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    const auto one = [](const char* Id, int Value) { return qtTrId(Id).arg(Value); };
    const auto two = [](const char* Id, int First, int Second)
    { return qtTrId(Id).arg(QString::number(First), QString::number(Second)); };

    struct TCase
    {
        const char* name;
        TBlessingDialogData data;
        QStringList expected;
    };
    TBlessingDialogData Equal;
    Equal.pvpDeathValueLow = Equal.pvpDeathValueHigh = 10;
    Equal.pveDeathValue = 20;
    Equal.backpackLossFirstValue = Equal.backpackLossSecondValue = 7;
    Equal.itemsLossFirstValue = Equal.itemsLossSecondValue = 3;
    // The adventurer's blessing without charges adds no line.
    Equal.blessings = {{1, 0, 0}};

    TBlessingDialogData Ranges;
    Ranges.pvpDeathValueLow = 10;
    Ranges.pvpDeathValueHigh = 25;
    Ranges.pveDeathValue = 100;
    Ranges.backpackLossFirstValue = 7;
    Ranges.backpackLossSecondValue = 100;
    Ranges.itemsLossFirstValue = 3;
    Ranges.itemsLossSecondValue = 10;
    Ranges.blessings = {{2, 1, 0}, {1, 1, 0}};
    Ranges.amuletOfLossEquipped = true;

    TBlessingDialogData Skull = Equal;
    Skull.hasSkull = true;
    Skull.amuletOfLossEquipped = true;
    TBlessingDialogData SkullOnly = Equal;
    SkullOnly.hasSkull = true;

    const QStringList EqualLines = {
        one("blessings_dialog_pvp_death_single_chance", 10),
        one("blessings_dialog_pve_death", 20),
        one("blessings_dialog_backpack_loss", 7),
        one("blessings_dialog_items_loss", 3),
    };
    const TCase Cases[] = {
        {"equal values", Equal, EqualLines},
        {"ranges, adventurer's blessing, amulet",
         Ranges,
         {two("blessings_dialog_pvp_death_range_chance", 10, 25), one("blessings_dialog_pve_death", 100),
          two("blessings_dialog_backpack_loss_pvp_pve", 7, 100), two("blessings_dialog_items_loss_pvp_pve", 3, 10),
          qtTrId("blessings_dialog_adventurers_blessing"), qtTrId("blessings_dialog_amulet_of_loss")}},
        {"skull with amulet", Skull,
         EqualLines + QStringList{qtTrId("blessings_dialog_amulet_of_loss_disabled_by_skull"),
                                  qtTrId("blessings_dialog_has_skull")}},
        {"skull", SkullOnly, EqualLines + QStringList{qtTrId("blessings_dialog_has_skull")}},
    };
    for (const TCase& Case : Cases)
    {
        TBlessingDialogData Data = Case.data;
        const TQmlBlessingDialogData Dialog(std::move(Data), true);
        EXPECT_EQ(Dialog.property("deathPenaltyText").toStringList(), Case.expected) << Case.name;
    }
    // The numbers reach the texts.
    EXPECT_TRUE(two("blessings_dialog_pvp_death_range_chance", 10, 25).contains("10"));
    EXPECT_TRUE(two("blessings_dialog_pvp_death_range_chance", 10, 25).contains("25"));
}

TEST(QmlBlessingDialogData, QmlReadsTheListsAndFollowsThePremiumFlag)
{
    TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    QQmlEngine Engine;
    QQmlComponent Component(&Engine);
    Component.setData(R"(
        import QtQml 2.2
        QtObject {
            property QtObject dialog
            readonly property string firstBlessing: dialog ? dialog.blessingsWithCharges[0].blessingName : ""
            readonly property string firstImage: dialog ? dialog.blessingsWithCharges[0].blessingImage : ""
            readonly property int blessingCount: dialog ? dialog.blessingsWithCharges.length : -1
            readonly property bool firstGained: dialog ? dialog.blessingHistory[0].blessingWasGained : true
            readonly property int penaltyLines: dialog ? dialog.deathPenaltyText.length : -1
            readonly property bool premium: dialog ? dialog.isPremium : false
            readonly property string promotion: dialog ? dialog.promotionLossReductionText : ""
        })",
                      QUrl());
    std::unique_ptr<QObject> pRoot(Component.create());
    ASSERT_NE(pRoot, nullptr) << Component.errorString().toStdString();

    TBlessingDialogData Data;
    Data.blessings = {{1, 1, 0}, {2, 3, 0}, {64, 1, 0}};
    Data.history = {{100, game::BLESSING_USAGE_BY_DEATH, "died"}};
    Data.promotionLossReduction = 30;
    TQmlBlessingDialogData Dialog(std::move(Data), false);
    pRoot->setProperty("dialog", QVariant::fromValue<QObject*>(&Dialog));
    EXPECT_EQ(pRoot->property("firstBlessing").toString(), "Turn of Fortune");
    EXPECT_EQ(pRoot->property("firstImage").toString(), "image://blessings-icons/8");
    EXPECT_EQ(pRoot->property("blessingCount").toInt(), 2);
    EXPECT_FALSE(pRoot->property("firstGained").toBool());
    // PvP, PvE, backpack, items and the adventurer's blessing.
    EXPECT_EQ(pRoot->property("penaltyLines").toInt(), 5);
    EXPECT_FALSE(pRoot->property("premium").toBool());
    EXPECT_EQ(pRoot->property("promotion").toString(), qtTrId("blessings_dialog_nopremium_unpromoted").arg(30));

    Dialog.setPremium(true);
    EXPECT_TRUE(pRoot->property("premium").toBool());
    EXPECT_EQ(pRoot->property("promotion").toString(), qtTrId("blessings_dialog_premium_unpromoted").arg(30));

    // QML only borrows the listed objects: collecting its garbage leaves them to the dialog data.
    Engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Dialog.getBlessingsWithCharges().at(0)->property("blessingId").toInt(), 2);
    pRoot->setProperty("dialog", QVariant::fromValue<QObject*>(nullptr));
}

} // namespace
} // namespace norva::test
