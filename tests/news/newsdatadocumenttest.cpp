#include "news/newsdatadocument.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <stdexcept>

namespace
{

using namespace norva::news;

QJsonDocument parse(const char* Json)
{
    QJsonParseError Error;
    QJsonDocument Document = QJsonDocument::fromJson(QByteArray(Json), &Error);
    EXPECT_EQ(Error.error, QJsonParseError::NoError) << Json;
    return Document;
}

std::shared_ptr<TNewsEntry> makeEntry(TNewsEntryID Id, ENewsCategory Category, ENewsType Type)
{
    auto pEntry = std::make_shared<TNewsEntry>();
    pEntry->id = Id;
    pEntry->index = 7;
    pEntry->category = Category;
    pEntry->type = Type;
    pEntry->headline = QStringLiteral("Bridges over the swamp");
    pEntry->text = QStringLiteral("<p>New <b>bridges</b> \u00e4</p>");
    pEntry->displayFrom = QDateTime::fromSecsSinceEpoch(1765000000, Qt::UTC);
    pEntry->campaignId = -3;
    return pEntry;
}

TEST(NewsDataDocument, WrittenDataReadsBackUnchanged)
{
    TNewsData Data;
    Data.maxEditDate = 4000000000u;
    Data.idOfNewestReadEntry = 12;
    Data.isReturner = true;
    Data.showRewardNews = true;
    Data.categoryCounts = {{ENewsCategory::ClientFeatures, 2}, {ENewsCategory::Support, 40}};
    // Ids beyond the signed range and every type and category, in an order that is not the id order.
    Data.gameNews = {makeEntry(3000000000u, ENewsCategory::Support, ENewsType::NewCustomer),
                     makeEntry(5, ENewsCategory::ClientFeatures, ENewsType::Returner),
                     makeEntry(6, ENewsCategory::MajorUpdates, ENewsType::Tutorial),
                     makeEntry(4, ENewsCategory::GameContents, ENewsType::Regular),
                     makeEntry(9, ENewsCategory::UsefulInfo, ENewsType::Regular)};
    Data.gameNews[1]->setIsRead(true);

    const QJsonDocument Document = writeNewsDataDocument(Data);
    const QJsonObject Root = Document.object();
    EXPECT_EQ(Root.value("maxeditdate").toDouble(), 4000000000.0);
    const QJsonObject First = Root.value("gamenews").toArray().at(0).toObject();
    EXPECT_EQ(First.value("id").toDouble(), 3000000000.0);
    EXPECT_EQ(First.value("category").toString(), "SUPPORT");
    EXPECT_EQ(First.value("type").toString(), "NEW CUSTOMER");
    EXPECT_EQ(First.value("publishdate").toDouble(), 1765000000.0);
    EXPECT_FALSE(First.contains("isRead"));
    EXPECT_EQ(Root.value("categorycounts").toObject(), QJsonObject({{"CLIENT FEATURES", 2}, {"SUPPORT", 40}}));

    // Through the text form, as the cache file goes.
    const std::shared_ptr<TNewsData> pRead = readNewsDataDocument(QJsonDocument::fromJson(Document.toJson()));
    EXPECT_EQ(pRead->maxEditDate, Data.maxEditDate);
    EXPECT_EQ(pRead->idOfNewestReadEntry, 12u);
    EXPECT_TRUE(pRead->isReturner);
    EXPECT_TRUE(pRead->showRewardNews);
    EXPECT_EQ(pRead->categoryCounts, Data.categoryCounts);
    ASSERT_EQ(pRead->gameNews.size(), Data.gameNews.size());
    for (std::size_t Position = 0; Position < Data.gameNews.size(); ++Position)
    {
        const TNewsEntry& Expected = *Data.gameNews[Position];
        const TNewsEntry& Actual = *pRead->gameNews[Position];
        EXPECT_EQ(Actual.id, Expected.id);
        EXPECT_EQ(Actual.index, Expected.index);
        EXPECT_EQ(Actual.category, Expected.category);
        EXPECT_EQ(Actual.type, Expected.type);
        EXPECT_EQ(Actual.headline, Expected.headline);
        EXPECT_EQ(Actual.text, Expected.text);
        EXPECT_EQ(Actual.displayFrom, Expected.displayFrom);
        EXPECT_TRUE(Actual.displayFrom.toString(Qt::ISODate).endsWith("Z"));
        EXPECT_EQ(Actual.campaignId, Expected.campaignId);
        // The read flag never travels in the document.
        EXPECT_FALSE(Actual.isRead);
    }
}

TEST(NewsDataDocument, ValuesOutsideTheEnumerationsAreNotWritten)
{
    for (const auto& pEntry :
         {makeEntry(1, ENewsCategory(5), ENewsType::Regular), makeEntry(1, ENewsCategory::Support, ENewsType(4))})
    {
        TNewsData Data;
        Data.gameNews.push_back(pEntry);
        try
        {
            writeNewsDataDocument(Data);
            ADD_FAILURE() << "written";
        }
        catch (const std::invalid_argument& Error)
        {
            EXPECT_STREQ(Error.what(), "Implement me: missing case statement!");
        }
    }
    TNewsData Counts;
    Counts.categoryCounts[ENewsCategory(-1)] = 1;
    EXPECT_THROW(writeNewsDataDocument(Counts), std::invalid_argument);
}

TEST(NewsDataDocument, TextsMatchWithoutRegardToCaseAndFallBack)
{
    struct TCase
    {
        const char* Text;
        ENewsCategory Category;
        ENewsType Type;
    };
    const TCase Cases[] = {
        {"CLIENT FEATURES", ENewsCategory::ClientFeatures, ENewsType::Regular},
        {"useful info", ENewsCategory::UsefulInfo, ENewsType::Regular},
        {"Game Contents", ENewsCategory::GameContents, ENewsType::Regular},
        {"major updates", ENewsCategory::MajorUpdates, ENewsType::Regular},
        {"support", ENewsCategory::Support, ENewsType::Regular},
        {"Tutorial", ENewsCategory::UsefulInfo, ENewsType::Tutorial},
        {"new customer", ENewsCategory::UsefulInfo, ENewsType::NewCustomer},
        {"RETURNER", ENewsCategory::UsefulInfo, ENewsType::Returner},
        {"NEWCUSTOMER", ENewsCategory::UsefulInfo, ENewsType::Regular},
        {"", ENewsCategory::UsefulInfo, ENewsType::Regular},
        {" SUPPORT", ENewsCategory::UsefulInfo, ENewsType::Regular},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(newsCategoryFromText(Case.Text), Case.Category) << Case.Text;
        EXPECT_EQ(newsTypeFromText(Case.Text), Case.Type) << Case.Text;
    }
}

TEST(NewsDataDocument, ReadingToleratesMissingAndMistypedKeys)
{
    const std::shared_ptr<TNewsData> pData = readNewsDataDocument(parse(R"({
        "maxeditdate": "17", "idOfNewestReadEntry": 2.5, "isreturner": 1, "showrewardnews": true,
        "categorycounts": {"SUPPORT": 4, "support": 9, "nonsense": "x", "GAME CONTENTS": -2},
        "gamenews": [
            {"headline": "no id"},
            "not an object",
            {"id": 8, "category": "weather", "type": "storm", "publishdate": "yesterday", "index": -1},
            {"id": -1, "message": 5, "campaignid": 1.5},
            {"id": "12"}
        ]})"));
    EXPECT_EQ(pData->maxEditDate, 0u);
    EXPECT_EQ(pData->idOfNewestReadEntry, 0u);
    EXPECT_FALSE(pData->isReturner);
    EXPECT_TRUE(pData->showRewardNews);
    // Keys come in the object's sorted order, so "SUPPORT" is met before "support"; an unknown
    // text counts for USEFUL INFO.
    const std::map<ENewsCategory, int32_t> Counts{
        {ENewsCategory::Support, 4}, {ENewsCategory::UsefulInfo, 0}, {ENewsCategory::GameContents, -2}};
    EXPECT_EQ(pData->categoryCounts, Counts);

    ASSERT_EQ(pData->gameNews.size(), 3u);
    const TNewsEntry& Unknowns = *pData->gameNews[0];
    EXPECT_EQ(Unknowns.id, 8u);
    EXPECT_EQ(Unknowns.category, ENewsCategory::UsefulInfo);
    EXPECT_EQ(Unknowns.type, ENewsType::Regular);
    EXPECT_EQ(Unknowns.displayFrom, QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
    // A signed form of an unsigned number reads as that number.
    EXPECT_EQ(Unknowns.index, 4294967295u);
    const TNewsEntry& Signed = *pData->gameNews[1];
    EXPECT_EQ(Signed.id, 4294967295u);
    EXPECT_TRUE(Signed.text.isEmpty());
    EXPECT_EQ(Signed.campaignId, 0);
    // A key "id" of the wrong type still makes an entry, with id 0.
    EXPECT_EQ(pData->gameNews[2]->id, 0u);
}

TEST(NewsDataDocument, DocumentsWithoutAnObjectReadAsEmptyData)
{
    for (const QJsonDocument& Document : {QJsonDocument(), parse("[1, 2]"), parse("{}")})
    {
        const std::shared_ptr<TNewsData> pData = readNewsDataDocument(Document);
        ASSERT_NE(pData, nullptr);
        EXPECT_EQ(pData->maxEditDate, 0u);
        EXPECT_FALSE(pData->isReturner);
        EXPECT_TRUE(pData->categoryCounts.empty());
        EXPECT_TRUE(pData->gameNews.empty());
    }
    EXPECT_EQ(readNewsEntry(QJsonObject{{"headline", "x"}}), nullptr);
}

} // namespace
