#include "game/statusbarstorage.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace norva::game
{
namespace
{
const QString PositionKey = QStringLiteral("position");
const QString StyleKey = QStringLiteral("style");
const std::array<const char*, 5> PositionNames = {"off", "top", "bottom", "left", "right"};
const std::array<const char*, 4> StyleNames = {"default", "compact", "large", "parallel"};

template <std::size_t Size>
QString nameOf(const std::array<const char*, Size>& Names, qint32 Value)
{
    if (Value < 0 || static_cast<std::size_t>(Value) >= Size)
    {
        throw std::runtime_error("Unhandled enum value");
    }
    return QString::fromLatin1(Names[static_cast<std::size_t>(Value)]);
}

// Unknown texts, and the name of value 0 itself, give 0.
template <std::size_t Size>
qint32 valueOf(const std::array<const char*, Size>& Names, const QString& Name)
{
    for (std::size_t Index = 1; Index < Size; ++Index)
    {
        if (Name == QLatin1String(Names[Index]))
        {
            return static_cast<qint32>(Index);
        }
    }
    return 0;
}

} // namespace

QString TStatusbarStorage::getJsonKey() const
{
    return QStringLiteral("statusBarData");
}

QJsonObject TStatusbarStorage::toJson() const
{
    QJsonObject Object;
    Object.insert(PositionKey, nameOf(PositionNames, position));
    Object.insert(StyleKey, nameOf(StyleNames, style));
    Object.insert(QStringLiteral("showExperience"), showExperience);
    Object.insert(QStringLiteral("showMagicLevel"), showMagicLevel);
    Object.insert(QStringLiteral("showAxeFighting"), showAxeFighting);
    Object.insert(QStringLiteral("showClubFighting"), showClubFighting);
    Object.insert(QStringLiteral("showFistFighting"), showFistFighting);
    Object.insert(QStringLiteral("showSwordFighting"), showSwordFighting);
    Object.insert(QStringLiteral("showShielding"), showShielding);
    Object.insert(QStringLiteral("showDistanceFighting"), showDistanceFighting);
    Object.insert(QStringLiteral("showFishing"), showFishing);
    return Object;
}

void TStatusbarStorage::fromJson(const QJsonObject& Object)
{
    const QJsonValue Position = Object.value(PositionKey);
    if (Position.isString())
    {
        position = valueOf(PositionNames, Position.toString());
        emit configurationChangedFromUserInput();
    }
    const QJsonValue Style = Object.value(StyleKey);
    if (Style.isString())
    {
        style = valueOf(StyleNames, Style.toString());
        emit configurationChangedFromUserInput();
    }
    const std::array<std::pair<const char*, bool*>, 9> Flags = {{
        {"showExperience", &showExperience},
        {"showMagicLevel", &showMagicLevel},
        {"showAxeFighting", &showAxeFighting},
        {"showClubFighting", &showClubFighting},
        {"showFistFighting", &showFistFighting},
        {"showSwordFighting", &showSwordFighting},
        {"showShielding", &showShielding},
        {"showDistanceFighting", &showDistanceFighting},
        {"showFishing", &showFishing},
    }};
    for (const auto& [Key, pField] : Flags)
    {
        const QJsonValue Value = Object.value(QLatin1String(Key));
        if (Value.isBool())
        {
            *pField = Value.toBool();
            emit configurationChangedFromUserInput();
        }
    }
}

} // namespace norva::game

#include "moc_statusbarstorage.cpp"
