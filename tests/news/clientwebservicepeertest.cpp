// The local world's client web service answers the client's own news and schedule requests: the
// news reply merges into a storage, read reports are kept, and the schedule reads as events.
#include "support/loginservice/clientwebservicepeer.h"
#include "game/boostedcreaturerequestuploader.h"
#include "news/eventsuploader.h"
#include "news/newsrequestuploader.h"
#include "news/newsstorage.h"
#include "shared/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/jsondocumenthttppostsender.h"
#include "shared/norvafilesystemhelper.h"
#include "support/tempinstallation.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace
{

using namespace norva::news;

// Noon UTC of the real day, after that day's server save.
class TAfterServerSaveClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override { return QDateTime(QDate::currentDate(), QTime(12, 0), Qt::UTC); }
};

// The start screen names the boosted creature the service answers.
TEST(LocalClientWebService, AnswersTheBoostedCreature)
{
    norva::test::THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    norva::test::TClientWebServicePeer Peer(Server);
    norva::game::TBoostedCreatureRequestUploader Boosted(Peer.url(),
                                                         std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    QSignalSpy Received(&Boosted, &norva::game::TBoostedCreatureRequestUploader::boostedCreatureReceived);
    Boosted.requestUpdate();
    ASSERT_TRUE(Received.wait(10000));
    EXPECT_EQ(Boosted.getRaceId(), norva::test::TClientWebServicePeer::BoostedCreatureRace);
}

TEST(LocalClientWebService, AnswersNewsReadReportsAndTheSchedule)
{
    norva::test::THttpTestServer Server;
    ASSERT_TRUE(Server.isListening());
    norva::test::TClientWebServicePeer Peer(Server);

    auto pStorage = std::make_shared<TNewsStorage>();
    TNewsRequestUploader Requests(Peer.url(), pStorage, nullptr,
                                  std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    QObject::connect(&Requests, &TNewsRequestUploader::receivedNewsEntries, pStorage.get(),
                     &TNewsStorage::mergeReceivedNewsData);
    QSignalSpy Received(&Requests, &TNewsRequestUploader::receivedNewsEntries);
    Requests.queryNews({0, 0, false, false});
    ASSERT_TRUE(Received.wait(10000));
    EXPECT_EQ(pStorage->getCategoryCount(ENewsCategory::GameContents), 3u);
    EXPECT_EQ(pStorage->getEntryCount(), 0u);
    Requests.queryNews({0, 3, false, false});
    ASSERT_TRUE(Received.wait(10000));
    EXPECT_EQ(pStorage->getEntriesInRange(ENewsCategory::GameContents, 0, 3).size(), 3);

    TNewsViewsUploader Views(Peer.url(), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    QSignalSpy Viewed(&Views, &TNewsViewsUploader::finished);
    Views.uploadNewsViewed(2);
    ASSERT_TRUE(Viewed.wait(10000));
    EXPECT_EQ(Peer.viewedIds(), std::vector<uint32_t>{2});

    norva::test::TTempInstallation Installation;
    auto pFiles = std::make_shared<norva::shared::TNorvaFileSystemHelper>(
        Installation.baseDirectory(), std::make_shared<::shared::TFileSystemHelper>());
    TEventsUploader Schedule(Peer.url(), std::make_shared<::shared::TJsonDocumentHttpPostSender>(), pFiles,
                             std::make_shared<TAfterServerSaveClock>());
    QSignalSpy Updated(&Schedule, &TEventsUploader::updated);
    Schedule.requestUpdate();
    ASSERT_TRUE(Updated.wait(10000));
    const auto Events = Updated[0][0].value<std::vector<TEventInformation>>();
    ASSERT_EQ(Events.size(), 2u);
    EXPECT_EQ(Events[0].name, "Harvest Days");
    EXPECT_TRUE(Events[0].startDate < Events[0].endDate);
    // The schedule is now cached for the server day: asking again answers from the file.
    Schedule.requestUpdate();
    EXPECT_EQ(Updated.count(), 2);
    EXPECT_EQ(Peer.receivedRequests().size(), 4u);
}

} // namespace
