#include "news/newsdatadocument.h"

#include "protocol/enumconverters.h"
#include "shared/jsonvalidatorgetters.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace norva::news
{

namespace
{

// Ids, indexes and stamps are unsigned 32-bit numbers. They are accepted both as written (up to
// 4294967295) and as their signed 32-bit form, which older files may hold; anything else is 0.
uint32_t readUnsigned32(const QJsonValue& Value)
{
    if (!Value.isDouble())
    {
        return 0;
    }
    const double Number = Value.toDouble();
    if (std::trunc(Number) != Number || Number < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        Number > static_cast<double>(std::numeric_limits<uint32_t>::max()))
    {
        return 0;
    }
    return static_cast<uint32_t>(static_cast<int64_t>(Number));
}

// Whole seconds; a date beyond 2038 must not wrap, so the full range of exact doubles is read.
qint64 readSeconds(const QJsonValue& Value)
{
    if (!Value.isDouble())
    {
        return 0;
    }
    const double Number = Value.toDouble();
    constexpr double Limit = 9007199254740992.0; // 2^53, the last exactly held whole number
    if (std::trunc(Number) != Number || std::fabs(Number) > Limit)
    {
        return 0;
    }
    return static_cast<qint64>(Number);
}

} // namespace

ENewsCategory newsCategoryFromText(const QString& Text)
{
    if (Text.compare(QLatin1String("MAJOR UPDATES"), Qt::CaseInsensitive) == 0)
    {
        return ENewsCategory::MajorUpdates;
    }
    if (Text.compare(QLatin1String("GAME CONTENTS"), Qt::CaseInsensitive) == 0)
    {
        return ENewsCategory::GameContents;
    }
    if (Text.compare(QLatin1String("CLIENT FEATURES"), Qt::CaseInsensitive) == 0)
    {
        return ENewsCategory::ClientFeatures;
    }
    if (Text.compare(QLatin1String("USEFUL INFO"), Qt::CaseInsensitive) == 0)
    {
        return ENewsCategory::UsefulInfo;
    }
    if (Text.compare(QLatin1String("SUPPORT"), Qt::CaseInsensitive) == 0)
    {
        return ENewsCategory::Support;
    }
    return ENewsCategory::UsefulInfo;
}

ENewsType newsTypeFromText(const QString& Text)
{
    if (Text.compare(QLatin1String("NEW CUSTOMER"), Qt::CaseInsensitive) == 0)
    {
        return ENewsType::NewCustomer;
    }
    if (Text.compare(QLatin1String("RETURNER"), Qt::CaseInsensitive) == 0)
    {
        return ENewsType::Returner;
    }
    if (Text.compare(QLatin1String("TUTORIAL"), Qt::CaseInsensitive) == 0)
    {
        return ENewsType::Tutorial;
    }
    return ENewsType::Regular;
}

QString newsTypeText(ENewsType Type)
{
    switch (Type)
    {
    case ENewsType::Regular:
        return QStringLiteral("REGULAR");
    case ENewsType::Tutorial:
        return QStringLiteral("TUTORIAL");
    case ENewsType::NewCustomer:
        return QStringLiteral("NEW CUSTOMER");
    case ENewsType::Returner:
        return QStringLiteral("RETURNER");
    }
    throw std::invalid_argument("Implement me: missing case statement!");
}

std::shared_ptr<TNewsEntry> readNewsEntry(const QJsonObject& Object)
{
    if (!Object.contains(QLatin1String("id")))
    {
        return nullptr;
    }
    auto pEntry = std::make_shared<TNewsEntry>();
    pEntry->campaignId = ::shared::jsonValueToInt(Object.value(QLatin1String("campaignid")));
    pEntry->index = readUnsigned32(Object.value(QLatin1String("index")));
    pEntry->id = readUnsigned32(Object.value(QLatin1String("id")));
    pEntry->type = newsTypeFromText(::shared::getJsonString(Object, QStringLiteral("type")));
    pEntry->category = newsCategoryFromText(::shared::getJsonString(Object, QStringLiteral("category")));
    pEntry->displayFrom =
        QDateTime::fromSecsSinceEpoch(readSeconds(Object.value(QLatin1String("publishdate"))), Qt::UTC);
    pEntry->text = ::shared::getJsonString(Object, QStringLiteral("message"));
    pEntry->headline = ::shared::getJsonString(Object, QStringLiteral("headline"));
    return pEntry;
}

QJsonObject writeNewsEntry(const TNewsEntry& Entry)
{
    QJsonObject Object;
    Object.insert(QStringLiteral("id"), static_cast<qint64>(Entry.id));
    Object.insert(QStringLiteral("index"), static_cast<qint64>(Entry.index));
    Object.insert(QStringLiteral("category"), norva::protocol::newsCategoryText(static_cast<int>(Entry.category)));
    Object.insert(QStringLiteral("type"), newsTypeText(Entry.type));
    Object.insert(QStringLiteral("headline"), Entry.headline);
    Object.insert(QStringLiteral("message"), Entry.text);
    Object.insert(QStringLiteral("publishdate"), Entry.displayFrom.toSecsSinceEpoch());
    Object.insert(QStringLiteral("campaignid"), Entry.campaignId);
    return Object;
}

std::shared_ptr<TNewsData> readNewsDataDocument(const QJsonDocument& Document)
{
    auto pData = std::make_shared<TNewsData>();
    const QJsonObject Root = Document.object();
    pData->maxEditDate = readUnsigned32(Root.value(QLatin1String("maxeditdate")));
    pData->idOfNewestReadEntry = readUnsigned32(Root.value(QLatin1String("idOfNewestReadEntry")));
    pData->isReturner = ::shared::getJsonBool(Root, QStringLiteral("isreturner"), false);
    pData->showRewardNews = ::shared::getJsonBool(Root, QStringLiteral("showrewardnews"), false);

    const QJsonObject Counts = ::shared::getJsonObject(Root, QStringLiteral("categorycounts"));
    for (auto It = Counts.constBegin(); It != Counts.constEnd(); ++It)
    {
        // Two texts may name one category ("support" and "SUPPORT"); the first one counts.
        pData->categoryCounts.emplace(newsCategoryFromText(It.key()), ::shared::jsonValueToInt(It.value()));
    }

    const QJsonArray GameNews = ::shared::getJsonArray(Root, QStringLiteral("gamenews"));
    for (const QJsonValue& Value : GameNews)
    {
        if (std::shared_ptr<TNewsEntry> pEntry = readNewsEntry(Value.toObject()))
        {
            pData->gameNews.push_back(std::move(pEntry));
        }
    }
    return pData;
}

QJsonDocument writeNewsDataDocument(const TNewsData& Data)
{
    QJsonObject Counts;
    for (const auto& [Category, Count] : Data.categoryCounts)
    {
        Counts.insert(norva::protocol::newsCategoryText(static_cast<int>(Category)), Count);
    }
    QJsonArray GameNews;
    for (const std::shared_ptr<TNewsEntry>& pEntry : Data.gameNews)
    {
        if (pEntry)
        {
            GameNews.append(writeNewsEntry(*pEntry));
        }
    }
    QJsonObject Root;
    Root.insert(QStringLiteral("categorycounts"), Counts);
    Root.insert(QStringLiteral("gamenews"), GameNews);
    Root.insert(QStringLiteral("maxeditdate"), static_cast<qint64>(Data.maxEditDate));
    Root.insert(QStringLiteral("idOfNewestReadEntry"), static_cast<qint64>(Data.idOfNewestReadEntry));
    Root.insert(QStringLiteral("isreturner"), Data.isReturner);
    Root.insert(QStringLiteral("showrewardnews"), Data.showRewardNews);
    return QJsonDocument(Root);
}

} // namespace norva::news
