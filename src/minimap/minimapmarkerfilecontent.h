#pragma once

// The content of the markers file as it travels between the marker storage and the disk I/O:
// by value from a load, by shared pointer to a save. Include this header, not the generated one,
// wherever the content passes through a signal, so the meta-type declarations exist once.

#include "protobuf/protocol/minimapmarkers.pb.h"

#include <QMetaType>

#include <memory>

namespace norva::minimap
{

// Registers "norva::protobuf::minimap::MinimapMarkerFileContent" and
// "std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent>" for queued connections.
// Safe to call more than once.
void registerMinimapMarkerMetaTypes();

} // namespace norva::minimap

Q_DECLARE_METATYPE(norva::protobuf::minimap::MinimapMarkerFileContent)
Q_DECLARE_METATYPE(std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent>)
