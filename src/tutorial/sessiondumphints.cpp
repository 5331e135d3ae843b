#include "tutorial/sessiondumphints.h"

#include "appearances/appearanceinstancecreation.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/outfitconfiguration.h"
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
#include "input/actions/locationbattlelistgameactioncontext.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationinventorygameactioncontext.h"
#include "input/actions/locationnpcchatkeywordgameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "input/actions/locationworldmapcoordinatewithstackpositioncontext.h"
#include "input/actions/locationworldmapgameactioncontext.h"
#include "input/actions/objectapperancetypegameactioncontext.h"
#include "input/actions/objectcreaturegameactioncontext.h"
#include "input/actions/playermovementintent.h"
#include "shared/colorpalette.h"

#include <QJsonArray>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace norva::tutorial
{

namespace
{

using norva::input::IGameAction;
using norva::input::IGameActionContext;
using TActions = std::vector<std::shared_ptr<IGameAction>>;

const char* const DocumentError = "Invalid sessiondump hints json document";
const char* const TimestampError = "Invalid timeststamp in sessiondump hints json document";
const char* const HintError = "Invalid sessiondump hint json object";

// Server-log channel id in a hints document; every other id means the local chat.
constexpr int32_t ServerLogChannelId = 0x1FFFE;
// "x" of a location that lies in the inventory or, from "y" 64 on, in a container.
constexpr int32_t InventoryOrContainerX = 0xFFFF;
constexpr int32_t FirstContainerY = 64;

enum ETrailKind : int32_t
{
    DragAndDrop = 1,
    MultiUse = 2,
};

// Marker ids are unique for the whole program run, across documents.
int32_t nextMarkerId()
{
    static int32_t Counter = 0;
    return ++Counter;
}

[[noreturn]] void fail(const char* Text)
{
    throw std::invalid_argument(Text);
}

bool isIntegral(const QJsonValue& Value)
{
    if (!Value.isDouble())
    {
        return false;
    }
    const double Number = Value.toDouble();
    return std::floor(Number) == Number && Number >= double(std::numeric_limits<int32_t>::min()) &&
           Number <= double(std::numeric_limits<int32_t>::max());
}

int32_t integral(const QJsonObject& Object, const char* Key, const char* Error)
{
    const QJsonValue Value = Object.value(QLatin1String(Key));
    if (!isIntegral(Value))
    {
        fail(Error);
    }
    return static_cast<int32_t>(Value.toDouble());
}

QString string(const QJsonObject& Object, const char* Key)
{
    const QJsonValue Value = Object.value(QLatin1String(Key));
    if (!Value.isString())
    {
        fail(HintError);
    }
    return Value.toString();
}

QJsonObject object(const QJsonObject& Object, const char* Key, const char* Error)
{
    const QJsonValue Value = Object.value(QLatin1String(Key));
    if (!Value.isObject())
    {
        fail(Error);
    }
    return Value.toObject();
}

TSessiondumpHints::TOutfit readOutfit(const QJsonObject& Object)
{
    const auto Colour = [&Object](const char* Key)
    {
        const uint32_t Index = static_cast<uint32_t>(integral(Object, Key, DocumentError)) & 0xFFu;
        if (Index >= uint32_t(::shared::OUTFIT_PALETTE_SIZE))
        {
            return uint8_t(0);
        }
        return ::shared::outfitColorIndexFromColor(::shared::outfitColorFromIndex(int(Index)));
    };
    TSessiondumpHints::TOutfit Outfit;
    Outfit.typeId = static_cast<uint16_t>(integral(Object, "id", DocumentError));
    Outfit.head = Colour("head");
    Outfit.torso = Colour("torso");
    Outfit.legs = Colour("legs");
    Outfit.detail = Colour("detail");
    const int32_t Addons = integral(Object, "addons", DocumentError);
    Outfit.firstAddon = (Addons & 1) != 0;
    Outfit.secondAddon = (Addons & 2) != 0;
    return Outfit;
}

struct TLocation
{
    std::shared_ptr<IGameActionContext> context;
    // A map field without stack position.
    bool plainField = false;
};

TLocation readLocation(const QJsonObject& Data, const char* Key)
{
    const QJsonObject Location = object(Data, Key, HintError);
    const int32_t X = integral(Location, "x", HintError);
    const int32_t Y = integral(Location, "y", HintError);
    const int32_t Z = integral(Location, "z", HintError);
    const QJsonValue StackPosition = Location.value(QLatin1String("stackposition"));
    if (!StackPosition.isUndefined() && !isIntegral(StackPosition))
    {
        fail(HintError);
    }
    if (X == InventoryOrContainerX && Y < FirstContainerY)
    {
        return {std::make_shared<norva::input::TLocationInventoryGameActionContext>(Y), false};
    }
    if (X == InventoryOrContainerX)
    {
        return {std::make_shared<norva::input::TLocationContainerWithSlotGameActionContext>(
                    static_cast<uint8_t>(Y - FirstContainerY), Z),
                false};
    }
    const norva::worldmap::TWorldMapCoordinate Coordinate(X, Y, Z);
    if (!StackPosition.isUndefined())
    {
        return {std::make_shared<norva::input::TLocationWorldMapCoordinateWithStackPositionContext>(
                    Coordinate, static_cast<uint8_t>(StackPosition.toDouble())),
                false};
    }
    return {std::make_shared<norva::input::TLocationWorldMapCoordinateContext>(Coordinate), true};
}

std::shared_ptr<IGameActionContext> objectType(int32_t TypeId)
{
    return std::make_shared<norva::input::TObjectApperanceTypeGameActionContext>(static_cast<uint16_t>(TypeId));
}

std::shared_ptr<IGameAction> marker(const std::shared_ptr<IGameActionContext>& Location,
                                    const std::shared_ptr<IGameActionContext>& Object, int32_t& MarkerId)
{
    MarkerId = nextMarkerId();
    return std::make_shared<norva::input::TGameActionAddGUITutorialMarker>(Location, Object, MarkerId);
}

// The text hint of a marker when the condition data hold the given key; it is validated first.
std::shared_ptr<IGameAction> textHint(const QJsonObject& Data, const char* Key, int32_t MarkerId)
{
    const QJsonValue Value = Data.value(QLatin1String(Key));
    if (Value.isUndefined())
    {
        return {};
    }
    if (!Value.isObject())
    {
        fail(HintError);
    }
    const QJsonObject Hint = Value.toObject();
    const QString TextId = string(Hint, "text");
    bool Border = true;
    const QJsonValue BorderValue = Hint.value(QLatin1String("border"));
    if (!BorderValue.isUndefined())
    {
        if (!BorderValue.isBool())
        {
            fail(HintError);
        }
        Border = BorderValue.toBool();
    }
    QString Anchor = QStringLiteral("topLeft");
    const QJsonValue AnchorValue = Hint.value(QLatin1String("textanchor"));
    if (!AnchorValue.isUndefined())
    {
        if (!AnchorValue.isString())
        {
            fail(HintError);
        }
        Anchor = AnchorValue.toString();
    }
    const QByteArray Id = TextId.toUtf8();
    return std::make_shared<norva::input::TGameActionAddHintAtTutorialMarker>(MarkerId, qtTrId(Id.constData()), Anchor,
                                                                              Border);
}

void addIfSet(TSessiondumpHintCondition& Condition, const std::shared_ptr<IGameAction>& pAction)
{
    if (pAction)
    {
        Condition.addGameAction(pAction);
    }
}

bool sameContext(const std::shared_ptr<IGameActionContext>& A, const std::shared_ptr<IGameActionContext>& B)
{
    if (!A || !B)
    {
        return !A && !B;
    }
    return A->isEqual(*B);
}

template <typename T> const T* as(const IGameAction* pAction)
{
    return dynamic_cast<const T*>(pAction);
}

uint32_t creatureIdOf(const IGameAction* pAction)
{
    if (const auto* pCreature = as<norva::input::TGameActionCreature>(pAction))
    {
        return pCreature->getCreatureID();
    }
    if (const auto* pTalk = as<norva::input::TGameActionStartTalkingToNPC>(pAction))
    {
        return pTalk->getCreatureID();
    }
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------

TSessiondumpHintBase::TSessiondumpHintBase(EHintType HintType, int64_t Timestamp)
    : m_HintType(HintType)
    , m_Timestamp(Timestamp)
{
}

TSessiondumpHintBase::~TSessiondumpHintBase() = default;

int32_t TSessiondumpHintBase::getHintType() const
{
    return m_HintType;
}

int64_t TSessiondumpHintBase::getTimestamp() const
{
    return m_Timestamp;
}

void TSessiondumpHintBase::setTimestamp(int64_t Timestamp)
{
    m_Timestamp = Timestamp;
}

bool TSessiondumpHintBase::isProcessed() const
{
    return m_Processed;
}

void TSessiondumpHintBase::setProcessed()
{
    m_Processed = true;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintBase::createFromJsonObject(const QJsonObject& Object)
{
    const QString Type = string(Object, "type");
    if (Type == QLatin1String("SKIP_TO"))
    {
        // Sign-extended: a negative value stays a negative target.
        return std::make_shared<TSessiondumpHintSkipTo>(int64_t(integral(Object, "skiptotimestamp", HintError)));
    }
    if (Type == QLatin1String("SWITCH_CHANNEL"))
    {
        return std::make_shared<TSessiondumpHintSwitchChannel>(integral(Object, "channelid", HintError));
    }
    if (Type == QLatin1String("TUTORIAL_PROGRESS"))
    {
        return std::make_shared<TSessiondumpHintTutorialProgress>(string(Object, "tutorialprogress"));
    }
    if (Type == QLatin1String("CONDITION"))
    {
        return TSessiondumpHintCondition::createFromJsonObject(Object);
    }
    return {};
}

// ---------------------------------------------------------------------------------------------

TSessiondumpHintPublishGameAction::TSessiondumpHintPublishGameAction(EHintType HintType,
                                                                     std::shared_ptr<IGameAction> pGameAction)
    : TSessiondumpHintBase(HintType, 0)
    , m_pGameAction(std::move(pGameAction))
{
}

TActions TSessiondumpHintPublishGameAction::takeGameActions()
{
    setProcessed();
    return {m_pGameAction};
}

TSessiondumpHintSkipTo::TSessiondumpHintSkipTo(int64_t TargetTime)
    : TSessiondumpHintPublishGameAction(SkipTo,
                                        std::make_shared<norva::input::TGameActionSessiondumpSkipTo>(TargetTime))
{
}

namespace
{

std::shared_ptr<IGameAction> channelAction(int32_t ChannelId)
{
    std::shared_ptr<norva::chat::TChatChannelIdentifierBase> pIdentifier;
    if (ChannelId == ServerLogChannelId)
    {
        pIdentifier = std::make_shared<norva::chat::TServerLogChannelIdentifier>();
    }
    else
    {
        pIdentifier = std::make_shared<norva::chat::TLocalChatChannelIdentifier>();
    }
    return std::make_shared<norva::input::TGameActionChatChannel>(norva::input::GameActionType::OpenChatChannel,
                                                                  pIdentifier);
}

} // namespace

TSessiondumpHintSwitchChannel::TSessiondumpHintSwitchChannel(int32_t ChannelId)
    : TSessiondumpHintPublishGameAction(SwitchChannel, channelAction(ChannelId))
{
}

TSessiondumpHintTutorialProgress::TSessiondumpHintTutorialProgress(const QString& Progress)
    : TSessiondumpHintPublishGameAction(TutorialProgress,
                                        std::make_shared<norva::input::TGameActionTutorialProgress>(Progress))
{
}

// ---------------------------------------------------------------------------------------------

TSessiondumpHintCondition::TSessiondumpHintCondition(std::shared_ptr<IGameAction> pExpectedGameAction)
    : TSessiondumpHintBase(Condition, 0)
    , m_pExpectedGameAction(std::move(pExpectedGameAction))
{
}

TActions TSessiondumpHintCondition::takeGameActions()
{
    switch (m_State)
    {
    case New:
        m_State = Waiting;
        return m_GameActions;
    case Fulfilled:
        setProcessed();
        return {std::make_shared<norva::input::TGameActionRemoveAllTutorialMarkers>()};
    default:
        return {};
    }
}

void TSessiondumpHintCondition::handleGameAction(const std::shared_ptr<IGameAction>& pGameAction)
{
    if (m_State == Waiting && matches(m_pExpectedGameAction.get(), pGameAction.get()))
    {
        m_State = Fulfilled;
    }
}

std::shared_ptr<IGameAction> TSessiondumpHintCondition::getExpectedGameAction() const
{
    return m_pExpectedGameAction;
}

TActions TSessiondumpHintCondition::getGameActions() const
{
    return m_GameActions;
}

void TSessiondumpHintCondition::addGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    m_GameActions.push_back(std::move(pGameAction));
}

bool TSessiondumpHintCondition::matches(const IGameAction* pExpected, const IGameAction* pPlayer)
{
    namespace Type = norva::input::GameActionType;
    if (pExpected == nullptr || pPlayer == nullptr || pExpected->getType() != pPlayer->getType())
    {
        return false;
    }
    switch (pExpected->getType())
    {
    case Type::PlayerMovementIntent:
    {
        const auto* pE = as<norva::input::TGameActionPlayerMovementIntent>(pExpected);
        const auto* pP = as<norva::input::TGameActionPlayerMovementIntent>(pPlayer);
        return pE && pP && pE->getIntent() && pP->getIntent() && *pE->getIntent() == *pP->getIntent();
    }
    case Type::MoveObject:
    {
        const auto* pE = as<norva::input::TGameActionMoveObject>(pExpected);
        const auto* pP = as<norva::input::TGameActionMoveObject>(pPlayer);
        return pE && pP && sameContext(pE->getSource(), pP->getSource()) &&
               sameContext(pE->getObject(), pP->getObject()) &&
               sameContext(pE->getDestination(), pP->getDestination()) && pE->getCount() == pP->getCount();
    }
    case Type::Attack:
    case Type::StartTalkingToNPC:
        return creatureIdOf(pExpected) == creatureIdOf(pPlayer) &&
               (as<norva::input::TGameActionCreature>(pPlayer) ||
                as<norva::input::TGameActionStartTalkingToNPC>(pPlayer));
    case Type::Use:
    case Type::OpenInNewWindow:
    {
        const auto* pE = as<norva::input::TGameActionUse>(pExpected);
        const auto* pP = as<norva::input::TGameActionUse>(pPlayer);
        return pE && pP && sameContext(pE->getLocation(), pP->getLocation()) &&
               sameContext(pE->getObject(), pP->getObject());
    }
    case Type::SendChatMessageToNpc:
    {
        const auto* pE = as<norva::input::TGameActionSendChatMessage>(pExpected);
        const auto* pP = as<norva::input::TGameActionSendChatMessage>(pPlayer);
        return pE && pP && pE->getText() == pP->getText();
    }
    case Type::UseWith:
    {
        const auto* pE = as<norva::input::TGameActionUseWith>(pExpected);
        const auto* pP = as<norva::input::TGameActionUseWith>(pPlayer);
        return pE && pP && pE->hasTarget() == pP->hasTarget() &&
               sameContext(pE->getLocation(), pP->getLocation()) && sameContext(pE->getObject(), pP->getObject()) &&
               sameContext(pE->getTargetLocation(), pP->getTargetLocation()) &&
               sameContext(pE->getTargetObject(), pP->getTargetObject());
    }
    default:
        return false;
    }
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintCondition::createFromJsonObject(const QJsonObject& Object)
{
    const QString Kind = string(Object, "conditiontype");
    const QJsonObject Data = object(Object, "conditiondata", HintError);
    namespace Type = norva::input::GameActionType;
    if (Kind == QLatin1String("AUTOWALK"))
    {
        return createAutowalkHintFromJsonObject(Data);
    }
    if (Kind == QLatin1String("MOVE"))
    {
        return createMoveHintFromJsonObject(Data);
    }
    if (Kind == QLatin1String("ATTACK"))
    {
        return createAttackOrGreetHintFromJsonObject(Data, Type::Attack);
    }
    if (Kind == QLatin1String("GREET"))
    {
        return createAttackOrGreetHintFromJsonObject(Data, Type::StartTalkingToNPC);
    }
    if (Kind == QLatin1String("USE"))
    {
        return createUseHintFromJsonObject(Data, Type::Use);
    }
    if (Kind == QLatin1String("OPEN_IN_NEW_WINDOW"))
    {
        return createUseHintFromJsonObject(Data, Type::OpenInNewWindow);
    }
    if (Kind == QLatin1String("TALK"))
    {
        return createTalkHintFromJsonObject(Data);
    }
    if (Kind == QLatin1String("USE_WITH"))
    {
        return createUseWithHintFromJsonObject(Data);
    }
    return {};
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintCondition::createAutowalkHintFromJsonObject(const QJsonObject& Data)
{
    const TLocation Coordinate = readLocation(Data, "coordinate");
    if (!Coordinate.plainField)
    {
        fail(HintError);
    }
    const auto* pField =
        static_cast<const norva::input::TLocationWorldMapCoordinateContext*>(Coordinate.context.get());
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(
        norva::input::createMoveToCoordinateGameAction(pField->getCoordinate(), true));
    int32_t A = 0;
    pCondition->addGameAction(marker(Coordinate.context, {}, A));
    addIfSet(*pCondition, textHint(Data, "texthint", A));
    return pCondition;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintCondition::createMoveHintFromJsonObject(const QJsonObject& Data)
{
    const int32_t TypeId = integral(Data, "objecttypeid", HintError);
    const int32_t Amount = integral(Data, "amount", HintError);
    const TLocation Source = readLocation(Data, "source");
    const TLocation Destination = readLocation(Data, "destination");
    auto pMove = std::make_shared<norva::input::TGameActionMoveObject>(Source.context, objectType(TypeId),
                                                                      static_cast<uint8_t>(Amount));
    pMove->setDestination(Destination.context);
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pMove);
    int32_t A = 0;
    int32_t B = 0;
    pCondition->addGameAction(marker(Source.context, {}, A));
    pCondition->addGameAction(marker(Destination.context, {}, B));
    pCondition->addGameAction(
        std::make_shared<norva::input::TGameActionAddMouseTrailHintAtTutorialMarker>(A, B, DragAndDrop));
    addIfSet(*pCondition, textHint(Data, "texthint", A));
    addIfSet(*pCondition, textHint(Data, "destinationtexthint", B));
    return pCondition;
}

std::shared_ptr<TSessiondumpHintBase>
TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject(const QJsonObject& Data, int32_t GameActionType)
{
    namespace Type = norva::input::GameActionType;
    if (GameActionType != Type::Attack && GameActionType != Type::StartTalkingToNPC)
    {
        throw std::invalid_argument(
            "TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject: Invalid game action type");
    }
    const auto CreatureId = static_cast<uint32_t>(integral(Data, "creatureid", HintError));
    std::shared_ptr<IGameAction> pExpected;
    if (GameActionType == Type::Attack)
    {
        pExpected = std::make_shared<norva::input::TGameActionCreature>(Type::Attack, CreatureId);
    }
    else
    {
        pExpected = std::make_shared<norva::input::TGameActionStartTalkingToNPC>(CreatureId);
    }
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pExpected);
    int32_t A = 0;
    int32_t B = 0;
    pCondition->addGameAction(marker(std::make_shared<norva::input::TLocationWorldMapGameActionContext>(),
                                     std::make_shared<norva::input::TObjectCreatureGameActionContext>(CreatureId), A));
    pCondition->addGameAction(marker(std::make_shared<norva::input::TLocationBattleListGameActionContext>(),
                                     std::make_shared<norva::input::TObjectCreatureGameActionContext>(CreatureId), B));
    pCondition->addGameAction(
        std::make_shared<norva::input::TGameActionAddHintAtTutorialMarker>(B, QString(), QStringLiteral("topLeft"), true));
    addIfSet(*pCondition, textHint(Data, "texthint", A));
    addIfSet(*pCondition, textHint(Data, "destinationtexthint", B));
    return pCondition;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintCondition::createUseHintFromJsonObject(const QJsonObject& Data,
                                                                                             int32_t GameActionType)
{
    namespace Type = norva::input::GameActionType;
    if (GameActionType != Type::Use && GameActionType != Type::OpenInNewWindow)
    {
        throw std::invalid_argument("TSessiondumpHintCondition::createUseHintFromJsonObject: Invalid game action type");
    }
    const int32_t TypeId = integral(Data, "usetypeid", HintError);
    const TLocation Coordinate = readLocation(Data, "coordinate");
    std::shared_ptr<IGameAction> pExpected;
    if (GameActionType == Type::Use)
    {
        pExpected = std::make_shared<norva::input::TGameActionUse>(Coordinate.context, objectType(TypeId));
    }
    else
    {
        pExpected = std::make_shared<norva::input::TGameActionOpenInNewWindow>(Coordinate.context, objectType(TypeId));
    }
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pExpected);
    int32_t A = 0;
    pCondition->addGameAction(marker(Coordinate.context, {}, A));
    addIfSet(*pCondition, textHint(Data, "texthint", A));
    return pCondition;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintCondition::createTalkHintFromJsonObject(const QJsonObject& Data)
{
    const QString Text = string(Data, "text");
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(
        std::make_shared<norva::input::TGameActionSendChatMessageToNpc>(Text, QString(), 0));
    int32_t A = 0;
    pCondition->addGameAction(marker(std::make_shared<norva::input::TLocationNPCChatKeywordGameActionContext>(Text), {}, A));
    addIfSet(*pCondition, textHint(Data, "texthint", A));
    return pCondition;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintCondition::createUseWithHintFromJsonObject(const QJsonObject& Data)
{
    const int32_t TypeId = integral(Data, "objecttypeid", HintError);
    const int32_t TargetTypeId = integral(Data, "targettypeid", HintError);
    const TLocation Coordinate = readLocation(Data, "coordinate");
    const TLocation Target = readLocation(Data, "multiusetarget");
    auto pUseWith = std::make_shared<norva::input::TGameActionUseWith>(Coordinate.context, objectType(TypeId));
    pUseWith->setTarget(Target.context, objectType(TargetTypeId));
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pUseWith);
    int32_t A = 0;
    int32_t B = 0;
    pCondition->addGameAction(marker(Coordinate.context, {}, A));
    pCondition->addGameAction(marker(Target.context, {}, B));
    addIfSet(*pCondition, textHint(Data, "texthint", A));
    pCondition->addGameAction(
        std::make_shared<norva::input::TGameActionAddMouseTrailHintAtTutorialMarker>(A, B, MultiUse));
    return pCondition;
}

// ---------------------------------------------------------------------------------------------

TSessiondumpHints::TSessiondumpHints(const QJsonDocument& Document)
{
    if (!Document.isObject())
    {
        fail(DocumentError);
    }
    const QJsonObject Root = Document.object();
    const QJsonObject Outfit = object(Root, "outfit", DocumentError);
    const QJsonObject Male = object(Outfit, "male", DocumentError);
    const QJsonObject Female = object(Outfit, "female", DocumentError);
    const QJsonObject Actions = object(Root, "actions", DocumentError);
    m_MaleOutfit = readOutfit(Male);
    m_FemaleOutfit = readOutfit(Female);

    for (auto It = Actions.begin(); It != Actions.end(); ++It)
    {
        const QString Key = It.key();
        bool Ok = false;
        const uint Timestamp = Key.toUInt(&Ok, 10);
        // toUInt accepts a leading plus sign and surrounding blanks; only digits are a timestamp.
        const bool Digits =
            !Key.isEmpty() && std::all_of(Key.begin(), Key.end(), [](QChar C) { return C >= '0' && C <= '9'; });
        if (!Ok || !Digits)
        {
            fail(TimestampError);
        }
        if (!It.value().isArray())
        {
            fail(DocumentError);
        }
        for (const QJsonValue& Element : It.value().toArray())
        {
            if (!Element.isObject())
            {
                fail(DocumentError);
            }
            if (auto pHint = TSessiondumpHintBase::createFromJsonObject(Element.toObject()))
            {
                pHint->setTimestamp(int64_t(Timestamp));
                addHint(std::move(pHint));
            }
        }
    }
}

TSessiondumpHints::~TSessiondumpHints() = default;

std::shared_ptr<norva::appearances::TAppearanceInstance> TSessiondumpHints::createOutfitInstance(
    bool Male, const std::shared_ptr<norva::appearances::TAppearanceInstanceFactory>& pFactory) const
{
    if (!pFactory)
    {
        return {};
    }
    const TOutfit& Outfit = Male ? m_MaleOutfit : m_FemaleOutfit;
    norva::appearances::TOutfitConfiguration Configuration;
    Configuration.headColor = Outfit.head;
    Configuration.torsoColor = Outfit.torso;
    Configuration.legsColor = Outfit.legs;
    Configuration.detailColor = Outfit.detail;
    Configuration.firstAddon = Outfit.firstAddon;
    Configuration.secondAddon = Outfit.secondAddon;
    // Facing south, as a creature is shown before it first turns.
    constexpr uint8_t South = 2;
    return pFactory->createOutfit(Outfit.typeId, South, Configuration, norva::appearances::TAppearanceInstanceCreation{});
}

std::vector<std::shared_ptr<TSessiondumpHintBase>> TSessiondumpHints::getHints() const
{
    return m_Hints;
}

void TSessiondumpHints::addHint(std::shared_ptr<TSessiondumpHintBase> pHint)
{
    if (!pHint)
    {
        return;
    }
    m_Hints.push_back(std::move(pHint));
    std::stable_sort(m_Hints.begin(), m_Hints.end(),
                     [](const auto& A, const auto& B) { return A->getTimestamp() < B->getTimestamp(); });
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHints::getNextPendingHint() const
{
    for (const auto& pHint : m_Hints)
    {
        if (!pHint->isProcessed())
        {
            return pHint;
        }
    }
    return {};
}

void TSessiondumpHints::markHintsProcessedBefore(int64_t Timestamp)
{
    for (auto pHint = getNextPendingHint(); pHint && pHint->getTimestamp() < Timestamp; pHint = getNextPendingHint())
    {
        pHint->setProcessed();
    }
}

} // namespace norva::tutorial
