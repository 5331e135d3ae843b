#include "game/premiumfeature.h"
#include "game/premiummessage.h"
#include "game/premiummessagerenewpremium.h"
#include "game/premiummessages.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "shared/clockservice.h"
#include "support/englishtexts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace norva::test
{
namespace
{

using norva::game::TPremiumTimeStorage;

// A wall clock the test sets; the monotonic time is not read here.
class TWallClock : public ::shared::IClockService
{
public:
    int64_t elapsedNanoseconds() const override { return 0; }
    QDateTime currentDateTime() const override
    {
        return QDateTime::fromMSecsSinceEpoch(SecondsSinceEpoch * 1000 + 999);
    }
    qint64 SecondsSinceEpoch = 1700000000;
};

struct TStorageFixture
{
    std::shared_ptr<TWallClock> pClock = std::make_shared<TWallClock>();
    TPremiumTimeStorage Storage{pClock};
};

TEST(PremiumTimeStorage, StatusAndRemainingDays)
{
    constexpr uint32_t Now = 1700000000;
    struct TCase
    {
        const char* Name;
        bool Premium;
        uint32_t End;
        int Status;
        bool FreePremium;
        bool HasPremium;
        int Days;
    };
    const TCase Cases[] = {
        {"premium without end", true, 0, 2, true, true, 0},
        {"a second short of a day", true, Now + 86399, 1, false, true, 0},
        {"one day", true, Now + 86400, 1, false, true, 1},
        {"ten days and a second", true, Now + 864001, 1, false, true, 10},
        {"free with an end ahead", false, Now + 3 * 86400, 0, false, true, 3},
        {"end at the update", true, Now, 1, false, true, 0},
        {"end before the update", true, Now - 5, 1, false, true, 0},
        {"free", false, 0, 0, false, false, 0},
    };
    for (const TCase& Case : Cases)
    {
        TStorageFixture Fixture;
        Fixture.Storage.setPremiumTime(Case.Premium, Case.End);
        EXPECT_EQ(Fixture.Storage.getLastUpdate(), Now) << Case.Name;
        EXPECT_EQ(Fixture.Storage.getPremiumStatus(), Case.Status) << Case.Name;
        EXPECT_EQ(Fixture.Storage.isFreePremium(), Case.FreePremium) << Case.Name;
        EXPECT_EQ(Fixture.Storage.hasPremium(), Case.HasPremium) << Case.Name;
        EXPECT_EQ(Fixture.Storage.isFreeAccount(), Case.Status == 0) << Case.Name;
        EXPECT_EQ(Fixture.Storage.isPremium(), Case.Premium) << Case.Name;
        EXPECT_EQ(Fixture.Storage.getRemainingPremiumDays(), Case.Days) << Case.Name;
    }
}

TEST(PremiumTimeStorage, DaysCountFromTheLastUpdateAndEveryChangeIsAnnounced)
{
    TStorageFixture Fixture;
    QSignalSpy Changed(&Fixture.Storage, &TPremiumTimeStorage::premiumTimeChanged);
    Fixture.Storage.setPremiumTime(true, 1700000000 + 5 * 86400);
    // Two days later without an update the same days are reported.
    Fixture.pClock->SecondsSinceEpoch += 2 * 86400;
    EXPECT_EQ(Fixture.Storage.getRemainingPremiumDays(), 5);
    Fixture.Storage.setPremiumTime(true, 1700000000 + 5 * 86400);
    EXPECT_EQ(Fixture.Storage.getRemainingPremiumDays(), 3);
    EXPECT_EQ(Changed.count(), 2);

    Fixture.Storage.reset();
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_EQ(Fixture.Storage.getPremiumStatus(), 0);
    EXPECT_FALSE(Fixture.Storage.hasPremium());
    EXPECT_EQ(Fixture.Storage.getLastUpdate(), 0u);
}

TEST(PremiumTimeStorage, WithoutAClockTheUpdateTimeIsZero)
{
    TPremiumTimeStorage Storage(nullptr);
    Storage.setPremiumTime(true, 3 * 86400 + 5);
    EXPECT_EQ(Storage.getLastUpdate(), 0u);
    EXPECT_EQ(Storage.getRemainingPremiumDays(), 3);
    EXPECT_EQ(Storage.getPremiumStatus(), 1);
}

TEST(PremiumMessage, TextAndIconOfAFeature)
{
    TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    const game::TPremiumMessage Market(8, false);
    EXPECT_EQ(Market.getFeature(), 8);
    EXPECT_EQ(Market.getMessage(), qtTrId("premium_feature_market"));
    EXPECT_NE(Market.getMessage(), "premium_feature_market");
    EXPECT_EQ(Market.property("message").toString(), Market.getMessage());
    EXPECT_EQ(Market.property("imageUrl").toString(), "image://premium-icons-20x20/8");

    EXPECT_EQ(game::TPremiumMessage(39, true).getImageUrl(), "image://premium-icons-32x32/39");
    EXPECT_EQ(game::TPremiumMessage(14, true).getMessage(), qtTrId("dummy_unknown"));
    const game::TPremiumMessage Unknown(40, false);
    EXPECT_TRUE(Unknown.getMessage().isEmpty());
    EXPECT_EQ(Unknown.getImageUrl(), "image://premium-icons-20x20/40");

    // Every known feature has a text of its own.
    for (int Feature = 0; Feature < game::PremiumFeatureCount; ++Feature)
    {
        const char* TextId = game::TPremiumMessage::textIdOfFeature(static_cast<uint8_t>(Feature));
        ASSERT_NE(TextId, nullptr);
        EXPECT_NE(qtTrId(TextId), QString::fromLatin1(TextId)) << TextId;
    }
}

TEST(PremiumMessage, RenewPremiumNamesTheDaysLeft)
{
    TEnglishTexts Texts;
    ASSERT_TRUE(Texts.isInstalled());
    game::TPremiumMessageRenewPremium Renew(false);
    EXPECT_EQ(Renew.getFeature(), 14);
    const QString Singular = qtTrId("premium_time_expires");
    const QString Plural = qtTrId("premium_time_expires_plural");
    ASSERT_TRUE(Singular.contains("%1"));
    ASSERT_TRUE(Plural.contains("%1"));
    for (const int Days : {0, 1, 2})
    {
        Renew.setDays(Days);
        const QString Expected = QString(Days == 1 ? Singular : Plural).replace("%1", QString::number(Days));
        EXPECT_EQ(Renew.getMessage(), Expected) << Days;
        // QML reads the text through the same virtual operation.
        EXPECT_EQ(Renew.property("message").toString(), Expected) << Days;
    }
}

TEST(PremiumMessage, MessagesForEveryFeatureButRenewing)
{
    const auto Messages = game::createPremiumMessages(true);
    EXPECT_EQ(Messages.size(), 39u);
    EXPECT_EQ(Messages.count(14), 0u);
    for (const auto& [Feature, pMessage] : Messages)
    {
        EXPECT_EQ(pMessage->getFeature(), Feature);
        EXPECT_EQ(pMessage->getImageUrl(), QStringLiteral("image://premium-icons-32x32/%1").arg(Feature));
    }
    EXPECT_EQ(Messages.begin()->first, 0);
    EXPECT_EQ(Messages.rbegin()->first, 39);
}

TEST(PremiumProtocolMessageHandler, FeatureListKeepsOrderAndRefusesUnknownValues)
{
    game::TPremiumProtocolMessageHandler Handler;
    std::vector<std::vector<game::EPremiumFeature>> Lists;
    QObject::connect(&Handler, &game::TPremiumProtocolMessageHandler::newPremiumFeatureList,
                     [&Lists](const std::vector<game::EPremiumFeature>& List) { Lists.push_back(List); });

    norva::protobuf::protocol::GameserverMessagePremiumTrigger Message;
    Handler.handlePremiumTriggerMessage(Message);
    for (const int Value : {39, 0, 39, 8})
    {
        Message.mutable_features()->Add(Value);
    }
    Handler.handlePremiumTriggerMessage(Message);
    ASSERT_EQ(Lists.size(), 2u);
    EXPECT_TRUE(Lists[0].empty());
    EXPECT_EQ(Lists[1], std::vector<game::EPremiumFeature>(
                            {game::EPremiumFeature::UseTeamFinder, game::EPremiumFeature::AllAreas,
                             game::EPremiumFeature::UseTeamFinder, game::EPremiumFeature::Market}));

    // A value the schema does not declare, stored as read.
    Message.mutable_features()->Add(40);
    try
    {
        Handler.handlePremiumTriggerMessage(Message);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& Error)
    {
        EXPECT_STREQ(Error.what(), "EPremiumFeature 40 couldn't be converted");
    }
    EXPECT_EQ(Lists.size(), 2u);
}

TEST(PremiumProtocolMessageHandler, BasicPlayerDataReachesOnlyASetStorage)
{
    game::TPremiumProtocolMessageHandler Handler;
    norva::protobuf::protocol::GameserverMessagePlayerDataBasic Message;
    Message.set_is_premium(true);
    Message.set_premium_until(1700000000 + 2 * 86400);
    // Without a storage the message is dropped.
    Handler.handlePlayerDataBasicMessage(Message);

    TStorageFixture Fixture;
    QSignalSpy Changed(&Fixture.Storage, &TPremiumTimeStorage::premiumTimeChanged);
    const std::shared_ptr<TPremiumTimeStorage> pStorage(&Fixture.Storage, [](TPremiumTimeStorage*) {});
    Handler.setPremiumTimeStorage(pStorage);
    Handler.handlePlayerDataBasicMessage(Message);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Fixture.Storage.getPremiumStatus(), 1);
    EXPECT_EQ(Fixture.Storage.getRemainingPremiumDays(), 2);

    Handler.setPremiumTimeStorage(nullptr);
    Message.set_is_premium(false);
    Handler.handlePlayerDataBasicMessage(Message);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(Fixture.Storage.isPremium());
}

} // namespace
} // namespace norva::test
