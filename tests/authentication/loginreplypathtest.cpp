// The login reply fuzz target's path: the local login service's replies, and seeded damage to
// them, through the uploader's reading.
#include "fuzz/loginreplypath.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace norva::test
{
namespace
{

// Each reply of the local service gives its own signal, and a login the data of its account.
TEST(LoginReplyPath, ReadsTheLocalServiceRepliesAsTheirSignals)
{
    const std::vector<TLoginReplySeed> seeds = loginReplySeeds();
    ASSERT_EQ(seeds.size(), 12u);
    for (const TLoginReplySeed& seed : seeds)
    {
        SCOPED_TRACE(seed.name.toStdString());
        const TLoginReplyOutcome outcome = readLoginReply(seed.body);
        EXPECT_EQ(outcome.exception, "");
        EXPECT_EQ(outcome.signal, seed.signal);
        EXPECT_EQ(outcome.furtherSignals, 0);
        if (seed.signal == "loginSuccessful")
        {
            EXPECT_GT(outcome.characters, 0);
            EXPECT_GT(outcome.worlds, 0);
            EXPECT_FALSE(outcome.sessionKey.isEmpty());
        }
    }
}

// Seeded damage (bytes changed, set to a JSON delimiter, inserted, removed, the body cut): every
// body ends in exactly one signal without an exception, and the damage reaches both the JSON
// check and the reading of the play data behind it.
TEST(LoginReplyPath, EndsEveryDamagedReplyInOneSignal)
{
    const std::vector<TLoginReplySeed> seeds = loginReplySeeds();
    std::mt19937 random(20261217);
    std::set<std::string> seenSignals;
    int readLogins = 0;
    for (int round = 0; round < 3000; ++round)
    {
        QByteArray body = seeds[random() % seeds.size()].body;
        const int changes = 1 + static_cast<int>(random() % 3);
        for (int change = 0; change < changes && !body.isEmpty(); ++change)
        {
            const int position = static_cast<int>(random() % static_cast<unsigned>(body.size()));
            switch (random() % 5)
            {
            case 0:
                body[position] = static_cast<char>(random() % 256);
                break;
            case 1:
                body[position] = "{}[]\":,0-"[random() % 9];
                break;
            case 2:
                body.insert(position, static_cast<char>(random() % 256));
                break;
            case 3:
                body.remove(position, 1);
                break;
            default:
                body.truncate(position);
                break;
            }
        }
        const TLoginReplyOutcome outcome = readLoginReply(body);
        ASSERT_EQ(outcome.exception, "") << body.toStdString();
        ASSERT_NE(outcome.signal, "") << body.toStdString();
        ASSERT_EQ(outcome.furtherSignals, 0) << body.toStdString();
        seenSignals.insert(outcome.signal);
        if (outcome.signal == "loginSuccessful" && outcome.characters > 0)
        {
            ++readLogins;
        }
    }
    EXPECT_EQ(seenSignals.count("loginFailedDueToInvalidServerResponse"), 1u);
    EXPECT_EQ(seenSignals.count("loginSuccessful"), 1u);
    EXPECT_GT(readLogins, 0);
}

} // namespace
} // namespace norva::test
