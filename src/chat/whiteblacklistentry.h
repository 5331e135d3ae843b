#pragma once

#include <QString>

namespace norva::chat
{

// One name of the white or black list. Permanent names are kept in the client options; the others
// last for the program run.
struct TWhiteBlacklistEntry
{
    QString name;
    bool permanently = false;

    bool operator==(const TWhiteBlacklistEntry& Other) const
    {
        return name == Other.name && permanently == Other.permanently;
    }
    bool operator!=(const TWhiteBlacklistEntry& Other) const { return !(*this == Other); }
};

} // namespace norva::chat
