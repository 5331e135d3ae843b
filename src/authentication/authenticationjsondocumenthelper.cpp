#include "authentication/authenticationjsondocumenthelper.h"

#include "shared/colorpalette.h"
#include "shared/jsonvalidatorgetters.h"

#include <QJsonArray>
#include <QJsonValue>

#include <limits>

namespace norva::authentication
{

namespace
{

constexpr int MaximumInt = std::numeric_limits<int32_t>::max();

int readNonNegative(const QJsonObject& Object, const char* pKey)
{
    return ::shared::getJsonIntInRange(Object, QString::fromLatin1(pKey), 0, MaximumInt, 0);
}

// The low byte of the index, made canonical: the first palette index of the same colour.
uint8_t normalisedOutfitColor(int Value)
{
    return ::shared::outfitColorIndexFromColor(::shared::outfitColorFromIndex(uint8_t(Value)));
}

// The low 32 bits of a number read as unsigned 64 bits.
uint32_t lowUnsigned32(const QJsonValue& Value)
{
    return uint32_t(uint64_t(Value.toVariant().toULongLong()));
}

int32_t locationFromText(const QString& Text)
{
    if (Text == QLatin1String("EUR"))
        return 1;
    if (Text == QLatin1String("USA"))
        return 2;
    if (Text == QLatin1String("BRA"))
        return 3;
    return 0;
}

} // namespace

TAuthenticationJsonDocumentHelper::~TAuthenticationJsonDocumentHelper() = default;

::shared::TOrderedJsonObject
TAuthenticationJsonDocumentHelper::createLoginRequest(const TGameserverLoginRequestData& Credentials) const
{
    ::shared::TOrderedJsonObject Request;
    Request.insert(QStringLiteral("type"), QStringLiteral("login"));
    Request.insert(QStringLiteral("email"), Credentials.email);
    Request.insert(QStringLiteral("password"), Credentials.password);
    if (!Credentials.twoFactorToken.isEmpty())
        Request.insert(QStringLiteral("token"), Credentials.twoFactorToken);
    if (!Credentials.emailCode.isEmpty())
        Request.insert(QStringLiteral("emailcode"), Credentials.emailCode);
    Request.insert(QStringLiteral("stayloggedin"), Credentials.stayLoggedIn);
    return Request;
}

::shared::TOrderedJsonObject TAuthenticationJsonDocumentHelper::createEMailCodeRequest(const QString& EMail,
                                                                                       const QString& Password) const
{
    ::shared::TOrderedJsonObject Request;
    Request.insert(QStringLiteral("type"), QStringLiteral("emailcoderequest"));
    Request.insert(QStringLiteral("email"), EMail);
    Request.insert(QStringLiteral("password"), Password);
    return Request;
}

bool TAuthenticationJsonDocumentHelper::readWorld(const QJsonObject& Object, TWorldData& World) const
{
    for (const char* pKey : {"id", "name", "externaladdressunprotected", "externaladdressprotected",
                             "externalportunprotected", "externalportprotected", "previewstate", "location", "pvptype"})
    {
        if (!Object.contains(QLatin1String(pKey)))
            return false;
    }
    World.id = ::shared::jsonValueToInt(Object.value(QLatin1String("id")));
    World.name = Object.value(QLatin1String("name")).toString();
    World.unprotectedAddress = Object.value(QLatin1String("externaladdressunprotected")).toString();
    World.protectedAddress = Object.value(QLatin1String("externaladdressprotected")).toString();
    World.unprotectedPort = ::shared::jsonValueToInt(Object.value(QLatin1String("externalportunprotected")));
    World.protectedPort = ::shared::jsonValueToInt(Object.value(QLatin1String("externalportprotected")));
    World.location = locationFromText(Object.value(QLatin1String("location")).toString());
    World.previewState = ::shared::jsonValueToInt(Object.value(QLatin1String("previewstate")));
    World.pvpType = ::shared::jsonValueToInt(Object.value(QLatin1String("pvptype")));
    World.tournamentWorldType = 0;
    if (Object.value(QLatin1String("istournamentworld")).toBool(false))
        World.tournamentWorldType = Object.value(QLatin1String("restrictedstore")).toBool(false) ? 2 : 1;
    return true;
}

bool TAuthenticationJsonDocumentHelper::readCharacter(const QJsonObject& Object, TCharacterData& Character) const
{
    if (!Object.contains(QLatin1String("name")) || !Object.contains(QLatin1String("worldid")))
        return false;
    Character.name = ::shared::getJsonString(Object, QStringLiteral("name"));
    Character.worldId = readNonNegative(Object, "worldid");
    Character.level = readNonNegative(Object, "level");
    Character.vocation = ::shared::getJsonString(Object, QStringLiteral("vocation"));
    Character.isMale = ::shared::getJsonBool(Object, QStringLiteral("ismale"), false);
    Character.isHidden = ::shared::getJsonBool(Object, QStringLiteral("ishidden"), false);
    Character.isMainCharacter = ::shared::getJsonBool(Object, QStringLiteral("ismaincharacter"), false);
    Character.tutorial = ::shared::getJsonBool(Object, QStringLiteral("tutorial"), false);
    Character.dailyRewardState = ::shared::getJsonIntInRange(Object, QStringLiteral("dailyrewardstate"), 0, 2, 2);
    Character.outfitId = uint16_t(readNonNegative(Object, "outfitid"));
    Character.headColor = normalisedOutfitColor(readNonNegative(Object, "headcolor"));
    Character.torsoColor = normalisedOutfitColor(readNonNegative(Object, "torsocolor"));
    Character.legsColor = normalisedOutfitColor(readNonNegative(Object, "legscolor"));
    Character.detailColor = normalisedOutfitColor(readNonNegative(Object, "detailcolor"));
    const int AddonFlags = readNonNegative(Object, "addonsflags");
    Character.firstAddon = (AddonFlags & 1) != 0;
    Character.secondAddon = (AddonFlags & 2) != 0;
    Character.isTournamentParticipant = ::shared::getJsonBool(Object, QStringLiteral("istournamentparticipant"), false);
    const bool HasDaily = Object.contains(QLatin1String("remainingdailytournamentplaytime"));
    const bool HasEntire = Object.contains(QLatin1String("remainingentiretournamentplaytime"));
    if (HasDaily)
        Character.remainingDailyTournamentPlaytime = readNonNegative(Object, "remainingdailytournamentplaytime");
    if (HasEntire)
        Character.remainingEntireTournamentPlaytime = readNonNegative(Object, "remainingentiretournamentplaytime");
    Character.tournamentPlaytimeType = HasDaily && HasEntire ? 2 : (HasEntire ? 1 : 0);
    Character.playtimeReductionOnActiveBattleSign = false;
    return true;
}

void TAuthenticationJsonDocumentHelper::readPlayData(const QJsonObject& Reply, TCharacterList& Characters,
                                                     TWorldList& Worlds) const
{
    const QJsonValue PlayData = Reply.value(QLatin1String("playdata"));
    if (!PlayData.isObject())
        return;
    const QJsonObject PlayDataObject = PlayData.toObject();
    const QJsonValue CharactersValue = PlayDataObject.value(QLatin1String("characters"));
    const QJsonValue WorldsValue = PlayDataObject.value(QLatin1String("worlds"));
    if (!CharactersValue.isArray() || !WorldsValue.isArray())
        return;
    for (const QJsonValue& Entry : CharactersValue.toArray())
    {
        TCharacterData Character;
        if (Entry.isObject() && readCharacter(Entry.toObject(), Character))
            Characters.push_back(Character);
    }
    for (const QJsonValue& Entry : WorldsValue.toArray())
    {
        TWorldData World;
        if (Entry.isObject() && readWorld(Entry.toObject(), World))
            Worlds[World.id] = World;
    }
}

void TAuthenticationJsonDocumentHelper::readSession(const QJsonObject& Reply, TPlaySessionData& Session) const
{
    const QJsonValue Value = Reply.value(QLatin1String("session"));
    if (!Value.isObject())
        return;
    const QJsonObject Object = Value.toObject();
    Session.sessionKey = Object.value(QLatin1String("sessionkey")).toString();
    Session.isPremium = Object.value(QLatin1String("ispremium")).toBool();
    Session.isReturner = Object.value(QLatin1String("isreturner")).toBool();
    Session.showRewardNews = Object.value(QLatin1String("showrewardnews")).toBool();
    Session.fpsTracking = Object.value(QLatin1String("fpstracking")).toBool();
    Session.optionTracking = Object.value(QLatin1String("optiontracking")).toBool();
    Session.premiumUntil = ::shared::jsonValueToInt(Object.value(QLatin1String("premiumuntil")));
    const QString Status = Object.value(QLatin1String("status")).toString();
    Session.accountStatus = Status == QLatin1String("frozen") ? 1 : (Status == QLatin1String("suspended") ? 2 : 0);
    Session.tournamentTicketPurchaseState =
        ::shared::jsonValueToInt(Object.value(QLatin1String("tournamentticketpurchasestate")));
    Session.tournamentCyclePhase = ::shared::jsonValueToInt(Object.value(QLatin1String("tournamentcyclephase")));
}

bool TAuthenticationJsonDocumentHelper::readSurvey(const QJsonObject& Reply, TSurveyData& Survey) const
{
    const QJsonValue Value = Reply.value(QLatin1String("survey"));
    if (!Value.isObject())
        return false;
    const QJsonObject Object = Value.toObject();
    Survey.id = lowUnsigned32(Object.value(QLatin1String("id")));
    Survey.invitationText = Object.value(QLatin1String("invitationtext")).toString();
    Survey.invitationToken = Object.value(QLatin1String("invitationtoken")).toString();
    Survey.endTimestamp = lowUnsigned32(Object.value(QLatin1String("endtimestamp")));
    return true;
}

bool TAuthenticationJsonDocumentHelper::readReturnerNotification(const QJsonObject& Reply) const
{
    const QJsonValue Value = Reply.value(QLatin1String("session"));
    return Value.isObject() && Value.toObject().value(QLatin1String("returnernotification")).toBool(false);
}

bool TAuthenticationJsonDocumentHelper::readShowResendButton(const QJsonObject& Reply, bool& ShowResendButton) const
{
    ShowResendButton = Reply.value(QLatin1String("showresendbutton")).toBool(false);
    return ShowResendButton;
}

bool TAuthenticationJsonDocumentHelper::readCharacterTradePayments(
    const QJsonObject& Reply, std::vector<trade::TDuePaymentInformation>& Payments) const
{
    const QJsonValue Value = Reply.value(QLatin1String("charactertradepayments"));
    if (Value.isArray())
    {
        for (const QJsonValue& Entry : Value.toArray())
        {
            const QJsonObject Object = Entry.toObject();
            trade::TDuePaymentInformation Payment;
            Payment.name = Object.value(QLatin1String("name")).toString();
            Payment.dueAmount = ::shared::jsonValueToInt(Object.value(QLatin1String("dueamount")));
            Payment.dueTimestamp = lowUnsigned32(Object.value(QLatin1String("duetimestamp")));
            Payments.push_back(Payment);
        }
    }
    return !Payments.empty();
}

bool TAuthenticationJsonDocumentHelper::readEMailCodeRequestSuccessful(const QJsonObject& Reply, bool& Successful) const
{
    const QLatin1String Key("emailcoderequestsuccessful");
    if (!Reply.contains(Key))
        return false;
    Successful = Reply.value(Key).toBool(false);
    return true;
}

} // namespace norva::authentication
