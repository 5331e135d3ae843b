#include "store/qml/storeqmltexts.h"

#include "contracts/formatting/amountformatters.h"

#include <QRegularExpression>

#include <cmath>

namespace norva::store
{

QString storeCoinAmountText(int64_t Amount)
{
    const QString Number = norva::contracts::formatNumberWithThousandSeparators(std::int64_t(Amount));
    return Amount == 1 ? qtTrId("store_coin_amount").arg(Number) : qtTrId("store_coin_amount_plural").arg(Number);
}

QString storeRemainingSaleTimeText(int64_t SaleEndTime, const QDateTime& Now, bool ShortForm)
{
    const int64_t Seconds = SaleEndTime - Now.toSecsSinceEpoch();
    if (Seconds <= 0)
    {
        return QString();
    }
    const int64_t Days = Seconds / 86400;
    const int64_t Hours = (Seconds - Days * 86400) / 3600;
    if (Days >= 1)
    {
        if (ShortForm)
        {
            return qtTrId("store_offer_sale_timed_day_short").arg(Days);
        }
        return Days == 1 ? qtTrId("store_offer_sale_timed_day").arg(1)
                         : qtTrId("store_offer_sale_timed_day_plural").arg(Days);
    }
    if (Hours >= 1)
    {
        if (ShortForm)
        {
            return qtTrId("store_offer_sale_timed_hour_short").arg(Hours);
        }
        return Hours == 1 ? qtTrId("store_offer_sale_timed_hour").arg(1)
                          : qtTrId("store_offer_sale_timed_hour_plural").arg(Hours);
    }
    return ShortForm ? qtTrId("store_offer_sale_timed_minutes_short") : qtTrId("store_offer_sale_timed_minutes");
}

int storeSalePercentage(int32_t Price, int32_t BasePrice)
{
    if (BasePrice == 0)
    {
        return 0;
    }
    return static_cast<int>(std::round((1.0 - double(Price) / double(BasePrice)) * 100.0));
}

QString storeDateText(int64_t SecondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(SecondsSinceEpoch)
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
}

QString storeServerTextAsMarkup(const QString& Text)
{
    return Text.toHtmlEscaped().replace(QLatin1String("\n"), QLatin1String("<br/>"));
}

QString expandStoreDescriptionPlaceholders(const QString& Text)
{
    static const QRegularExpression Placeholder(QStringLiteral("\\{(\\w+?)(\\|[^}]+)?\\}"));
    QString Result = Text;
    int Position = 0;
    while (true)
    {
        const QRegularExpressionMatch Match = Placeholder.match(Result, Position);
        if (!Match.hasMatch())
        {
            break;
        }
        const QByteArray Id = QStringLiteral("store_description_placeholder_%1").arg(Match.captured(1)).toUtf8();
        QString Translation = qtTrId(Id.constData());
        if (Translation == QString::fromUtf8(Id))
        {
            Position = Match.capturedEnd(0);
            continue;
        }
        if (Match.capturedLength(2) > 0)
        {
            Translation = Translation.arg(Match.captured(2).mid(1));
        }
        Result.replace(Match.capturedStart(0), Match.capturedLength(0), Translation);
        Position = Match.capturedStart(0) + Translation.size();
    }
    return Result;
}

} // namespace norva::store
