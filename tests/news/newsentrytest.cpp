#include "news/newsentry.h"
#include "news/qmlnewscategory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include <stdexcept>

namespace
{

using namespace norva::news;

TEST(NewsEntry, ReadFlagSignalsOnlyRealChanges)
{
    TNewsEntry Entry;
    QSignalSpy Changed(&Entry, &TNewsEntry::changed);
    EXPECT_FALSE(Entry.property("isRead").toBool());
    EXPECT_FALSE(Entry.setIsRead(false));
    EXPECT_TRUE(Entry.setIsRead(true));
    EXPECT_FALSE(Entry.setIsRead(true));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(Entry.property("isRead").toBool());
}

TEST(NewsEntry, QmlSeesTheEntryFieldsAndTheWrappedStyleSheet)
{
    TNewsEntry Entry;
    Entry.id = 3000000000u;
    Entry.index = 4;
    Entry.category = ENewsCategory::MajorUpdates;
    Entry.type = ENewsType::Returner;
    Entry.headline = QStringLiteral("Headline");
    EXPECT_EQ(Entry.property("id").toUInt(), 3000000000u);
    EXPECT_EQ(Entry.property("index").toUInt(), 4u);
    EXPECT_EQ(Entry.property("category").toInt(), 3);
    EXPECT_EQ(Entry.property("type").toInt(), 3);
    EXPECT_EQ(Entry.property("headline").toString(), "Headline");
    EXPECT_EQ(Entry.property("displayFrom").toDateTime(), QDateTime::fromSecsSinceEpoch(0, Qt::UTC));

    QFile Css(QStringLiteral(":/css/news.css"));
    ASSERT_TRUE(Css.open(QIODevice::ReadOnly));
    const QString Expected = "<style type=\"text/css\">\n" + QString::fromUtf8(Css.readAll()) + "\n</style>\n";
    EXPECT_EQ(Entry.property("stylesheet").toString(), Expected);
    EXPECT_EQ(&TNewsEntry::getStylesheet(), &TNewsEntry::getStylesheet());
}

TEST(QmlNewsCategory, EachCategoryHasItsTextsAndIcon)
{
    struct TCase
    {
        ENewsCategory Category;
        const char* NameId;
        const char* TooltipId;
        const char* Icon;
    };
    const TCase Cases[] = {
        {ENewsCategory::ClientFeatures, "news_category_clientfeatures", "news_category_clientfeatures_tooltip",
         "/images/news/icon-news-client-features.png"},
        {ENewsCategory::UsefulInfo, "news_category_usefulinfo", "news_category_usefulinfo_tooltip",
         "/images/news/icon-news-useful-info.png"},
        {ENewsCategory::GameContents, "news_category_gamecontents", "news_category_gamecontents_tooltip",
         "/images/news/icon-news-game-content.png"},
        {ENewsCategory::MajorUpdates, "news_category_majorupdates", "news_category_majorupdates_tooltip",
         "/images/news/icon-news-major-updates.png"},
        {ENewsCategory::Support, "news_category_support", "news_category_support_tooltip",
         "/images/news/icon-news-support.png"},
    };
    for (const TCase& Case : Cases)
    {
        TQmlNewsCategory Category(Case.Category);
        EXPECT_EQ(Category.getCategory(), Case.Category);
        EXPECT_EQ(Category.property("name").toString(), qtTrId(Case.NameId));
        EXPECT_EQ(Category.property("description").toString(), qtTrId(Case.TooltipId));
        EXPECT_FALSE(Category.property("highlight").toBool());
        EXPECT_EQ(Category.property("imageUrl").toString(), Case.Icon);
    }
}

TEST(QmlNewsCategory, ValueOutsideTheEnumerationThrows)
{
    for (int Value : {-1, 5})
    {
        try
        {
            TQmlNewsCategory Category{ENewsCategory(Value)};
            ADD_FAILURE() << Value;
        }
        catch (const std::invalid_argument& Error)
        {
            EXPECT_STREQ(Error.what(), "Unexpected enum value - this code is missing a case clause!");
        }
    }
}

} // namespace
