#include "cyclopedia/ui/houses/houseerrortexts.h"

#include "shared/textformatting.h"
#include "shared/timeformatting.h"

#include <QByteArray>

namespace norva::cyclopedia
{

namespace
{

QString houseAmountText(std::uint8_t Number)
{
    return QStringLiteral("%1 %2").arg(QString::number(Number),
                                       Number == 1 ? qtTrId("houses_amount_singular") : qtTrId("houses_amount_plural"));
}

// The translation of the id prefix followed by the code in decimal, for codes 1 to LastCode.
QString numberedErrorText(std::uint8_t Code, const char* pIdPrefix, std::uint8_t LastCode)
{
    if (Code == 0)
    {
        return QString();
    }
    if (Code > LastCode)
    {
        return qtTrId("error_code_internal");
    }
    const QByteArray Id = QByteArray(pIdPrefix) + QByteArray::number(Code);
    return qtTrId(Id.constData());
}

} // namespace

QDateTime houseTimestampToServerTime(std::uint32_t Timestamp)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(Timestamp) * 1000, ::shared::SERVER_TIME_ZONE);
}

QString formatHouseDate(std::uint32_t Timestamp)
{
    return ::shared::formatServerDateTime(houseTimestampToServerTime(Timestamp));
}

QString formatHouseDateMulti(std::uint32_t Timestamp)
{
    const QDateTime Moment = houseTimestampToServerTime(Timestamp);
    return ::shared::formatServerDateTime(Moment) + ::shared::TEXT_VARIANT_SEPARATOR +
           ::shared::formatServerMonthDayTime(Moment);
}

QString houseBidErrorText(std::uint8_t Code, const norva::cyclopedia::TCharacterHousesInfo& HousesInfo,
                          const norva::cyclopedia::THousesLimits& Limits, bool IsGuildHall)
{
    const QString OverallCount = houseAmountText(HousesInfo.overallCount);
    const QString OverallLimit = houseAmountText(Limits.overallLimit);
    const QString TypeCount = houseAmountText(IsGuildHall ? HousesInfo.guildHallCount : HousesInfo.houseCount);
    const QString TypeLimit = houseAmountText(IsGuildHall ? Limits.guildHallLimit : Limits.houseLimit);
    switch (Code)
    {
    case 0:
        return QString();
    case 4:
        return qtTrId("houses_error_message_bid4").arg(formatHouseDate(HousesInfo.timestamp));
    case 12:
        return qtTrId("houses_error_message_bid12").arg(TypeCount, TypeLimit);
    case 13:
        return qtTrId("houses_error_message_bid13").arg(OverallCount, OverallLimit);
    default:
        return numberedErrorText(Code, "houses_error_message_bid", 22);
    }
}

QString ownHouseErrorText(std::uint8_t Code)
{
    return numberedErrorText(Code, "houses_error_message_own_house", 26);
}

QString incomingTransferErrorText(std::uint8_t Code)
{
    return numberedErrorText(Code, "houses_error_message_incoming_transfer", 16);
}

} // namespace norva::cyclopedia
