#include "config/whiteblacklistoptions.h"

#include <QJsonArray>

namespace norva::config
{
namespace
{

QJsonArray namesToJson(const std::vector<QString>& Names)
{
    QJsonArray Array;
    for (const QString& Name : Names)
    {
        Array.append(Name);
    }
    return Array;
}

std::vector<QString> namesFromJson(const QJsonValue& Value)
{
    std::vector<QString> Names;
    for (const QJsonValue& Name : Value.toArray())
    {
        Names.push_back(Name.toString());
    }
    return Names;
}

} // namespace

QJsonObject whiteBlacklistOptionsToJson(const TWhiteBlacklistOptions& Options)
{
    QJsonObject Object;
    Object.insert(QStringLiteral("blacklistedNames"), namesToJson(Options.blacklistedNames));
    Object.insert(QStringLiteral("whitelistedNames"), namesToJson(Options.whitelistedNames));
    return Object;
}

TWhiteBlacklistOptions whiteBlacklistOptionsFromJson(const QJsonObject& Object)
{
    TWhiteBlacklistOptions Options;
    Options.blacklistedNames = namesFromJson(Object.value(QStringLiteral("blacklistedNames")));
    Options.whitelistedNames = namesFromJson(Object.value(QStringLiteral("whitelistedNames")));
    return Options;
}

} // namespace norva::config
