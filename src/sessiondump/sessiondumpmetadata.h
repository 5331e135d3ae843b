#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace norva::sessiondump
{

// The metadata block of a session dump, as read or as a recording will write it. A default record
// has every number 0, a null date-time and empty texts.
struct TSessiondumpMetadata
{
    bool read = false;
    uint16_t metadataLength = 0;
    uint16_t version = 0;
    uint32_t clientVersion = 0;
    // 0: message records hold binary game-protocol messages; 1: serialized protobuf envelopes.
    uint8_t messageEncoding = 0;
    uint32_t assetVersion = 0;
    QDateTime startTime;
    QString worldName;
    uint32_t loginField = 0;
    QString characterName;
    // Carried along by version 5 and later, not interpreted.
    uint8_t extraByte = 0;
    QString extraText;
    uint16_t extraValue1 = 0;
    uint16_t extraValue2 = 0;
};

} // namespace norva::sessiondump

Q_DECLARE_METATYPE(norva::sessiondump::TSessiondumpMetadata)
