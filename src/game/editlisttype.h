#pragma once

#include <QMetaType>

#include <cstdint>

namespace norva::game
{

// Which name list the server offers for editing; the numbers are the protocol's.
enum class EEditListType : std::uint8_t
{
    LIST_TYPE_UNKNOWN = 0,
    LIST_TYPE_HOUSE_GUESTS = 1,
    LIST_TYPE_HOUSE_SUBOWNERS = 2,
    LIST_TYPE_NAME_DOOR = 3,
};

} // namespace norva::game

Q_DECLARE_METATYPE(norva::game::EEditListType)
