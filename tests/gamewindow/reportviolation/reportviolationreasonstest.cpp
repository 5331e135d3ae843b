// The reason lists of the rule violation report: which kinds share a list, which statement reasons
// a text report keeps, the codes that reach the server and the English captions the player reads.
#include "support/englishtexts.h"

#include "gamewindow/reportviolationreasons.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using norva::gamewindow::reportViolationReasons;
using norva::gamewindow::TReportViolationReason;

std::vector<int32_t> reasonCodesOf(const std::vector<TReportViolationReason>& Reasons)
{
    std::vector<int32_t> Codes;
    for (const TReportViolationReason& Reason : Reasons)
    {
        Codes.push_back(Reason.reason);
    }
    return Codes;
}

TEST(ReportViolationReasons, KindsShareAndFilterTheirListsAsTheDialogOffersThem)
{
    const norva::test::TEnglishTexts Texts;
    const auto Names = reportViolationReasons(0);
    const auto Statements = reportViolationReasons(1);
    const auto Bots = reportViolationReasons(2);
    const auto Hirelings = reportViolationReasons(3);
    const auto TextReports = reportViolationReasons(4);

    ASSERT_EQ(Names.size(), 11u);
    EXPECT_EQ(reasonCodesOf(Names), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 2, 2, 2, 3, 4}));
    ASSERT_EQ(Hirelings.size(), Names.size());
    for (std::size_t Index = 0; Index < Names.size(); ++Index)
    {
        EXPECT_EQ(Hirelings[Index].caption, Names[Index].caption) << Index;
        EXPECT_EQ(Hirelings[Index].example, Names[Index].example) << Index;
        EXPECT_EQ(Hirelings[Index].reason, Names[Index].reason) << Index;
    }

    ASSERT_EQ(Statements.size(), 27u);
    EXPECT_EQ(reasonCodesOf(Statements), (std::vector<int32_t>{5,  5,  5,  5,  5,  5,  6,  6,  7,  7,  7,  8,  8, 9,
                                                               10, 11, 12, 13, 14, 15, 15, 16, 18, 19, 20, 20, 20}));
    // A name and a statement share the caption of a reason, not its example.
    EXPECT_EQ(Names[0].caption, Statements[0].caption);
    EXPECT_NE(Names[0].example, Statements[0].example);

    // A text report keeps the statement rows in their order, without spam, off-topic, language
    // and false-information rows.
    ASSERT_EQ(TextReports.size(), 22u);
    EXPECT_EQ(reasonCodesOf(TextReports),
              (std::vector<int32_t>{5, 5, 5, 5, 5, 5, 7, 7, 7, 8, 10, 11, 12, 13, 14, 15, 15, 18, 19, 20, 20, 20}));
    EXPECT_EQ(TextReports[10].caption, "Disclosing personal data of others");
    EXPECT_EQ(TextReports[12].caption, "Bug abuse");
    EXPECT_EQ(TextReports[10].example, Statements[14].example);

    ASSERT_EQ(Bots.size(), 1u);
    EXPECT_EQ(Bots[0].caption, "Using unofficial software to play");
    EXPECT_EQ(Bots[0].example, "The character is played by a program instead of a person.");
    EXPECT_EQ(Bots[0].reason, 13);

    // Every caption and example has its English text.
    for (int32_t Kind = 0; Kind <= 4; ++Kind)
    {
        for (const TReportViolationReason& Reason : reportViolationReasons(Kind))
        {
            EXPECT_FALSE(Reason.caption.contains('_')) << Kind << " " << Reason.caption.toStdString();
            EXPECT_FALSE(Reason.example.contains('_')) << Kind << " " << Reason.example.toStdString();
        }
    }
}

TEST(ReportViolationReasons, OnlyTheCodesOfTheListsAreSentAndOtherKindsOfferNone)
{
    std::set<int32_t> Produced;
    for (int32_t Kind = 0; Kind <= 4; ++Kind)
    {
        for (const TReportViolationReason& Reason : reportViolationReasons(Kind))
        {
            Produced.insert(Reason.reason);
        }
    }
    EXPECT_EQ(Produced.count(1), 0u);
    EXPECT_EQ(Produced.count(17), 0u);
    EXPECT_EQ(Produced.size(), 19u);
    EXPECT_EQ(*Produced.begin(), 0);
    EXPECT_EQ(*Produced.rbegin(), 20);

    for (const int32_t Kind : {-1, 5, 100})
    {
        EXPECT_TRUE(reportViolationReasons(Kind).empty()) << Kind;
    }
}

} // namespace
