#include "news/qmlnewscategory.h"

#include <stdexcept>

namespace norva::news
{

namespace
{

struct TCategoryTexts
{
    const char* NameId;
    const char* TooltipId;
    const char* ImageUrl;
};

TCategoryTexts categoryTexts(ENewsCategory Category)
{
    switch (Category)
    {
    case ENewsCategory::ClientFeatures:
        return {QT_TRID_NOOP("news_category_clientfeatures"), QT_TRID_NOOP("news_category_clientfeatures_tooltip"),
                "/images/news/icon-news-client-features.png"};
    case ENewsCategory::UsefulInfo:
        return {QT_TRID_NOOP("news_category_usefulinfo"), QT_TRID_NOOP("news_category_usefulinfo_tooltip"),
                "/images/news/icon-news-useful-info.png"};
    case ENewsCategory::GameContents:
        return {QT_TRID_NOOP("news_category_gamecontents"), QT_TRID_NOOP("news_category_gamecontents_tooltip"),
                "/images/news/icon-news-game-content.png"};
    case ENewsCategory::MajorUpdates:
        return {QT_TRID_NOOP("news_category_majorupdates"), QT_TRID_NOOP("news_category_majorupdates_tooltip"),
                "/images/news/icon-news-major-updates.png"};
    case ENewsCategory::Support:
        return {QT_TRID_NOOP("news_category_support"), QT_TRID_NOOP("news_category_support_tooltip"),
                "/images/news/icon-news-support.png"};
    }
    throw std::invalid_argument("Unexpected enum value - this code is missing a case clause!");
}

} // namespace

TQmlNewsCategory::TQmlNewsCategory(ENewsCategory Category)
    : m_Category(Category)
{
    const TCategoryTexts Texts = categoryTexts(Category);
    m_Name = qtTrId(Texts.NameId);
    m_Description = qtTrId(Texts.TooltipId);
    m_ImageUrl = QString::fromLatin1(Texts.ImageUrl);
}

TQmlNewsCategory::~TQmlNewsCategory() = default;

} // namespace norva::news

#include "moc_qmlnewscategory.cpp"
