// The session descriptions of a character login: the live session, the tutorial replay before
// it, the configuration values they carry and the queue that plays them.
#include "gameclienttestsupport.h"

#include "game/gameservergamesessionmetainfo.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/tutorialsessiondumpgamesessionmetainfo.h"
#include "input/actions/gameactionopenurl.h"
#include "input/actions/gameactionsessiondumpstart.h"
#include "support/httpserver/httptestserver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::authentication::TCharacterLoginData;
using norva::authentication::TGameserverLoginRequestData;
using norva::client::TGameClient;
using norva::game::TGameserverGameSessionMetaInfo;
using norva::game::TGameSessionMetaInfo;
using norva::game::TTutorialSessiondumpGameSessionMetaInfo;

QJsonDocument catalogOf(const QJsonValue& Sessiondumps, int AutoplayIndex = -1)
{
    QJsonObject Object{{"sessiondumps", Sessiondumps}};
    if (AutoplayIndex >= 0)
    {
        Object.insert("autoplayIndex", AutoplayIndex);
    }
    return QJsonDocument(Object);
}

const QJsonArray TwoRecordings{
    QJsonObject{{"url", "https://tutorial.example/first.dump"},
                {"filesize", 1234},
                {"durationMilliseconds", 56789},
                {"hints", "https://tutorial.example/first-hints.json"}},
    QJsonObject{{"url", "https://tutorial.example/second.dump"}, {"filesize", 99}},
};

class SessionDescriptions : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Parts.installation.writeFile("conf/config.ini",
                                       "[GRAPHICS]\n"
                                       "maximumNumberOfEffects=900\n"
                                       "millisecondsForAmbientLightChange=4321\n"
                                       "[CHAT]\n"
                                       "maxChatBacklogLength=2\n"
                                       "[DEBUG]\n"
                                       "simulatedGameserverLag=300\n"
                                       "simulatedGameclientLag=50\n"
                                       "[MOVEMENT]\n"
                                       "maxMillisecondsToFinishCurrentMovementBeforeSendNext=120\n"
                                       "minPercentageOfCurrentMovementBeforeSendNext=0.75\n"
                                       "[URLS]\n"
                                       "tutorialProgressWebService=https://tutorial.example/progress\n");
        m_pClient = m_Parts.makeClient();
        m_pClient->init();

        // A tutorial that starts: its hints are there, its recording never finishes downloading.
        m_Http.setRoute("/first-hints.json", 200,
                        R"({"outfit": {"male": {"id": 128, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0},
                                       "female": {"id": 136, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}},
                            "actions": {}})");
        norva::test::THttpResponse Held;
        Held.hold = true;
        m_Http.setRoute("/first.dump", Held);

        m_Credentials.email = "player@example.org";
        m_Credentials.password = "secret";
        m_Credentials.stayLoggedIn = true;
        m_Credentials.sessionKey = "session-key";
        m_Character.characterName = "Aria";
        m_Character.unprotectedAddress = "127.0.0.1";
        m_Character.protectedAddress = "127.0.0.2";
        m_Character.unprotectedPort = 7171;
        m_Character.protectedPort = 7172;
        m_Character.worldName = "Lumen";
        m_Character.isMale = true;
    }

    QString storedConfigValue(const QString& Key) const
    {
        return QSettings(m_Parts.installation.path("conf/config.ini"), QSettings::IniFormat).value(Key).toString();
    }

    // The one recording of a catalog whose tutorial starts.
    QJsonArray startableRecordings() const
    {
        return QJsonArray{QJsonObject{{"url", m_Http.url("/first.dump").toString()},
                                      {"hints", m_Http.url("/first-hints.json").toString()}}};
    }

    norva::test::THttpTestServer m_Http;
    norva::test::TGameClientParts m_Parts;
    std::unique_ptr<TGameClient> m_pClient;
    TGameserverLoginRequestData m_Credentials;
    TCharacterLoginData m_Character;
};

TEST_F(SessionDescriptions, CharacterWithoutTutorialGetsTheLiveSessionWithTheConfigurationWrittenBack)
{
    m_Parts.pFileSystemHelper->tutorialCatalog = catalogOf(TwoRecordings);
    const auto Descriptions = m_pClient->createGameSessionMetaInfos(m_Credentials, m_Character);
    ASSERT_EQ(Descriptions.size(), 1u);
    ASSERT_EQ(Descriptions[0]->getType(), TGameSessionMetaInfo::Gameserver);
    const auto& Live = static_cast<const TGameserverGameSessionMetaInfo&>(*Descriptions[0]);

    EXPECT_EQ(Live.maximumNumberOfEffects, 800u);
    EXPECT_EQ(Live.millisecondsForAmbientLightChange, 4321);
    EXPECT_EQ(Live.maxChatBacklogLength, 5u);
    ASSERT_NE(Live.pProtocolMessageQueueConfiguration, nullptr);
    EXPECT_EQ(Live.pProtocolMessageQueueConfiguration->simulatedGameserverLag, 300);
    EXPECT_EQ(Live.pProtocolMessageQueueConfiguration->simulatedGameclientLag, 50);
    EXPECT_EQ(Live.pPlayerMovementIntentHandlerConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext,
              120);
    EXPECT_DOUBLE_EQ(Live.pPlayerMovementIntentHandlerConfiguration->minPercentageOfCurrentMovementBeforeSendNext,
                     0.75);
    EXPECT_EQ(Live.startData.email, "player@example.org");
    EXPECT_EQ(Live.startData.sessionKey, "session-key");
    EXPECT_TRUE(Live.startData.stayLoggedIn);
    EXPECT_EQ(Live.startData.character.worldName, "Lumen");
    EXPECT_EQ(Live.startData.character.protectedPort, 7172);
    EXPECT_EQ(Live.startData.appearancesVersion, 0) << "no catalog was read";

    // Out-of-range values are corrected in config.ini as well.
    EXPECT_EQ(storedConfigValue("GRAPHICS/maximumNumberOfEffects"), "800");
    EXPECT_EQ(storedConfigValue("CHAT/maxChatBacklogLength"), "5");
}

TEST_F(SessionDescriptions, TutorialCharacterReplaysTheFirstRecordingBeforeTheLiveSession)
{
    m_Character.tutorial = true;
    // The catalog names the second recording to autoplay; the tutorial is always the first.
    m_Parts.pFileSystemHelper->tutorialCatalog = catalogOf(TwoRecordings, 1);
    const auto Descriptions = m_pClient->createGameSessionMetaInfos(m_Credentials, m_Character);
    ASSERT_EQ(Descriptions.size(), 2u);
    ASSERT_EQ(Descriptions[0]->getType(), TGameSessionMetaInfo::TutorialSessiondump);
    ASSERT_EQ(Descriptions[1]->getType(), TGameSessionMetaInfo::Gameserver);
    const auto& Tutorial = static_cast<const TTutorialSessiondumpGameSessionMetaInfo&>(*Descriptions[0]);
    const auto& Live = static_cast<const TGameserverGameSessionMetaInfo&>(*Descriptions[1]);

    EXPECT_EQ(Tutorial.sessiondumpUrl, QUrl("https://tutorial.example/first.dump"));
    EXPECT_EQ(Tutorial.hintsUrl, QUrl("https://tutorial.example/first-hints.json"));
    EXPECT_EQ(Tutorial.fileSize, 1234);
    EXPECT_EQ(Tutorial.durationMilliseconds, 56789);
    EXPECT_EQ(Tutorial.mode, 1);
    EXPECT_EQ(Tutorial.startActionValue, 0);
    EXPECT_FALSE(Tutorial.startedByAction);
    EXPECT_EQ(Tutorial.characterName, "Aria");
    EXPECT_TRUE(Tutorial.isMale);
    EXPECT_EQ(Tutorial.sessionKey, "session-key");
    EXPECT_EQ(Tutorial.tutorialProgressWebServiceUrl, QUrl("https://tutorial.example/progress"));
    EXPECT_EQ(Tutorial.maximumNumberOfEffects, 800u);
    EXPECT_EQ(Tutorial.maxChatBacklogLength, 5u);
    // A replay keeps the default movement pacing; each description has its own lag record.
    EXPECT_EQ(Tutorial.pPlayerMovementIntentHandlerConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext,
              0);
    ASSERT_NE(Tutorial.pProtocolMessageQueueConfiguration, nullptr);
    EXPECT_EQ(Tutorial.pProtocolMessageQueueConfiguration->simulatedGameserverLag, 300);
    EXPECT_EQ(Tutorial.pProtocolMessageQueueConfiguration->simulatedGameclientLag, 50);
    EXPECT_NE(Tutorial.pProtocolMessageQueueConfiguration, Live.pProtocolMessageQueueConfiguration);
}

TEST_F(SessionDescriptions, TheShippedCatalogGivesTheTutorialItsRecordingAndHints)
{
    // No document of the test: the catalog is the program's embedded ":/tutorial/tutorial-catalog.json".
    m_Character.tutorial = true;
    const auto Descriptions = m_pClient->createGameSessionMetaInfos(m_Credentials, m_Character);
    ASSERT_EQ(Descriptions.size(), 2u);
    ASSERT_EQ(Descriptions[0]->getType(), TGameSessionMetaInfo::TutorialSessiondump);
    EXPECT_EQ(Descriptions[1]->getType(), TGameSessionMetaInfo::Gameserver);
    const auto& Tutorial = static_cast<const TTutorialSessiondumpGameSessionMetaInfo&>(*Descriptions[0]);
    // Its relative addresses lie beside the configured progress service.
    EXPECT_EQ(Tutorial.sessiondumpUrl, QUrl("https://tutorial.example/tutorial-1.dmp"));
    EXPECT_EQ(Tutorial.hintsUrl, QUrl("https://tutorial.example/tutorial-1-hints.json"));
    EXPECT_EQ(Tutorial.fileSize, 0) << "the recording is made with each build of the local world";
    EXPECT_EQ(Tutorial.durationMilliseconds, 0);
    EXPECT_EQ(Tutorial.mode, 1);
}

TEST_F(SessionDescriptions, TheTutorialTakesHintsFromWebAddressesOnly)
{
    m_Character.tutorial = true;
    const struct
    {
        const char* hints;
        const char* expected;
    } Cases[] = {
        {"https://tutorial.example/first-hints.json", "https://tutorial.example/first-hints.json"},
        {"hints/first.json", "https://tutorial.example/hints/first.json"},
        {"file:///etc/passwd", ""},
        {"ftp://tutorial.example/first-hints.json", ""},
        {"qrc:/tutorial/tutorial-catalog.json", ""},
    };
    for (const auto& Case : Cases)
    {
        m_Parts.pFileSystemHelper->tutorialCatalog =
            catalogOf(QJsonArray{QJsonObject{{"url", "https://tutorial.example/first.dump"}, {"hints", Case.hints}}});
        const auto Descriptions = m_pClient->createGameSessionMetaInfos(m_Credentials, m_Character);
        ASSERT_EQ(Descriptions.size(), 2u) << Case.hints;
        ASSERT_EQ(Descriptions[0]->getType(), TGameSessionMetaInfo::TutorialSessiondump) << Case.hints;
        const auto& Tutorial = static_cast<const TTutorialSessiondumpGameSessionMetaInfo&>(*Descriptions[0]);
        EXPECT_EQ(Tutorial.hintsUrl, QUrl(Case.expected)) << Case.hints;
        EXPECT_EQ(Tutorial.mode, QString(Case.expected).isEmpty() ? 0 : 1) << Case.hints;
    }
}

TEST_F(SessionDescriptions, TutorialCharacterWithoutUsableCatalogGetsOnlyTheLiveSession)
{
    m_Character.tutorial = true;
    const std::vector<std::pair<const char*, QJsonDocument>> Catalogs = {
        {"missing", QJsonDocument(QJsonObject())},
        {"empty list", catalogOf(QJsonArray())},
        {"list is an object", catalogOf(QJsonObject{{"url", "https://tutorial.example/x.dump"}})},
        {"not an object", QJsonDocument(QJsonArray{1, 2})},
    };
    for (const auto& [Name, Catalog] : Catalogs)
    {
        m_Parts.pFileSystemHelper->tutorialCatalog = Catalog;
        const auto Descriptions = m_pClient->createGameSessionMetaInfos(m_Credentials, m_Character);
        ASSERT_EQ(Descriptions.size(), 1u) << Name;
        EXPECT_EQ(Descriptions[0]->getType(), TGameSessionMetaInfo::Gameserver) << Name;
    }

    // An entry that is no object still describes a replay, with empty URLs and zeros.
    m_Parts.pFileSystemHelper->tutorialCatalog = catalogOf(QJsonArray{42});
    const auto Descriptions = m_pClient->createGameSessionMetaInfos(m_Credentials, m_Character);
    ASSERT_EQ(Descriptions.size(), 2u);
    const auto& Tutorial = static_cast<const TTutorialSessiondumpGameSessionMetaInfo&>(*Descriptions[0]);
    EXPECT_TRUE(Tutorial.sessiondumpUrl.isEmpty());
    EXPECT_EQ(Tutorial.mode, 0);
    EXPECT_EQ(Tutorial.fileSize, 0);
}

TEST_F(SessionDescriptions, LoginQueuesItsDescriptionsOnlyForExactlyOneCharacter)
{
    QSignalSpy Errors(m_pClient.get(), &TGameClient::showErrorAsPopupAndCriticalLog);
    m_pClient->autoconnectNextGameSessionInQueue();
    EXPECT_TRUE(m_pClient->getSessionQueue().empty());

    m_Character.tutorial = true;
    m_Parts.pFileSystemHelper->tutorialCatalog = catalogOf(startableRecordings());
    m_pClient->queueGameSessionsOfLogin(m_Credentials, {m_Character});
    EXPECT_EQ(Errors.count(), 0);
    // The first description was taken to start; the live session waits for the tutorial's end.
    ASSERT_EQ(m_pClient->getSessionQueue().size(), 1u);
    EXPECT_EQ(m_pClient->getSessionQueue().front()->getType(), TGameSessionMetaInfo::Gameserver);

    // No character or several: nothing would ever connect, so the player is told and the queue
    // is left empty.
    for (const std::vector<TCharacterLoginData>& Characters :
         {std::vector<TCharacterLoginData>{}, std::vector<TCharacterLoginData>{m_Character, m_Character}})
    {
        Errors.clear();
        m_pClient->queueGameSessionsOfLogin(m_Credentials, Characters);
        EXPECT_TRUE(m_pClient->getSessionQueue().empty());
        ASSERT_EQ(Errors.count(), 1);
        EXPECT_EQ(Errors.at(0).at(0).toString(), "connecting_no_single_character_chosen");
    }
}

// Notes the description each start takes from the queue.
class TStartRecordingGameClient : public TGameClient
{
public:
    using TGameClient::TGameClient;

    void autoconnectNextGameSessionInQueue() override
    {
        if (!getSessionQueue().empty())
        {
            started.push_back(getSessionQueue().front());
        }
        TGameClient::autoconnectNextGameSessionInQueue();
    }

    std::vector<std::shared_ptr<TGameSessionMetaInfo>> started;
};

// A tutorial whose hints cannot be read does not start: the live session waiting behind it starts
// at once, whether the hints are missing or no hints document.
TEST_F(SessionDescriptions, ATutorialWithoutReadableHintsGivesWayToTheLiveSession)
{
    m_Http.setRoute("/broken-hints.json", 200, "[1, 2]");
    for (const char* Hints : {"/missing-hints.json", "/broken-hints.json"})
    {
        auto pClient = m_Parts.makeClient<TStartRecordingGameClient>();
        pClient->init();
        m_Character.tutorial = true;
        m_Parts.pFileSystemHelper->tutorialCatalog = catalogOf(QJsonArray{
            QJsonObject{{"url", m_Http.url("/first.dump").toString()}, {"hints", m_Http.url(Hints).toString()}}});
        pClient->queueGameSessionsOfLogin(m_Credentials, {m_Character});
        ASSERT_EQ(pClient->started.size(), 2u) << Hints;
        EXPECT_EQ(pClient->started[0]->getType(), TGameSessionMetaInfo::TutorialSessiondump) << Hints;
        EXPECT_EQ(pClient->started[1]->getType(), TGameSessionMetaInfo::Gameserver) << Hints;
        EXPECT_TRUE(pClient->getSessionQueue().empty()) << Hints;
        EXPECT_NE(pClient->getCurrentGameSession(), nullptr) << Hints;
    }
}

TEST_F(SessionDescriptions, ARecordedSessionStartReplacesTheQueueAndStartsAtOnce)
{
    auto pClient = m_Parts.makeClient<TStartRecordingGameClient>();
    pClient->init();
    m_Character.tutorial = true;
    m_Parts.pFileSystemHelper->tutorialCatalog = catalogOf(startableRecordings());
    pClient->queueGameSessionsOfLogin(m_Credentials, {m_Character});
    ASSERT_EQ(pClient->getSessionQueue().size(), 1u);

    // Other actions change nothing.
    pClient->handleGameAction(std::make_shared<norva::input::TGameActionOpenUrl>("https://example.org"));
    pClient->handleGameAction(nullptr);
    EXPECT_EQ(pClient->getSessionQueue().size(), 1u);
    ASSERT_EQ(pClient->started.size(), 1u);

    struct TCase
    {
        int32_t mode;
        int32_t expectedType;
    };
    for (const TCase& Case :
         {TCase{0, TGameSessionMetaInfo::Sessiondump}, TCase{1, TGameSessionMetaInfo::TutorialSessiondump},
          TCase{7, TGameSessionMetaInfo::Sessiondump}})
    {
        pClient->started.clear();
        pClient->handleGameAction(std::make_shared<norva::input::TGameActionSessiondumpStart>(
            QUrl("https://replays.example/a.dump"), QUrl("https://replays.example/a-hints.json"), 4096, 90000,
            Case.mode, 3));
        // The live session that waited is gone; the replay was taken to start at once.
        EXPECT_TRUE(pClient->getSessionQueue().empty()) << Case.mode;
        ASSERT_EQ(pClient->started.size(), 1u) << Case.mode;
        ASSERT_EQ(pClient->started.front()->getType(), Case.expectedType) << Case.mode;
        const auto pReplay =
            std::dynamic_pointer_cast<norva::game::TSessiondumpGameSessionMetaInfo>(pClient->started.front());
        ASSERT_TRUE(pReplay);
        EXPECT_EQ(pReplay->sessiondumpUrl, QUrl("https://replays.example/a.dump"));
        EXPECT_EQ(pReplay->hintsUrl, QUrl("https://replays.example/a-hints.json"));
        EXPECT_EQ(pReplay->fileSize, 4096);
        EXPECT_EQ(pReplay->durationMilliseconds, 90000);
        EXPECT_EQ(pReplay->mode, Case.mode);
        EXPECT_EQ(pReplay->startActionValue, 3);
        EXPECT_TRUE(pReplay->startedByAction);
        // The same configuration values as a live session's.
        EXPECT_EQ(pReplay->maximumNumberOfEffects, 800u);
        EXPECT_EQ(pReplay->millisecondsForAmbientLightChange, 4321);
        EXPECT_EQ(pReplay->maxChatBacklogLength, 5u);
        ASSERT_TRUE(pReplay->pProtocolMessageQueueConfiguration);
    }
}

} // namespace
