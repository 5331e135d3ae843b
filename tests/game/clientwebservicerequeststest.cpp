// The boosted creature and live information requests against an HTTP peer standing in for the
// client web service: the request bodies, and what each reply changes.
#include "game/boostedcreaturerequestuploader.h"
#include "game/liveinformationrequestuploader.h"
#include "shared/jsondocumenthttppostsender.h"
#include "support/httpserver/httptestserver.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using game::TBoostedCreatureRequestUploader;
using game::TLiveInformationRequestUploader;

std::shared_ptr<::shared::TJsonDocumentHttpPostSender> newSender()
{
    return std::make_shared<::shared::TJsonDocumentHttpPostSender>();
}

TEST(ClientWebServiceRequests, EachRequestIsAOneKeyJsonObjectPostedToTheServiceUrl)
{
    THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    Server.setRoute("/clientservices", 200, "{}");
    TBoostedCreatureRequestUploader Boosted(Server.url("/clientservices"), newSender());
    TLiveInformationRequestUploader Live(Server.url("/clientservices"), newSender());
    QSignalSpy BoostedReceived(&Boosted, &TBoostedCreatureRequestUploader::boostedCreatureReceived);
    QSignalSpy LiveReceived(&Live, &TLiveInformationRequestUploader::newLiveInformationReceived);

    Boosted.requestUpdate();
    ASSERT_TRUE(BoostedReceived.wait(10000));
    Live.requestUpdate();
    ASSERT_TRUE(LiveReceived.wait(10000));

    ASSERT_EQ(Server.requests().size(), 2u);
    for (const THttpRequest& Request : Server.requests())
    {
        EXPECT_EQ(Request.method, "POST");
        EXPECT_EQ(Request.path, "/clientservices");
        EXPECT_EQ(Request.header("Content-Type"), "application/json");
    }
    // Exactly the one key: no session, character or version goes with it.
    EXPECT_EQ(Server.requests()[0].body, R"({"type":"boostedcreature"})");
    EXPECT_EQ(Server.requests()[1].body, R"({"type":"cacheinfo"})");
    EXPECT_EQ(BoostedReceived.count(), 1);
    EXPECT_EQ(LiveReceived.count(), 1);
}

TEST(ClientWebServiceRequests, BoostedCreatureKeepsTheLastGoodRaceId)
{
    THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    TBoostedCreatureRequestUploader Uploader(Server.url("/service"), newSender());
    EXPECT_EQ(Uploader.getRaceId(), 0);

    struct TCase
    {
        const char* name;
        int status;
        QByteArray body;
        int raceId;
    };
    // One uploader for all cases in a row: each starts from what the one before left.
    const TCase Cases[] = {
        {"race", 200, R"({"raceid":1234})", 1234},
        {"no race", 200, R"({"playersonline":5})", 1234},
        {"fraction", 200, R"({"raceid":12.5})", 1234},
        {"text", 200, R"({"raceid":"12"})", 1234},
        {"boolean", 200, R"({"raceid":true})", 1234},
        {"object", 200, R"({"raceid":{"id":12}})", 1234},
        {"service error", 200, R"({"errorCode":3,"errorMessage":"busy","raceid":77})", 1234},
        {"not json", 200, "raceid=77", 1234},
        {"http error", 500, R"({"raceid":77})", 1234},
        {"whole number written as a fraction", 200, R"({"raceid":77.0,"errorCode":0})", 77},
        {"negative", 200, R"({"raceid":-5})", 0},
        {"beyond 32 bits", 200, R"({"raceid":30000000000})", 2147483647},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        Server.setRoute("/service", Case.status, Case.body);
        QSignalSpy Received(&Uploader, &TBoostedCreatureRequestUploader::boostedCreatureReceived);
        Uploader.requestUpdate();
        ASSERT_TRUE(Received.wait(10000));
        // Once per reply, a failed one included.
        EXPECT_EQ(Received.count(), 1);
        EXPECT_EQ(Uploader.getRaceId(), Case.raceId);
    }
}

struct TLiveCounts
{
    int playersOnline;
    int twitchStreams;
    int twitchViewers;
    int youTubeStreams;
    int youTubeViewers;

    bool operator==(const TLiveCounts& Other) const
    {
        return playersOnline == Other.playersOnline && twitchStreams == Other.twitchStreams &&
               twitchViewers == Other.twitchViewers && youTubeStreams == Other.youTubeStreams &&
               youTubeViewers == Other.youTubeViewers;
    }
};

std::ostream& operator<<(std::ostream& Stream, const TLiveCounts& Counts)
{
    return Stream << Counts.playersOnline << ", " << Counts.twitchStreams << ", " << Counts.twitchViewers << ", "
                  << Counts.youTubeStreams << ", " << Counts.youTubeViewers;
}

TLiveCounts countsOf(const TLiveInformationRequestUploader& Uploader)
{
    return {Uploader.getPlayersOnline(), Uploader.getTwitchStreamCount(), Uploader.getTwitchViewerCount(),
            Uploader.getYouTubeStreamCount(), Uploader.getYouTubeViewerCount()};
}

TEST(ClientWebServiceRequests, LiveInformationReadsEachFigureOnItsOwn)
{
    THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    TLiveInformationRequestUploader Uploader(Server.url("/service"), newSender());
    EXPECT_EQ(countsOf(Uploader), (TLiveCounts{0, 0, 0, 0, 0}));

    struct TCase
    {
        const char* name;
        QByteArray body;
        TLiveCounts counts;
    };
    const TCase Cases[] = {
        {"one figure", R"({"twitchviewer":7})", {0, 0, 7, 0, 0}},
        {"all figures",
         R"({"playersonline":812,"twitchstreams":3,"twitchviewer":40,"gamingyoutubestreams":2,"gamingyoutubeviewer":19})",
         {812, 3, 40, 2, 19}},
        {"bad figures beside good ones",
         R"({"playersonline":"900","twitchstreams":4.5,"twitchviewer":null,"gamingyoutubestreams":5,"gamingyoutubeviewer":[1]})",
         {812, 3, 40, 5, 19}},
        {"negative", R"({"playersonline":-5})", {0, 3, 40, 5, 19}},
        {"service error", R"({"errorCode":3,"playersonline":1,"twitchstreams":1})", {0, 3, 40, 5, 19}},
        {"empty reply", "{}", {0, 3, 40, 5, 19}},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        Server.setRoute("/service", 200, Case.body);
        QSignalSpy Received(&Uploader, &TLiveInformationRequestUploader::newLiveInformationReceived);
        Uploader.requestUpdate();
        ASSERT_TRUE(Received.wait(10000));
        EXPECT_EQ(Received.count(), 1);
        EXPECT_EQ(countsOf(Uploader), Case.counts);
    }
}

TEST(ClientWebServiceRequests, LiveInformationTimerRenewsTheRequestUntilStopped)
{
    THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    Server.setRoute("/service", 200, R"({"playersonline":3})");
    TLiveInformationRequestUploader Uploader(Server.url("/service"), newSender());
    QTimer& Timer = Uploader.getUpdateTimer();
    // Left to its owner to start.
    EXPECT_FALSE(Timer.isActive());
    EXPECT_FALSE(Timer.isSingleShot());

    QSignalSpy Received(&Uploader, &TLiveInformationRequestUploader::newLiveInformationReceived);
    Timer.start(10);
    ASSERT_TRUE(Server.waitForRequests(3));
    Timer.stop();
    ASSERT_TRUE(Received.count() > 0 || Received.wait(10000));
    EXPECT_EQ(Uploader.getPlayersOnline(), 3);
    for (const THttpRequest& Request : Server.requests())
    {
        EXPECT_EQ(Request.body, R"({"type":"cacheinfo"})");
    }
}

} // namespace
} // namespace norva::test
