// The login web service documents: what the requests carry, and how every part of a reply is
// read, with missing, wrong-typed and out-of-range values.
#include "authentication/authenticationjsondocumenthelper.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using authentication::TAuthenticationJsonDocumentHelper;
using authentication::TCharacterData;
using authentication::TCharacterList;
using authentication::TGameserverLoginRequestData;
using authentication::TPlaySessionData;
using authentication::TWorldData;
using authentication::TWorldList;

QJsonObject parse(const char* pJson)
{
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(QByteArray(pJson), &Error);
    EXPECT_EQ(Error.error, QJsonParseError::NoError) << pJson;
    return Document.object();
}

TEST(AuthenticationJsonDocumentHelper, LoginRequestCarriesTokenAndEMailCodeOnlyWhenNotEmpty)
{
    TAuthenticationJsonDocumentHelper Helper;
    struct TCase
    {
        QString Token;
        QString Code;
        bool StayLoggedIn;
        QStringList Keys;
    };
    const TCase Cases[] = {
        {"", "", false, {"email", "password", "stayloggedin", "type"}},
        {"123456", "", true, {"email", "password", "stayloggedin", "token", "type"}},
        {"", "ABCDEF", false, {"email", "emailcode", "password", "stayloggedin", "type"}},
        {"1", "2", true, {"email", "emailcode", "password", "stayloggedin", "token", "type"}},
    };
    for (const TCase& Case : Cases)
    {
        TGameserverLoginRequestData Credentials{"a@b.c",           "secret", Case.Token, Case.Code,
                                                Case.StayLoggedIn, "key",    {},         0,  {}};
        const QJsonObject Request = Helper.createLoginRequest(Credentials).toObject();
        EXPECT_EQ(Request.keys(), Case.Keys) << Case.Token.toStdString() << "/" << Case.Code.toStdString();
        EXPECT_EQ(Request.value("type").toString(), "login");
        EXPECT_EQ(Request.value("email").toString(), "a@b.c");
        EXPECT_EQ(Request.value("password").toString(), "secret");
        EXPECT_TRUE(Request.value("stayloggedin").isBool());
        EXPECT_EQ(Request.value("stayloggedin").toBool(), Case.StayLoggedIn);
        EXPECT_EQ(Request.value("token").toString(), Case.Token);
        EXPECT_EQ(Request.value("emailcode").toString(), Case.Code);
        // The session key of an earlier login never goes to the login web service.
        EXPECT_FALSE(QJsonDocument(Request).toJson().contains("key\""));
    }

    const QJsonObject CodeRequest = Helper.createEMailCodeRequest("a@b.c", "secret").toObject();
    EXPECT_EQ(CodeRequest, parse(R"({"type":"emailcoderequest","email":"a@b.c","password":"secret"})"));
}

TEST(AuthenticationJsonDocumentHelper, CharacterNeedsNameAndWorldIdAndReadsTheRestWithBounds)
{
    TAuthenticationJsonDocumentHelper Helper;
    TCharacterData Character;
    EXPECT_FALSE(Helper.readCharacter(parse(R"({"worldid": 1})"), Character));
    EXPECT_FALSE(Helper.readCharacter(parse(R"({"name": "A"})"), Character));

    ASSERT_TRUE(Helper.readCharacter(parse(R"({"name": "Knight", "worldid": 3, "level": 120, "vocation": "Knight",
        "ismale": true, "ishidden": true, "ismaincharacter": true, "tutorial": true, "dailyrewardstate": 7,
        "outfitid": 70000, "headcolor": 10, "torsocolor": 300, "legscolor": 0, "detailcolor": 5, "addonsflags": 3,
        "istournamentparticipant": true, "remainingdailytournamentplaytime": 3600})"),
                                     Character));
    EXPECT_EQ(Character.name, "Knight");
    EXPECT_EQ(Character.worldId, 3);
    EXPECT_EQ(Character.level, 120);
    EXPECT_TRUE(Character.isMale && Character.isHidden && Character.isMainCharacter && Character.tutorial);
    EXPECT_EQ(Character.dailyRewardState, 2);
    EXPECT_EQ(Character.outfitId, 70000 & 0xFFFF);
    EXPECT_EQ(Character.headColor, 10);
    // 300 keeps its low byte, 44.
    EXPECT_EQ(Character.torsoColor, 44);
    EXPECT_EQ(Character.detailColor, 5);
    EXPECT_TRUE(Character.firstAddon);
    EXPECT_TRUE(Character.secondAddon);
    EXPECT_TRUE(Character.isTournamentParticipant);
    EXPECT_EQ(Character.remainingDailyTournamentPlaytime, 3600);
    EXPECT_EQ(Character.remainingEntireTournamentPlaytime, 0);
    EXPECT_EQ(Character.tournamentPlaytimeType, 0);
    EXPECT_FALSE(Character.playtimeReductionOnActiveBattleSign);

    // Wrong JSON types count as missing; negative numbers are clamped.
    TCharacterData Typed;
    ASSERT_TRUE(Helper.readCharacter(parse(R"({"name": 5, "worldid": -4, "level": "9", "ismale": 1,
        "dailyrewardstate": "0", "addonsflags": 2, "remainingentiretournamentplaytime": 60})"),
                                     Typed));
    EXPECT_EQ(Typed.name, "");
    EXPECT_EQ(Typed.worldId, 0);
    EXPECT_EQ(Typed.level, 0);
    EXPECT_FALSE(Typed.isMale);
    EXPECT_EQ(Typed.dailyRewardState, 2);
    EXPECT_FALSE(Typed.firstAddon);
    EXPECT_TRUE(Typed.secondAddon);
    EXPECT_EQ(Typed.tournamentPlaytimeType, 1);

    TCharacterData Both;
    ASSERT_TRUE(Helper.readCharacter(parse(R"({"name": "B", "worldid": 1, "remainingdailytournamentplaytime": 1,
        "remainingentiretournamentplaytime": 2})"),
                                     Both));
    EXPECT_EQ(Both.tournamentPlaytimeType, 2);
}

TEST(AuthenticationJsonDocumentHelper, WorldNeedsEveryRequiredKey)
{
    TAuthenticationJsonDocumentHelper Helper;
    const char* const Full = R"({"id": 7, "name": "Aldora", "externaladdressunprotected": "127.0.0.1",
        "externaladdressprotected": "localhost", "externalportunprotected": 7171, "externalportprotected": 7172,
        "previewstate": 0, "location": "GER", "pvptype": 2, "istournamentworld": true})";
    TWorldData World;
    ASSERT_TRUE(Helper.readWorld(parse(Full), World));
    EXPECT_EQ(World.id, 7);
    EXPECT_EQ(World.name, "Aldora");
    EXPECT_EQ(World.unprotectedAddress, "127.0.0.1");
    EXPECT_EQ(World.protectedAddress, "localhost");
    EXPECT_EQ(World.unprotectedPort, 7171);
    EXPECT_EQ(World.protectedPort, 7172);
    EXPECT_EQ(World.location, 0);
    EXPECT_EQ(World.pvpType, 2);
    EXPECT_EQ(World.tournamentWorldType, 1);

    for (const char* pKey : {"id", "name", "externaladdressunprotected", "externaladdressprotected",
                             "externalportunprotected", "externalportprotected", "previewstate", "location", "pvptype"})
    {
        QJsonObject Object = parse(Full);
        Object.remove(pKey);
        TWorldData Skipped;
        EXPECT_FALSE(Helper.readWorld(Object, Skipped)) << pKey;
    }

    const std::pair<const char*, int> Locations[] = {{"EUR", 1}, {"USA", 2}, {"BRA", 3}, {"eur", 0}};
    for (const auto& [Text, Expected] : Locations)
    {
        QJsonObject Object = parse(Full);
        Object.insert("location", Text);
        Object.insert("restrictedstore", true);
        TWorldData Located;
        ASSERT_TRUE(Helper.readWorld(Object, Located));
        EXPECT_EQ(Located.location, Expected) << Text;
        EXPECT_EQ(Located.tournamentWorldType, 2);
    }
}

TEST(AuthenticationJsonDocumentHelper, PlayDataSkipsMalformedEntriesAndNeedsBothArrays)
{
    TAuthenticationJsonDocumentHelper Helper;
    const QJsonObject Reply = parse(R"({"playdata": {
        "worlds": [{"id": 1, "name": "Old", "externaladdressunprotected": "", "externaladdressprotected": "",
                    "externalportunprotected": 1, "externalportprotected": 1, "previewstate": 0, "location": "EUR",
                    "pvptype": 0},
                   {"id": 2, "name": "NoPvp"},
                   "not an object",
                   {"id": 1, "name": "New", "externaladdressunprotected": "", "externaladdressprotected": "",
                    "externalportunprotected": 1, "externalportprotected": 1, "previewstate": 1, "location": "USA",
                    "pvptype": 4}],
        "characters": [{"name": "A", "worldid": 1}, {"name": "NoWorld"}, 17, {"name": "B", "worldid": 2}]}})");
    TCharacterList Characters;
    TWorldList Worlds;
    Helper.readPlayData(Reply, Characters, Worlds);
    ASSERT_EQ(Characters.size(), 2u);
    EXPECT_EQ(Characters[0].name, "A");
    EXPECT_EQ(Characters[1].name, "B");
    ASSERT_EQ(Worlds.size(), 1u);
    EXPECT_EQ(Worlds.at(1).name, "New");
    EXPECT_EQ(Worlds.at(1).pvpType, 4);

    for (const char* pJson : {R"({})", R"({"playdata": []})", R"({"playdata": {"characters": []}})",
                              R"({"playdata": {"characters": [{"name": "A", "worldid": 1}], "worlds": {}}})"})
    {
        TCharacterList NoCharacters;
        TWorldList NoWorlds;
        Helper.readPlayData(parse(pJson), NoCharacters, NoWorlds);
        EXPECT_TRUE(NoCharacters.empty()) << pJson;
        EXPECT_TRUE(NoWorlds.empty()) << pJson;
    }
}

TEST(AuthenticationJsonDocumentHelper, SessionSurveyPaymentsAndFlags)
{
    TAuthenticationJsonDocumentHelper Helper;
    TPlaySessionData Untouched;
    Helper.readSession(parse(R"({"session": "text"})"), Untouched);
    EXPECT_EQ(Untouched.tournamentCyclePhase, -1);

    TPlaySessionData Session;
    Helper.readSession(parse(R"({"session": {"sessionkey": "k", "ispremium": true, "isreturner": true,
        "showrewardnews": true, "fpstracking": true, "optiontracking": false, "premiumuntil": 1800000000,
        "status": "frozen", "tournamentticketpurchasestate": 2}})"),
                       Session);
    EXPECT_EQ(Session.sessionKey, "k");
    EXPECT_TRUE(Session.isPremium && Session.isReturner && Session.showRewardNews && Session.fpsTracking);
    EXPECT_FALSE(Session.optionTracking);
    EXPECT_EQ(Session.premiumUntil, 1800000000);
    EXPECT_EQ(Session.accountStatus, 1);
    EXPECT_EQ(Session.tournamentTicketPurchaseState, 2);
    // Missing inside a session object: 0, not the initial -1.
    EXPECT_EQ(Session.tournamentCyclePhase, 0);
    for (const auto& [Text, Expected] :
         std::initializer_list<std::pair<const char*, int>>{{"suspended", 2}, {"active", 0}, {"FROZEN", 0}})
    {
        TPlaySessionData Status;
        Helper.readSession(QJsonObject{{"session", QJsonObject{{"status", Text}}}}, Status);
        EXPECT_EQ(Status.accountStatus, Expected) << Text;
    }

    authentication::TSurveyData Survey;
    EXPECT_FALSE(Helper.readSurvey(parse(R"({"survey": 3})"), Survey));
    ASSERT_TRUE(Helper.readSurvey(parse(R"({"survey": {"id": 4294967301, "invitationtext": "Tell us",
        "invitationtoken": "t", "endtimestamp": 1800000000}})"),
                                  Survey));
    EXPECT_EQ(Survey.id, 5u);
    EXPECT_EQ(Survey.invitationText, "Tell us");
    EXPECT_EQ(Survey.invitationToken, "t");
    EXPECT_EQ(Survey.endTimestamp, 1800000000u);

    std::vector<trade::TDuePaymentInformation> Payments;
    EXPECT_FALSE(Helper.readCharacterTradePayments(parse(R"({"charactertradepayments": {}})"), Payments));
    ASSERT_TRUE(Helper.readCharacterTradePayments(
        parse(R"({"charactertradepayments": [{"name": "Rogue", "dueamount": 250, "duetimestamp": 1800000000}, 5]})"),
        Payments));
    ASSERT_EQ(Payments.size(), 2u);
    EXPECT_EQ(Payments[0].name, "Rogue");
    EXPECT_EQ(Payments[0].dueAmount, 250);
    EXPECT_EQ(Payments[0].dueTimestamp, 1800000000u);
    EXPECT_EQ(Payments[1].name, "");

    EXPECT_TRUE(Helper.readReturnerNotification(parse(R"({"session": {"returnernotification": true}})")));
    EXPECT_FALSE(Helper.readReturnerNotification(parse(R"({"returnernotification": true})")));
    EXPECT_FALSE(Helper.readReturnerNotification(parse(R"({"session": {"returnernotification": 1}})")));

    bool Resend = true;
    EXPECT_FALSE(Helper.readShowResendButton(parse(R"({})"), Resend));
    EXPECT_FALSE(Resend);
    EXPECT_TRUE(Helper.readShowResendButton(parse(R"({"showresendbutton": true})"), Resend));
    EXPECT_TRUE(Resend);

    bool Successful = true;
    EXPECT_FALSE(Helper.readEMailCodeRequestSuccessful(parse(R"({})"), Successful));
    EXPECT_TRUE(Helper.readEMailCodeRequestSuccessful(parse(R"({"emailcoderequestsuccessful": false})"), Successful));
    EXPECT_FALSE(Successful);
}

} // namespace
} // namespace norva::test
