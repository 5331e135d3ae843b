#include "fuzz/sessiondumpreadpath.h"

#include "support/seededdamage.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

using norva::test::readSessiondump;
using norva::test::sessiondumpSeeds;
using norva::test::TSessiondumpReadOutcome;
using norva::test::TSessiondumpSeed;

// The fuzz target's seeds read without error and decode every message, whole and in pieces down
// to single bytes.
TEST(SessiondumpReadPath, ReadsEverySeedWholeAndInPieces)
{
    for (const TSessiondumpSeed& seed : sessiondumpSeeds())
    {
        for (const int pieceSize : {0, 1, 7, 64})
        {
            SCOPED_TRACE(seed.name.toStdString() + " in pieces of " + std::to_string(pieceSize));
            const TSessiondumpReadOutcome outcome = readSessiondump(seed.bytes, pieceSize);
            EXPECT_EQ(outcome.error, "");
            EXPECT_TRUE(outcome.metadataRead);
            EXPECT_EQ(outcome.decodedMessages, seed.messageCount);
        }
    }
}

// A dump cut anywhere is a dump that has not arrived yet: never an error, and the longer the
// prefix the more it decodes, up to everything.
TEST(SessiondumpReadPath, TreatsEveryCutAsNotYetArrived)
{
    for (const TSessiondumpSeed& seed : sessiondumpSeeds())
    {
        SCOPED_TRACE(seed.name.toStdString());
        int decoded = 0;
        for (int length = 0; length <= seed.bytes.size(); ++length)
        {
            const TSessiondumpReadOutcome outcome = readSessiondump(seed.bytes.left(length));
            ASSERT_EQ(outcome.error, "") << "cut at " << length;
            ASSERT_GE(outcome.decodedMessages, decoded) << "cut at " << length;
            decoded = outcome.decodedMessages;
        }
        EXPECT_EQ(decoded, seed.messageCount);
        // Without its last byte the last packet, which holds records in every seed, is held back.
        EXPECT_LT(readSessiondump(seed.bytes.left(seed.bytes.size() - 1)).preprocessedMessages,
                  readSessiondump(seed.bytes).preprocessedMessages);
    }
}

// Seeded mutations of the seeds (byte changes, lengths set to extremes, bytes inserted and
// removed), read whole and in pieces: each read ends, and the damage is reported through the
// format's errors, which all occur.
TEST(SessiondumpReadPath, ReportsDamagedDumpsAsErrors)
{
    std::mt19937 random(20261215);
    const std::vector<TSessiondumpSeed> seeds = sessiondumpSeeds();
    std::set<std::string> errors;
    for (int round = 0; round < 4000; ++round)
    {
        QByteArray bytes = seeds[random() % seeds.size()].bytes;
        norva::test::damageBinarySeeded(bytes, random);
        const int pieceSize = std::vector<int>{0, 1, 5}[random() % 3];
        const TSessiondumpReadOutcome outcome = readSessiondump(bytes, pieceSize);
        if (!outcome.error.empty())
        {
            errors.insert(outcome.error);
        }
    }
    for (const char* expected :
         {"Magic bytes of sessiondump are invalid", "Magic byte of sessiondump packet is invalid",
          "Packet type of sessiondump packet is invalid", "Length of sessiondump packet is invalid",
          "Invalid magic bytes in message header", "Sessiondump message exceeds its packet",
          "Metadata of sessiondump exceeds its length"})
    {
        EXPECT_EQ(errors.count(expected), 1u) << expected;
    }
}
