#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

namespace norva::config
{

// Player names whose messages are hidden or always shown.
struct TWhiteBlacklistOptions
{
    std::vector<QString> blacklistedNames;
    std::vector<QString> whitelistedNames;

    bool operator==(const TWhiteBlacklistOptions& Other) const
    {
        return blacklistedNames == Other.blacklistedNames && whitelistedNames == Other.whitelistedNames;
    }
    bool operator!=(const TWhiteBlacklistOptions& Other) const { return !(*this == Other); }
};

// The "whiteBlacklistOptions" section.
QJsonObject whiteBlacklistOptionsToJson(const TWhiteBlacklistOptions& Options);
TWhiteBlacklistOptions whiteBlacklistOptionsFromJson(const QJsonObject& Object);

} // namespace norva::config
