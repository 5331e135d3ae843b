#pragma once

#include <QMetaType>

#include <cstdint>

namespace norva::game
{

// Where the server wants an inspection list of objects shown, numbered as the protocol's values.
enum class EInspectionListWindow : std::int32_t
{
    InspectionListWindowInspect = 0,
    InspectionListWindowCyclopediaItemInfo = 1,
};

} // namespace norva::game

Q_DECLARE_METATYPE(norva::game::EInspectionListWindow)
