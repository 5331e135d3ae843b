#include "minimap/minimapmarkerfilecontent.h"

namespace norva::minimap
{

void registerMinimapMarkerMetaTypes()
{
    qRegisterMetaType<norva::protobuf::minimap::MinimapMarkerFileContent>(
        "norva::protobuf::minimap::MinimapMarkerFileContent");
    qRegisterMetaType<std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent>>(
        "std::shared_ptr<norva::protobuf::minimap::MinimapMarkerFileContent>");
}

} // namespace norva::minimap
