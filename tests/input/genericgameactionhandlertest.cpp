#include "input/genericgameactionhandler.h"

#include "chat/chatmessagemode.h"
#include "chat/chatmessagemodecolor.h"
#include "config/clientoptions.h"
#include "config/clientwindowoptions.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionbrowsefield.h"
#include "input/actions/gameactionchangecharacter.h"
#include "input/actions/gameactionconfigureshowoffsocket.h"
#include "input/actions/gameactioncontextmenuseparator.h"
#include "input/actions/gameactionlook.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionmoveup.h"
#include "input/actions/gameactionopen.h"
#include "input/actions/gameactionquitgame.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactionrotate.h"
#include "input/actions/gameactionsavetofile.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/actions/gameactionteleporttocoordinate.h"
#include "input/actions/gameactionthankyou.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/gameactionwrap.h"
#include "input/actions/liquidobjectapperancetypegameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace norva::test
{
namespace
{

namespace in = norva::input;
namespace proto = norva::protobuf::protocol;
using norva::config::EClientOption;
using norva::input::IGameAction;
using norva::worldmap::TWorldMapCoordinate;
using Handler = norva::input::TGenericGameActionHandler;

std::shared_ptr<in::IGameActionContext> containerSlot(uint8_t Container, int32_t Slot)
{
    return std::make_shared<in::TLocationContainerWithSlotGameActionContext>(Container, Slot);
}
std::shared_ptr<in::IGameActionContext> field(int32_t X, int32_t Y, int32_t Z)
{
    return std::make_shared<in::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(X, Y, Z));
}
std::shared_ptr<in::IGameActionContext> fieldStack(int32_t X, int32_t Y, int32_t Z, uint8_t Stack)
{
    return std::make_shared<in::TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(X, Y, Z),
                                                                                     Stack);
}
std::shared_ptr<in::IGameActionContext> objectType(uint16_t Id)
{
    return std::make_shared<in::TObjectApperanceTypeGameActionContext>(Id);
}

// A client message as the tests compare it: the signal's name and the message's bytes.
template <typename TMessage>
std::string entry(const std::string& Name, const TMessage& Message)
{
    return Name + " " + Message.SerializeAsString();
}

proto::ObjectPosition inventoryPosition(proto::INVENTORY_POSITION Slot)
{
    proto::ObjectPosition Position;
    Position.mutable_inventory_position()->set_slot(Slot);
    return Position;
}
proto::ObjectPosition containerPosition(uint32_t Container, uint32_t Slot)
{
    proto::ObjectPosition Position;
    Position.mutable_container_position()->set_container_id(Container);
    Position.mutable_container_position()->set_slot_index(Slot);
    return Position;
}
proto::ObjectPosition mapPosition(uint32_t X, uint32_t Y, uint32_t Z, uint32_t Stack)
{
    proto::ObjectPosition Position;
    auto& Coordinate = *Position.mutable_worldmap_position()->mutable_coordinate();
    Coordinate.set_x(X);
    Coordinate.set_y(Y);
    Coordinate.set_z(Z);
    Position.mutable_worldmap_position()->set_stack_position(Stack);
    return Position;
}
proto::ObjectIdentifier identifier(uint32_t Type)
{
    proto::ObjectIdentifier Identifier;
    Identifier.set_type_id(Type);
    return Identifier;
}
template <typename TMessage>
TMessage objectMessage(const proto::ObjectPosition& Position, const proto::ObjectIdentifier& Identifier)
{
    TMessage Message;
    *Message.mutable_object_position() = Position;
    *Message.mutable_object_identifier() = Identifier;
    return Message;
}
proto::Coordinate coordinate(uint32_t X, uint32_t Y, uint32_t Z)
{
    proto::Coordinate Coordinate;
    Coordinate.set_x(X);
    Coordinate.set_y(Y);
    Coordinate.set_z(Z);
    return Coordinate;
}

// Records every client message as entry() makes it, and the character-selection request by its
// name.
class TSentMessages
{
public:
    explicit TSentMessages(Handler& H)
    {
        record(H, &Handler::sendToggleWrapState, "ToggleWrapState");
        record(H, &Handler::sendTurnObject, "TurnObject");
        record(H, &Handler::sendUseObject, "UseObject");
        record(H, &Handler::sendLook, "Look");
        record(H, &Handler::sendBrowseField, "BrowseField");
        record(H, &Handler::sendMoveObject, "MoveObject");
        record(H, &Handler::sendQuitGame, "QuitGame");
        record(H, &Handler::sendThankYou, "ThankYou");
        record(H, &Handler::sendRequestResourceBalance, "RequestResourceBalance");
        record(H, &Handler::sendTeleport, "Teleport");
        record(H, &Handler::sendConfigureShowOffSocket, "ConfigureShowOffSocket");
        QObject::connect(&H, &Handler::showCharacterSelectionDialog,
                         [this] { Sent.push_back("showCharacterSelectionDialog"); });
    }

    std::vector<std::string> Sent;

private:
    template <typename TMessage>
    void record(Handler& H, void (Handler::*Signal)(const TMessage&), const std::string& Name)
    {
        QObject::connect(&H, Signal, [this, Name](const TMessage& Message) { Sent.push_back(entry(Name, Message)); });
    }
};

class GenericGameActionHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override { in::registerGameActionMetaType(); }

    std::vector<std::shared_ptr<IGameAction>> published() const
    {
        std::vector<std::shared_ptr<IGameAction>> Actions;
        for (const auto& Arguments : Published)
        {
            Actions.push_back(Arguments.at(0).value<std::shared_ptr<IGameAction>>());
        }
        return Actions;
    }

    void setOptions(std::initializer_list<EClientOption> Ids, bool Value)
    {
        for (const auto Id : Ids)
        {
            Options->setBoolOption(Id, Value);
        }
    }

    std::string huds() const
    {
        return std::string(Options->getBoolOption(EClientOption::playerHudEnabled) ? "player" : "-") + "/" +
               (Options->getBoolOption(EClientOption::creatureHudEnabled) ? "creatures" : "-");
    }

    QTemporaryDir Installation;
    std::shared_ptr<norva::config::TClientOptions> Options = std::make_shared<norva::config::TClientOptions>();
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> Files =
        std::make_shared<norva::shared::TNorvaFileSystemHelper>(QDir(Installation.path()),
                                                                std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<norva::container::TContainerStorage> Containers =
        std::make_shared<norva::container::TContainerStorage>();
    Handler H{Containers, std::make_shared<norva::protocol::TGameActionContextHelper>(), Options, nullptr, Files};
    TSentMessages Messages{H};
    QSignalSpy Published{&H, &Handler::publishGameAction};
};

struct TMessageCase
{
    const char* name;
    std::shared_ptr<IGameAction> action;
    std::vector<std::string> sent;
};

TEST_F(GenericGameActionHandlerTest, EachActionSendsItsClientMessage)
{
    const auto Bag = containerSlot(3, 7);
    const auto BagPosition = containerPosition(3, 7);
    auto OpenInBag = objectMessage<proto::GameclientMessageUseObject>(BagPosition, identifier(2854));
    OpenInBag.set_container_id(3);
    auto OpenOnMap = objectMessage<proto::GameclientMessageUseObject>(mapPosition(100, 200, 7, 2), identifier(2854));
    OpenOnMap.set_container_id(0);
    auto Fluid = identifier(2874);
    Fluid.set_data(5);
    proto::GameclientMessageTeleport Teleport;
    *Teleport.mutable_destination_coordinate() = coordinate(32000, 31000, 6);
    proto::GameclientMessageBrowseField Browse;
    *Browse.mutable_field_coordinate() = coordinate(40, 50, 8);
    proto::GameclientMessageRequestResourceBalance Cores;
    Cores.set_resource_type(proto::RESOURCE_EXALTED_CORES);
    proto::GameclientMessageRequestResourceBalance BankGold;
    BankGold.set_resource_type(proto::RESOURCE_BANK_GOLD_BALANCE);
    proto::GameclientMessageThankYou Thanks;
    Thanks.set_statement_id(4711);
    const auto Wrap =
        entry("ToggleWrapState", objectMessage<proto::GameclientMessageToggleWrapState>(BagPosition, identifier(10)));

    const std::vector<TMessageCase> Cases = {
        {"use in the inventory",
         std::make_shared<in::TGameActionUse>(std::make_shared<in::TLocationInventoryGameActionContext>(6),
                                              objectType(3031)),
         {entry("UseObject", objectMessage<proto::GameclientMessageUseObject>(
                                 inventoryPosition(proto::INVENTORY_POSITION_LEFT_HAND), identifier(3031)))}},
        {"open in container 3",
         std::make_shared<in::TGameActionOpen>(Bag, objectType(2854)),
         {entry("UseObject", OpenInBag)}},
        {"open on the map",
         std::make_shared<in::TGameActionOpen>(fieldStack(100, 200, 7, 2), objectType(2854)),
         {entry("UseObject", OpenOnMap)}},
        {"look at a fluid",
         std::make_shared<in::TGameActionLook>(
             fieldStack(1, 2, 3, 1), std::make_shared<in::TLiquidObjectApperanceTypeGameActionContext>(2874, 5)),
         {entry("Look", objectMessage<proto::GameclientMessageLook>(mapPosition(1, 2, 3, 1), Fluid))}},
        {"wrap", std::make_shared<in::TGameActionWrap>(Bag, objectType(10)), {Wrap}},
        {"unwrap sends the same toggle", std::make_shared<in::TGameActionUnwrap>(Bag, objectType(10)), {Wrap}},
        {"rotate",
         std::make_shared<in::TGameActionRotate>(fieldStack(5, 6, 7, 0), objectType(11)),
         {entry("TurnObject",
                objectMessage<proto::GameclientMessageTurnObject>(mapPosition(5, 6, 7, 0), identifier(11)))}},
        {"configure a show-off socket",
         std::make_shared<in::TGameActionConfigureShowOffSocket>(fieldStack(5, 6, 7, 1), objectType(12)),
         {entry("ConfigureShowOffSocket", objectMessage<proto::GameclientMessageConfigureShowOffSocket>(
                                              mapPosition(5, 6, 7, 1), identifier(12)))}},
        {"teleport",
         std::make_shared<in::TGameActionTeleportToCoordinate>(24, TWorldMapCoordinate(32000, 31000, 6)),
         {entry("Teleport", Teleport)}},
        {"browse a field",
         std::make_shared<in::TGameActionBrowseField>(field(40, 50, 8)),
         {entry("BrowseField", Browse)}},
        {"browse a container slot", std::make_shared<in::TGameActionBrowseField>(Bag), {}},
        {"quit",
         std::make_shared<in::TGameActionQuitGame>(true),
         {entry("QuitGame", proto::GameclientMessageQuitGame())}},
        {"highest resource type",
         std::make_shared<in::TGameActionRequestResourceBalance>(72),
         {entry("RequestResourceBalance", Cores)}},
        {"lowest resource type",
         std::make_shared<in::TGameActionRequestResourceBalance>(0),
         {entry("RequestResourceBalance", BankGold)}},
        {"thank you", std::make_shared<in::TGameActionThankYou>(4711), {entry("ThankYou", Thanks)}},
        {"change character", std::make_shared<in::TGameActionChangeCharacter>(), {"showCharacterSelectionDialog"}},
        {"use with is not this handler's", std::make_shared<in::TGameActionUseWith>(Bag, objectType(3)), {}},
        {"a separator is nobody's", std::make_shared<in::TGameActionContextMenuSeparator>(), {}},
        {"no action", nullptr, {}},
        {"a bare use carries nothing to send", std::make_shared<in::TGameActionSimple>(3), {}},
        {"a bare thank-you carries nothing to send", std::make_shared<in::TGameActionSimple>(154), {}},
        {"resetting the hunting session sends nothing", std::make_shared<in::TGameActionSimple>(250), {}},
    };
    for (const auto& Case : Cases)
    {
        Messages.Sent.clear();
        H.handleGameAction(Case.action);
        EXPECT_EQ(Messages.Sent, Case.sent) << Case.name;
    }
}

TEST_F(GenericGameActionHandlerTest, UnknownResourceTypeThrowsAndSendsNothing)
{
    for (const int32_t Type : {3, -1, 73})
    {
        EXPECT_THROW(
            {
                try
                {
                    H.handleGameAction(std::make_shared<in::TGameActionRequestResourceBalance>(Type));
                }
                catch (const std::runtime_error& Error)
                {
                    EXPECT_STREQ(Error.what(), "unhandled enum value");
                    throw;
                }
            },
            std::runtime_error)
            << Type;
    }
    EXPECT_TRUE(Messages.Sent.empty());
}

TEST_F(GenericGameActionHandlerTest, MoveUpPublishesOneWholeStackMoveToTheParentAndSendsNothing)
{
    const auto Source = containerSlot(4, 9);
    const auto Object = objectType(3031);
    H.handleGameAction(std::make_shared<in::TGameActionMoveUp>(Source, Object));

    ASSERT_EQ(Published.count(), 1);
    const auto pMove = std::dynamic_pointer_cast<in::TGameActionMoveObject>(published().at(0));
    ASSERT_TRUE(pMove);
    EXPECT_EQ(pMove->getType(), 39);
    EXPECT_EQ(pMove->getSource(), Source);
    EXPECT_EQ(pMove->getObject(), Object);
    EXPECT_EQ(pMove->getCount(), 255);
    const auto pDestination =
        std::dynamic_pointer_cast<in::TLocationContainerWithSlotGameActionContext>(pMove->getDestination());
    ASSERT_TRUE(pDestination);
    EXPECT_EQ(pDestination->getContainerID(), 4);
    EXPECT_EQ(pDestination->getSlot(), 254);
    EXPECT_FALSE(pDestination->isNonPlayerCorpse());
    EXPECT_FALSE(pDestination->isBrowseField());
    EXPECT_TRUE(Messages.Sent.empty());
}

TEST_F(GenericGameActionHandlerTest, OpenInNewWindowAsksForTheLowestFreeContainerWindow)
{
    const auto openInNewWindowSends = [this]
    {
        Messages.Sent.clear();
        H.handleGameAction(std::make_shared<in::TGameActionOpenInNewWindow>(containerSlot(1, 4), objectType(2854)));
        auto Expected = objectMessage<proto::GameclientMessageUseObject>(containerPosition(1, 4), identifier(2854));
        return std::make_pair(Messages.Sent, Expected);
    };
    for (const norva::container::TContainerID Id : {0, 1, 3})
    {
        norva::container::TContainer::TDescription Description;
        Description.containerId = Id;
        Containers->addContainer(std::make_shared<norva::container::TContainer>(Description));
    }
    auto [Sent, Expected] = openInNewWindowSends();
    Expected.set_container_id(2);
    EXPECT_EQ(Sent, std::vector<std::string>{entry("UseObject", Expected)}) << "not the holding container 1";

    Containers->removeContainer(0);
    std::tie(Sent, Expected) = openInNewWindowSends();
    Expected.set_container_id(0);
    EXPECT_EQ(Sent, std::vector<std::string>{entry("UseObject", Expected)}) << "window 0 is free again";
}

TEST_F(GenericGameActionHandlerTest, SmartClickIsRepublishedAsTheActionItCarries)
{
    const auto Carried = std::make_shared<in::TGameActionLook>(field(1, 1, 7), objectType(1));
    H.handleGameAction(std::make_shared<in::TGameActionSmartClick>(Carried));
    ASSERT_EQ(Published.count(), 1);
    EXPECT_EQ(published().at(0), Carried);
    // The carried look is not acted on here: it comes back through the router.
    EXPECT_TRUE(Messages.Sent.empty());
}

TEST_F(GenericGameActionHandlerTest, ThankYouPublishesTheConsoleTextThenTheMapText)
{
    H.handleGameAction(std::make_shared<in::TGameActionThankYou>(9));
    proto::GameclientMessageThankYou Thanks;
    Thanks.set_statement_id(9);
    ASSERT_EQ(Messages.Sent, std::vector<std::string>{entry("ThankYou", Thanks)});
    const auto Actions = published();
    ASSERT_EQ(Actions.size(), 2u);
    const QColor StatusColor = norva::chat::getColorForChatMessageMode(norva::chat::EChatmessageMode::Status);
    const int32_t ExpectedTypes[] = {155, 156};
    for (size_t i = 0; i < Actions.size(); ++i)
    {
        const auto pText = std::dynamic_pointer_cast<in::TGameActionAddTextMessage>(Actions[i]);
        ASSERT_TRUE(pText);
        EXPECT_EQ(pText->getType(), ExpectedTypes[i]);
        EXPECT_EQ(pText->getText(), qtTrId("thank_you_for_your_feedback"));
        EXPECT_EQ(pText->getColor(), StatusColor);
    }
}

TEST_F(GenericGameActionHandlerTest, HudToggleCyclesThroughBothHudsWhenBothHaveItems)
{
    setOptions({EClientOption::playerShowName, EClientOption::creatureShowHealth}, true);
    setOptions({EClientOption::playerHudEnabled, EClientOption::creatureHudEnabled}, true);
    std::vector<std::string> Seen;
    for (int i = 0; i < 4; ++i)
    {
        H.handleGameAction(std::make_shared<in::TGameActionSimple>(99));
        Seen.push_back(huds());
    }
    EXPECT_EQ(Seen, (std::vector<std::string>{"-/creatures", "player/-", "-/-", "player/creatures"}));
}

TEST_F(GenericGameActionHandlerTest, HudToggleInvertsOnlyTheHudThatHasItems)
{
    const std::initializer_list<EClientOption> PlayerItems = {
        EClientOption::playerShowName, EClientOption::playerShowHealth, EClientOption::playerShowMana,
        EClientOption::playerShowMarks};
    const std::initializer_list<EClientOption> CreatureItems = {
        EClientOption::creatureShowName, EClientOption::creatureShowHealth, EClientOption::creatureShowMarks,
        EClientOption::creatueShowNpcIcon};
    setOptions({EClientOption::playerHudEnabled, EClientOption::creatureHudEnabled}, true);

    setOptions(PlayerItems, false);
    setOptions(CreatureItems, false);
    H.handleGameAction(std::make_shared<in::TGameActionSimple>(99));
    EXPECT_EQ(huds(), "player/creatures") << "no items: nothing changes";

    Options->setBoolOption(EClientOption::playerShowMarks, true);
    H.handleGameAction(std::make_shared<in::TGameActionSimple>(99));
    H.handleGameAction(std::make_shared<in::TGameActionSimple>(99));
    H.handleGameAction(std::make_shared<in::TGameActionSimple>(99));
    EXPECT_EQ(huds(), "-/creatures") << "player items only";

    Options->setBoolOption(EClientOption::playerShowMarks, false);
    Options->setBoolOption(EClientOption::creatueShowNpcIcon, true);
    H.handleGameAction(std::make_shared<in::TGameActionSimple>(99));
    EXPECT_EQ(huds(), "-/-") << "creature items only";
}

TEST_F(GenericGameActionHandlerTest, FullscreenAndPlaytimeIndicatorTogglesInvertTheirOption)
{
    const bool Borderless = Options->getClientWindowOptions().isBorderless;
    QSignalSpy WindowOptionsChanged(Options.get(), &norva::config::TClientOptions::clientWindowOptionsChanged);
    H.handleGameAction(std::make_shared<in::TGameActionSimple>(191));
    EXPECT_EQ(Options->getClientWindowOptions().isBorderless, !Borderless);
    EXPECT_EQ(WindowOptionsChanged.count(), 1);
    H.handleGameAction(std::make_shared<in::TGameActionSimple>(191));
    EXPECT_EQ(Options->getClientWindowOptions().isBorderless, Borderless);

    const auto Indicator = EClientOption::showDailyRemainingTournamentPlaytimeIndicator;
    const bool Shown = Options->getBoolOption(Indicator);
    H.handleGameAction(std::make_shared<in::TGameActionSimple>(163));
    EXPECT_EQ(Options->getBoolOption(Indicator), !Shown);
    EXPECT_TRUE(Messages.Sent.empty());
}

TEST_F(GenericGameActionHandlerTest, SavesTextsAndJsonDocumentsToFiles)
{
    const QString TextPath = Installation.filePath("notes.txt");
    {
        QFile Old(TextPath);
        ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
        Old.write("an older and much longer content");
    }
    H.handleGameAction(std::make_shared<in::TGameActionSaveTextToFile>("first line\nsecond", TextPath));
    QFile Text(TextPath);
    ASSERT_TRUE(Text.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(Text.readAll()), QStringLiteral("first line\nsecond"));

    // A file that cannot be written never lets an error out of the handler.
    EXPECT_NO_THROW(H.handleGameAction(
        std::make_shared<in::TGameActionSaveTextToFile>("x", Installation.filePath("missing/dir/notes.txt"))));
    EXPECT_FALSE(QFile::exists(Installation.filePath("missing/dir/notes.txt")));

    const QString JsonPath = Installation.filePath("analyser.json");
    const QJsonDocument Document(QJsonObject{{"damage", 120}, {"name", "hunt"}});
    H.handleGameAction(std::make_shared<in::TGameActionSaveJsonDocumentToFile>(Document, JsonPath));
    QFile Json(JsonPath);
    ASSERT_TRUE(Json.open(QIODevice::ReadOnly));
    const QByteArray Written = Json.readAll();
    EXPECT_EQ(Written, Document.toJson(QJsonDocument::Indented));
    EXPECT_TRUE(Written.contains('\n'));

    EXPECT_NO_THROW(H.handleGameAction(std::make_shared<in::TGameActionSaveJsonDocumentToFile>(
        Document, Installation.filePath("missing/dir/analyser.json"))));

    // The reports a save carries: the saved one after a write, the failed text, with the path and
    // the reason, after a failure; never both.
    std::vector<std::shared_ptr<in::IGameAction>> Reports;
    QObject::connect(&H, &in::TGenericGameActionHandler::publishGameAction,
                     [&](std::shared_ptr<in::IGameAction> pAction) { Reports.push_back(std::move(pAction)); });
    const auto pSavedReport = std::make_shared<in::TGameActionAddTextMessage>(QStringLiteral("saved"));
    for (const bool Fails : {false, true})
    {
        SCOPED_TRACE(Fails ? "fails" : "written");
        Reports.clear();
        const QString Path = Installation.filePath(Fails ? "missing/dir/report.txt" : "report.txt");
        const auto pText = std::make_shared<in::TGameActionSaveTextToFile>("report", Path);
        pText->setReports(pSavedReport, QStringLiteral("not saved to %1: %2"));
        const auto pJson = std::make_shared<in::TGameActionSaveJsonDocumentToFile>(Document, Path + ".json");
        pJson->setReports(pSavedReport, QStringLiteral("not saved to %1: %2"));
        H.handleGameAction(pText);
        H.handleGameAction(pJson);
        ASSERT_EQ(Reports.size(), 2u);
        for (std::size_t Index = 0; Index < Reports.size(); ++Index)
        {
            const auto pMessage = std::dynamic_pointer_cast<in::TGameActionAddTextMessage>(Reports[Index]);
            ASSERT_NE(pMessage, nullptr);
            if (!Fails)
            {
                EXPECT_EQ(Reports[Index], pSavedReport);
                continue;
            }
            const QString Expected = QStringLiteral("not saved to %1: ").arg(Index == 0 ? Path : Path + ".json");
            EXPECT_TRUE(pMessage->getText().startsWith(Expected)) << pMessage->getText().toStdString();
            EXPECT_GT(pMessage->getText().size(), Expected.size()) << "the reason follows";
        }
        EXPECT_EQ(QFile::exists(Path), !Fails);
    }
}

} // namespace
} // namespace norva::test
