#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace norva::sessiondump
{

// The metadata block of a session dump, as read or as a recording writes it. A default record has
// every number 0, a null date-time and empty texts.
struct TSessiondumpMetadata
{
    bool read = false;
    // The number of metadata bytes behind the five header bytes.
    std::uint16_t length = 0;
    std::uint16_t version = 0;
    // The client version as a number (1285 for "12.85").
    std::uint32_t clientVersion = 0;
    // 0: message records hold binary game-protocol messages; 1: serialized envelopes.
    std::uint8_t messageEncoding = 0;
    std::uint32_t assetVersion = 0;
    QDateTime startTime;
    QString worldName;
    std::uint32_t loginField = 0;
    QString characterName;
    // Carried along from version 5 on, never interpreted.
    std::uint8_t extraByte = 0;
    QString extraText;
    std::uint16_t extraValue1 = 0;
    std::uint16_t extraValue2 = 0;
};

} // namespace norva::sessiondump

Q_DECLARE_METATYPE(norva::sessiondump::TSessiondumpMetadata)
