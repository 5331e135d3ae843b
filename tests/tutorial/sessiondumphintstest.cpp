// The hints document of a tutorial replay: its validation with every error text, its defaults, the
// hints it builds, and the life cycle and matching of a condition.
#include "tutorial/sessiondumphints.h"

#include "chat/chatchannelidentifier.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionopen.h"
#include "input/actions/gameactionplayermovementintent.h"
#include "input/actions/gameactionsendchatmessage.h"
#include "input/actions/gameactionsessiondumpskipto.h"
#include "input/actions/gameactionstarttalkingtonpc.h"
#include "input/actions/gameactiontutorialhints.h"
#include "input/actions/gameactiontutorialmarkers.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionuse.h"
#include "input/actions/gameactionusewith.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTranslator>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using namespace norva::tutorial;
using namespace norva::input;
using norva::worldmap::TWorldMapCoordinate;

const char* const Outfits = R"("outfit": {
    "male": {"id": 130, "head": 1, "torso": 2, "legs": 3, "detail": 4, "addons": 1},
    "female": {"id": 65672, "head": 134, "torso": 133, "legs": 0, "detail": 255, "addons": 6}})";

QJsonDocument document(const QString& Actions)
{
    return QJsonDocument::fromJson(QStringLiteral("{%1, \"actions\": {%2}}").arg(Outfits, Actions).toUtf8());
}

// The hints of a document whose only timestamp 100 holds the given hint objects.
std::vector<std::shared_ptr<TSessiondumpHintBase>> hintsOf(const QString& HintObjects)
{
    return TSessiondumpHints(document(QStringLiteral("\"100\": [%1]").arg(HintObjects))).getHints();
}

std::shared_ptr<TSessiondumpHintCondition> conditionOf(const QString& Kind, const QString& Data)
{
    const auto Hints =
        hintsOf(QStringLiteral(R"({"type": "CONDITION", "conditiontype": "%1", "conditiondata": {%2}})").arg(Kind, Data));
    if (Hints.size() != 1)
    {
        return {};
    }
    return std::dynamic_pointer_cast<TSessiondumpHintCondition>(Hints.front());
}

std::string errorOf(const QByteArray& Json)
{
    try
    {
        TSessiondumpHints Hints{QJsonDocument::fromJson(Json)};
    }
    catch (const std::invalid_argument& Error)
    {
        return Error.what();
    }
    return "no error";
}

template <typename T> const T& actionAt(const std::vector<std::shared_ptr<IGameAction>>& Actions, size_t Index)
{
    const auto* pAction = dynamic_cast<const T*>(Actions.at(Index).get());
    if (pAction == nullptr)
    {
        throw std::runtime_error("unexpected action class at " + std::to_string(Index));
    }
    return *pAction;
}

std::shared_ptr<IGameActionContext> field(int X, int Y, int Z)
{
    return std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(X, Y, Z));
}

std::shared_ptr<IGameActionContext> objectType(uint16_t Id)
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(Id);
}

TEST(SessiondumpHintsDocument, EveryInvalidDocumentNamesItsError)
{
    const std::string Document = "Invalid sessiondump hints json document";
    const std::string Timestamp = "Invalid timeststamp in sessiondump hints json document";
    const std::string Hint = "Invalid sessiondump hint json object";
    const QByteArray Male = R"("male": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0})";
    const QByteArray Female = R"("female": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0})";
    const auto withActions = [&](const QByteArray& Actions)
    { return "{\"outfit\": {" + Male + ", " + Female + "}, \"actions\": {" + Actions + "}}"; };
    const auto withHint = [&](const QByteArray& HintObject) { return withActions("\"5\": [" + HintObject + "]"); };
    const auto withCondition = [&](const QByteArray& Kind, const QByteArray& Data)
    {
        return withHint(R"({"type": "CONDITION", "conditiontype": ")" + Kind + R"(", "conditiondata": {)" + Data +
                        "}}");
    };
    const QByteArray Field = R"({"x": 100, "y": 200, "z": 7})";

    const std::vector<std::pair<QByteArray, std::string>> Cases = {
        {"", Document},
        {"not json", Document},
        {"[]", Document},
        {R"({"actions": {}})", Document},
        {"{\"outfit\": {" + Male + "}, \"actions\": {}}", Document},
        {"{\"outfit\": {\"male\": 1, " + Female + "}, \"actions\": {}}", Document},
        {"{\"outfit\": {" + Male + ", " + Female + "}}", Document},
        {"{\"outfit\": {" + Male + ", " + Female + "}, \"actions\": []}", Document},
        {R"({"outfit": {"male": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0}, )" + Female +
             R"(}, "actions": {}})",
         Document},
        {R"({"outfit": {"male": {"id": 1.5, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}, )" +
             Female + R"(}, "actions": {}})",
         Document},
        {R"({"outfit": {"male": {"id": "1", "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}, )" +
             Female + R"(}, "actions": {}})",
         Document},
        {withActions(R"("5": {})"), Document},
        {withActions(R"("5": [1])"), Document},
        {withActions(R"("-5": [])"), Timestamp},
        {withActions(R"("1e3": [])"), Timestamp},
        {withActions(R"("+7": [])"), Timestamp},
        {withActions(R"("4294967296": [])"), Timestamp},
        {withActions(R"("": [])"), Timestamp},
        {withHint(R"({"skiptotimestamp": 1})"), Hint},
        {withHint(R"({"type": 2})"), Hint},
        {withHint(R"({"type": "SKIP_TO"})"), Hint},
        {withHint(R"({"type": "SKIP_TO", "skiptotimestamp": 2.5})"), Hint},
        {withHint(R"({"type": "SWITCH_CHANNEL", "channelid": "7"})"), Hint},
        {withHint(R"({"type": "TUTORIAL_PROGRESS", "tutorialprogress": 3})"), Hint},
        {withHint(R"({"type": "CONDITION", "conditiondata": {}})"), Hint},
        {withHint(R"({"type": "CONDITION", "conditiontype": "USE"})"), Hint},
        {withCondition("AUTOWALK", ""), Hint},
        {withCondition("AUTOWALK", R"("coordinate": {"y": 1, "z": 7})"), Hint},
        {withCondition("AUTOWALK", R"("coordinate": {"x": 1, "y": 1, "z": 7, "stackposition": 1})"), Hint},
        {withCondition("AUTOWALK", R"("coordinate": {"x": 65535, "y": 3, "z": 0})"), Hint},
        {withCondition("AUTOWALK", R"("coordinate": )" + Field + R"(, "texthint": {"border": false})"), Hint},
        {withCondition("AUTOWALK", R"("coordinate": )" + Field + R"(, "texthint": {"text": "ok", "border": 1})"),
         Hint},
        {withCondition("MOVE", R"("objecttypeid": 3, "amount": 1, "source": )" + Field), Hint},
        {withCondition("MOVE", R"("amount": 1, "source": )" + Field + R"(, "destination": )" + Field), Hint},
        {withCondition("ATTACK", R"("creatureid": "x")"), Hint},
        {withCondition("GREET", ""), Hint},
        {withCondition("USE", R"("coordinate": )" + Field), Hint},
        {withCondition("OPEN_IN_NEW_WINDOW", R"("usetypeid": 5)"), Hint},
        {withCondition("TALK", R"("text": 5)"), Hint},
        {withCondition("USE_WITH", R"("objecttypeid": 1, "targettypeid": 2, "coordinate": )" + Field), Hint},
        {withCondition("USE", R"("usetypeid": 5, "coordinate": )" + Field +
                                  R"(, "texthint": {"text": "ok", "textanchor": 4})"),
         Hint},
    };
    for (const auto& [Json, Expected] : Cases)
    {
        EXPECT_EQ(errorOf(Json), Expected) << Json.toStdString();
    }
}

TEST(SessiondumpHintsDocument, TheReadersRefuseGameActionTypesTheyDoNotBuild)
{
    const QJsonObject Data{{"creatureid", 5}, {"usetypeid", 5}, {"coordinate", QJsonObject{{"x", 1}, {"y", 1}, {"z", 7}}}};
    try
    {
        TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject(Data, GameActionType::Use);
        FAIL() << "no error";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(),
                     "TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject: Invalid game action type");
    }
    try
    {
        TSessiondumpHintCondition::createUseHintFromJsonObject(Data, GameActionType::Attack);
        FAIL() << "no error";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(), "TSessiondumpHintCondition::createUseHintFromJsonObject: Invalid game action type");
    }
    EXPECT_NE(TSessiondumpHintCondition::createUseHintFromJsonObject(Data, GameActionType::OpenInNewWindow), nullptr);
    EXPECT_NE(TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject(Data, GameActionType::StartTalkingToNPC),
              nullptr);
}

TEST(SessiondumpHintsDocument, OutfitsKeepTheLowBitsAndDropColoursOutsideThePalette)
{
    const TSessiondumpHints Hints(document(QString()));
    const auto& Male = Hints.getMaleOutfit();
    EXPECT_EQ(Male.typeId, 130);
    EXPECT_EQ(Male.head, 1);
    EXPECT_EQ(Male.torso, 2);
    EXPECT_EQ(Male.legs, 3);
    EXPECT_EQ(Male.detail, 4);
    EXPECT_TRUE(Male.firstAddon);
    EXPECT_FALSE(Male.secondAddon);

    const auto& Female = Hints.getFemaleOutfit();
    EXPECT_EQ(Female.typeId, 136) << "65672 keeps its low 16 bits";
    EXPECT_EQ(Female.head, 0) << "134 lies past the palette";
    EXPECT_EQ(Female.detail, 0) << "255 lies past the palette";
    EXPECT_EQ(Female.legs, 0);
    EXPECT_FALSE(Female.firstAddon) << "addons 6: bit 0 clear";
    EXPECT_TRUE(Female.secondAddon);
    EXPECT_TRUE(Hints.getHints().empty());
}

TEST(SessiondumpHintsDocument, HintsAreOrderedByNumericTimestampAndKeepTheirArrayOrder)
{
    const TSessiondumpHints Hints(document(R"("10000": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "late"}],
        "900": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "a"}, {"type": "FOO"},
                {"type": "SKIP_TO", "skiptotimestamp": -20},
                {"type": "CONDITION", "conditiontype": "FOO", "conditiondata": {}},
                {"type": "SWITCH_CHANNEL", "channelid": 131070}],
        "0": [{"type": "SWITCH_CHANNEL", "channelid": 131071}])"));
    const auto List = Hints.getHints();
    ASSERT_EQ(List.size(), 5u) << "unknown kinds are skipped";
    const std::vector<std::pair<int64_t, int32_t>> Expected = {{0, TSessiondumpHintBase::SwitchChannel},
                                                               {900, TSessiondumpHintBase::TutorialProgress},
                                                               {900, TSessiondumpHintBase::SkipTo},
                                                               {900, TSessiondumpHintBase::SwitchChannel},
                                                               {10000, TSessiondumpHintBase::TutorialProgress}};
    for (size_t Index = 0; Index < Expected.size(); ++Index)
    {
        EXPECT_EQ(List[Index]->getTimestamp(), Expected[Index].first) << Index;
        EXPECT_EQ(List[Index]->getHintType(), Expected[Index].second) << Index;
        EXPECT_FALSE(List[Index]->isProcessed());
    }

    const auto Local = List[0]->takeGameActions();
    ASSERT_EQ(Local.size(), 1u);
    EXPECT_EQ(Local[0]->getType(), GameActionType::OpenChatChannel);
    EXPECT_EQ(actionAt<TGameActionChatChannel>(Local, 0).getIdentifier()->getType(),
              norva::chat::EChatChannelIdentifierType::LocalChat);
    EXPECT_TRUE(List[0]->isProcessed());
    EXPECT_EQ(actionAt<TGameActionChatChannel>(List[3]->takeGameActions(), 0).getIdentifier()->getType(),
              norva::chat::EChatChannelIdentifierType::ServerLog);
    EXPECT_EQ(actionAt<TGameActionTutorialProgress>(List[1]->takeGameActions(), 0).getProgress(), "a");
    EXPECT_EQ(actionAt<TGameActionSessiondumpSkipTo>(List[2]->takeGameActions(), 0).getTargetTime(), -20)
        << "the target is sign-extended";
}

TEST(SessiondumpHintsDocument, PendingHintsAndMarkingBeforeATime)
{
    TSessiondumpHints Hints(document(R"("300": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "c"}],
        "100": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "a"}],
        "200": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "b"}])"));
    const auto List = Hints.getHints();
    EXPECT_EQ(Hints.getNextPendingHint(), List[0]);
    Hints.markHintsProcessedBefore(100);
    EXPECT_EQ(Hints.getNextPendingHint(), List[0]) << "a hint at the time itself stays pending";
    Hints.markHintsProcessedBefore(201);
    EXPECT_TRUE(List[0]->isProcessed());
    EXPECT_TRUE(List[1]->isProcessed());
    EXPECT_EQ(Hints.getNextPendingHint(), List[2]);

    // A hint added later with an earlier time goes before the pending one.
    auto pEarly = std::make_shared<TSessiondumpHintTutorialProgress>("early");
    pEarly->setTimestamp(50);
    Hints.addHint(pEarly);
    EXPECT_EQ(Hints.getNextPendingHint(), pEarly);
    Hints.markHintsProcessedBefore(1000);
    EXPECT_EQ(Hints.getNextPendingHint(), nullptr);
}

TEST(SessiondumpHintsDocument, LocationsBecomeTheirContexts)
{
    const auto contextOf = [](const QString& Location)
    {
        const auto pCondition = conditionOf("USE", QStringLiteral(R"("usetypeid": 7, "coordinate": %1)").arg(Location));
        if (!pCondition)
        {
            throw std::runtime_error("no condition");
        }
        return dynamic_cast<const TGameActionUse&>(*pCondition->getExpectedGameAction()).getLocation();
    };
    const auto pInventory = contextOf(R"({"x": 65535, "y": 63, "z": 9})");
    ASSERT_EQ(pInventory->getContextType(), IGameActionContext::LocationInventory);
    EXPECT_EQ(dynamic_cast<const TLocationInventoryGameActionContext&>(*pInventory).getInventorySlot(), 63);

    const auto pContainer = contextOf(R"({"x": 65535, "y": 66, "z": 9})");
    ASSERT_EQ(pContainer->getContextType(), IGameActionContext::LocationContainerWithSlot);
    EXPECT_EQ(dynamic_cast<const TLocationContainerWithSlotGameActionContext&>(*pContainer).getContainerID(), 2);
    EXPECT_EQ(dynamic_cast<const TLocationContainerWithSlotGameActionContext&>(*pContainer).getSlot(), 9);

    const auto pStacked = contextOf(R"({"x": 100, "y": 200, "z": 7, "stackposition": 3})");
    ASSERT_EQ(pStacked->getContextType(), IGameActionContext::LocationWorldMapCoordinateWithStackPosition);
    const auto& Stacked = dynamic_cast<const TLocationWorldMapCoordinateWithStackPositionContext&>(*pStacked);
    EXPECT_EQ(Stacked.getCoordinate(), TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(Stacked.getStackPosition(), 3);

    const auto pField = contextOf(R"({"x": 100, "y": 200, "z": 7})");
    EXPECT_TRUE(pField->isEqual(*field(100, 200, 7)));
}

// Translates the one id "hint_walk_here" the way the program's id-based translation would.
class TWalkHereTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* SourceText, const char* = nullptr, int = -1) const override
    {
        return QByteArray(SourceText) == "hint_walk_here" ? QStringLiteral("Walk here") : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(SessiondumpHintsDocument, ConditionsPublishTheirMarkersAndHintsInOrder)
{
    TWalkHereTranslator Translator;
    QCoreApplication::installTranslator(&Translator);
    const QString Field = R"({"x": 100, "y": 200, "z": 7})";
    const QString Slot = R"({"x": 65535, "y": 3, "z": 0})";

    // AUTOWALK: marker, then the text hint with its defaults (border on, anchored top left), its
    // text translated.
    const auto pWalk = conditionOf("AUTOWALK", QStringLiteral(R"("coordinate": %1, "texthint": {"text": "hint_walk_here"})").arg(Field));
    ASSERT_TRUE(pWalk);
    auto Actions = pWalk->getGameActions();
    ASSERT_EQ(Actions.size(), 2u);
    const auto& Marker = actionAt<TGameActionAddGUITutorialMarker>(Actions, 0);
    EXPECT_TRUE(Marker.getContext()->isEqual(*field(100, 200, 7)));
    EXPECT_EQ(Marker.getTarget(), nullptr);
    const auto& Text = actionAt<TGameActionAddHintAtTutorialMarker>(Actions, 1);
    EXPECT_EQ(Text.getMarkerId(), Marker.getMarkerId());
    EXPECT_EQ(Text.getText(), "Walk here");
    EXPECT_EQ(Text.getTextAnchor(), "topLeft");
    EXPECT_TRUE(Text.hasBorder());
    EXPECT_EQ(pWalk->getExpectedGameAction()->getType(), GameActionType::PlayerMovementIntent);

    // MOVE: two markers, the drag-and-drop trail, then both text hints.
    const auto pMove = conditionOf(
        "MOVE", QStringLiteral(R"("objecttypeid": 3031, "amount": 10, "source": %1, "destination": %2,
            "texthint": {"text": "a", "border": false, "textanchor": "rightCenter"},
            "destinationtexthint": {"text": "b"})")
                    .arg(Slot, Field));
    ASSERT_TRUE(pMove);
    Actions = pMove->getGameActions();
    ASSERT_EQ(Actions.size(), 5u);
    const int32_t A = actionAt<TGameActionAddGUITutorialMarker>(Actions, 0).getMarkerId();
    const int32_t B = actionAt<TGameActionAddGUITutorialMarker>(Actions, 1).getMarkerId();
    EXPECT_EQ(B, A + 1);
    const auto& Trail = actionAt<TGameActionAddMouseTrailHintAtTutorialMarker>(Actions, 2);
    EXPECT_EQ(Trail.getSourceMarkerId(), A);
    EXPECT_EQ(Trail.getDestinationMarkerId(), B);
    EXPECT_EQ(Trail.getKind(), 1);
    const auto& HintA = actionAt<TGameActionAddHintAtTutorialMarker>(Actions, 3);
    EXPECT_EQ(HintA.getMarkerId(), A);
    EXPECT_FALSE(HintA.hasBorder());
    EXPECT_EQ(HintA.getTextAnchor(), "rightCenter");
    EXPECT_EQ(actionAt<TGameActionAddHintAtTutorialMarker>(Actions, 4).getMarkerId(), B);

    // ATTACK: the creature on the map and in the battle list, an empty framed hint at the second.
    const auto pAttack = conditionOf("ATTACK", R"("creatureid": 77)");
    ASSERT_TRUE(pAttack);
    Actions = pAttack->getGameActions();
    ASSERT_EQ(Actions.size(), 3u);
    EXPECT_EQ(actionAt<TGameActionAddGUITutorialMarker>(Actions, 0).getContext()->getContextType(),
              IGameActionContext::LocationWorldMap);
    EXPECT_EQ(actionAt<TGameActionAddGUITutorialMarker>(Actions, 0).getTarget()->getContextType(),
              IGameActionContext::ObjectCreature);
    const auto& BattleList = actionAt<TGameActionAddGUITutorialMarker>(Actions, 1);
    EXPECT_EQ(BattleList.getContext()->getContextType(), IGameActionContext::LocationBattleList);
    const auto& Empty = actionAt<TGameActionAddHintAtTutorialMarker>(Actions, 2);
    EXPECT_EQ(Empty.getMarkerId(), BattleList.getMarkerId());
    EXPECT_TRUE(Empty.getText().isEmpty());
    EXPECT_TRUE(Empty.hasBorder());

    // USE_WITH: two markers, the text of the first, then the multi-use trail.
    const auto pUseWith = conditionOf(
        "USE_WITH", QStringLiteral(R"("objecttypeid": 1, "targettypeid": 2, "coordinate": %1, "multiusetarget": %2,
            "texthint": {"text": "a"})")
                        .arg(Slot, Field));
    ASSERT_TRUE(pUseWith);
    Actions = pUseWith->getGameActions();
    ASSERT_EQ(Actions.size(), 4u);
    EXPECT_EQ(Actions[2]->getType(), GameActionType::AddHintAtTutorialMarker);
    EXPECT_EQ(actionAt<TGameActionAddMouseTrailHintAtTutorialMarker>(Actions, 3).getKind(), 2);

    // TALK: the keyword in the NPC chat.
    const auto pTalk = conditionOf("TALK", R"("text": "hi")");
    ASSERT_TRUE(pTalk);
    EXPECT_EQ(actionAt<TGameActionAddGUITutorialMarker>(pTalk->getGameActions(), 0).getContext()->getContextType(),
              IGameActionContext::LocationNpcChatKeyword);
    QCoreApplication::removeTranslator(&Translator);
}

TEST(SessiondumpHintsDocument, ReadingAgainGivesNewMarkerIds)
{
    const QString Hint = R"({"type": "CONDITION", "conditiontype": "USE",
        "conditiondata": {"usetypeid": 1, "coordinate": {"x": 1, "y": 2, "z": 7}}})";
    const auto First = hintsOf(Hint);
    const auto Second = hintsOf(Hint);
    const auto idOf = [](const std::vector<std::shared_ptr<TSessiondumpHintBase>>& Hints)
    {
        const auto& Condition = dynamic_cast<const TSessiondumpHintCondition&>(*Hints.at(0));
        return actionAt<TGameActionAddGUITutorialMarker>(Condition.getGameActions(), 0).getMarkerId();
    };
    EXPECT_GT(idOf(First), 0);
    EXPECT_GT(idOf(Second), idOf(First));
}

TEST(SessiondumpHintCondition, GoesFromNewToWaitingToFulfilledToProcessed)
{
    const auto pCondition = conditionOf("TALK", R"("text": "yes")");
    ASSERT_TRUE(pCondition);
    const auto Yes = std::make_shared<TGameActionSendChatMessageToNpc>("yes", "Ann", 8);

    pCondition->handleGameAction(Yes);
    EXPECT_EQ(pCondition->getState(), TSessiondumpHintCondition::New) << "a new condition ignores the player";

    EXPECT_EQ(pCondition->takeGameActions().size(), pCondition->getGameActions().size());
    EXPECT_EQ(pCondition->getState(), TSessiondumpHintCondition::Waiting);
    EXPECT_TRUE(pCondition->takeGameActions().empty());
    EXPECT_FALSE(pCondition->isProcessed());

    pCondition->handleGameAction(std::make_shared<TGameActionSendChatMessageToNpc>("Yes", "Ann", 8));
    pCondition->handleGameAction(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pCondition->getState(), TSessiondumpHintCondition::Waiting);

    pCondition->handleGameAction(Yes);
    EXPECT_EQ(pCondition->getState(), TSessiondumpHintCondition::Fulfilled);
    EXPECT_FALSE(pCondition->isProcessed());
    const auto Last = pCondition->takeGameActions();
    ASSERT_EQ(Last.size(), 1u);
    EXPECT_EQ(Last[0]->getType(), GameActionType::RemoveAllTutorialMarkers);
    EXPECT_TRUE(pCondition->isProcessed());
}

TEST(SessiondumpHintCondition, MatchesThePlayersActionByType)
{
    const QString Field = R"({"x": 100, "y": 200, "z": 7})";
    const QString Other = R"({"x": 65535, "y": 3, "z": 0})";
    struct TCase
    {
        QString kind;
        QString data;
        std::shared_ptr<IGameAction> player;
        bool matches;
    };
    const auto move = [](std::shared_ptr<IGameActionContext> Source, uint16_t Type, uint8_t Count,
                         std::shared_ptr<IGameActionContext> Destination)
    {
        auto pMove = std::make_shared<TGameActionMoveObject>(Source, objectType(Type), Count);
        pMove->setDestination(Destination);
        return pMove;
    };
    const auto useWith = [](std::shared_ptr<IGameActionContext> Target, uint16_t TargetType)
    {
        auto pUseWith = std::make_shared<TGameActionUseWith>(field(100, 200, 7), objectType(1));
        if (Target)
        {
            pUseWith->setTarget(Target, objectType(TargetType));
        }
        return pUseWith;
    };
    const QString MoveData =
        QStringLiteral(R"("objecttypeid": 3031, "amount": 10, "source": %1, "destination": %2)").arg(Other, Field);
    const QString UseWithData =
        QStringLiteral(R"("objecttypeid": 1, "targettypeid": 2, "coordinate": %1, "multiusetarget": %2)").arg(Field, Other);
    const auto Slot = std::make_shared<TLocationInventoryGameActionContext>(3);
    const std::vector<TCase> Cases = {
        {"AUTOWALK", "\"coordinate\": " + Field, createMoveToCoordinateGameAction(TWorldMapCoordinate(100, 200, 7), true), true},
        {"AUTOWALK", "\"coordinate\": " + Field, createMoveToCoordinateGameAction(TWorldMapCoordinate(100, 201, 7), true), false},
        {"AUTOWALK", "\"coordinate\": " + Field, createMoveToCoordinateGameAction(TWorldMapCoordinate(100, 200, 7), false), false},
        {"MOVE", MoveData, move(Slot, 3031, 10, field(100, 200, 7)), true},
        {"MOVE", MoveData, move(Slot, 3031, 9, field(100, 200, 7)), false},
        {"MOVE", MoveData, move(Slot, 3032, 10, field(100, 200, 7)), false},
        {"MOVE", MoveData, move(Slot, 3031, 10, field(100, 200, 6)), false},
        {"MOVE", MoveData, move(std::make_shared<TLocationInventoryGameActionContext>(4), 3031, 10, field(100, 200, 7)), false},
        {"ATTACK", R"("creatureid": 77)", std::make_shared<TGameActionCreature>(GameActionType::Attack, 77), true},
        {"ATTACK", R"("creatureid": 77)", std::make_shared<TGameActionCreature>(GameActionType::Attack, 78), false},
        {"ATTACK", R"("creatureid": 77)", std::make_shared<TGameActionStartTalkingToNPC>(77), false},
        {"GREET", R"("creatureid": 77)", std::make_shared<TGameActionStartTalkingToNPC>(77), true},
        {"GREET", R"("creatureid": 77)", std::make_shared<TGameActionStartTalkingToNPC>(76), false},
        {"USE", "\"usetypeid\": 5, \"coordinate\": " + Field, std::make_shared<TGameActionUse>(field(100, 200, 7), objectType(5)), true},
        {"USE", "\"usetypeid\": 5, \"coordinate\": " + Field, std::make_shared<TGameActionUse>(field(100, 200, 7), objectType(6)), false},
        {"USE", "\"usetypeid\": 5, \"coordinate\": " + Field, std::make_shared<TGameActionOpenInNewWindow>(field(100, 200, 7), objectType(5)), false},
        {"OPEN_IN_NEW_WINDOW", "\"usetypeid\": 5, \"coordinate\": " + Field, std::make_shared<TGameActionOpenInNewWindow>(field(100, 200, 7), objectType(5)), true},
        {"OPEN_IN_NEW_WINDOW", "\"usetypeid\": 5, \"coordinate\": " + Field, std::make_shared<TGameActionOpenInNewWindow>(Slot, objectType(5)), false},
        {"TALK", R"("text": "yes")", std::make_shared<TGameActionSendChatMessageToNpc>("yes", "", 0), true},
        {"TALK", R"("text": "yes")", std::make_shared<TGameActionSendChatMessageToNpc>("yes ", "", 0), false},
        {"USE_WITH", UseWithData, useWith(Slot, 2), true},
        {"USE_WITH", UseWithData, useWith(Slot, 3), false},
        {"USE_WITH", UseWithData, useWith({}, 2), false},
        {"USE_WITH", UseWithData, std::make_shared<TGameActionUse>(field(100, 200, 7), objectType(1)), false},
    };
    for (const auto& Case : Cases)
    {
        const auto pCondition = conditionOf(Case.kind, Case.data);
        ASSERT_TRUE(pCondition) << Case.kind.toStdString();
        pCondition->takeGameActions();
        pCondition->handleGameAction(Case.player);
        EXPECT_EQ(pCondition->getState() == TSessiondumpHintCondition::Fulfilled, Case.matches)
            << Case.kind.toStdString() << " " << Case.data.toStdString() << " player type " << Case.player->getType();
    }
    EXPECT_FALSE(TSessiondumpHintCondition::matches(nullptr, Cases.front().player.get()));
}

} // namespace
