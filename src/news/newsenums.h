#pragma once

#include <QMetaType>
#include <QObject>

#include <cstdint>

// The news enumerations share one header because Qt allows only one meta-object per namespace;
// registering them with it lets QML read an entry's category and type as numbers.
namespace norva::news
{
Q_NAMESPACE

// The news categories as the web service numbers them; the news dialog's tab of a category is
// its value plus one.
enum class ENewsCategory : int32_t
{
    ClientFeatures = 0,
    UsefulInfo = 1,
    GameContents = 2,
    MajorUpdates = 3,
    Support = 4,
};
Q_ENUM_NS(ENewsCategory)

// Regular news wait for the player; the other types are news the server may ask the client to
// open by itself.
enum class ENewsType : int32_t
{
    Regular = 0,
    Tutorial = 1,
    NewCustomer = 2,
    Returner = 3,
};
Q_ENUM_NS(ENewsType)

// Assigned by the server; a higher id is a newer entry.
using TNewsEntryID = uint32_t;

} // namespace norva::news
