#pragma once

#include "support/buildpaths.h"

#include <QResource>
#include <QString>

namespace norva::test
{

// The program's "graphics" resource (graphics_resources.rcc of the build) registered while this
// exists, for tests that check which pictures the interface shows. The test program's target must
// depend on client_resources, which draws the pictures.
class TGraphicsResource
{
public:
    TGraphicsResource()
        : m_Registered(QResource::registerResource(file()))
    {
    }
    ~TGraphicsResource()
    {
        if (m_Registered)
        {
            QResource::unregisterResource(file());
        }
    }
    TGraphicsResource(const TGraphicsResource&) = delete;
    TGraphicsResource& operator=(const TGraphicsResource&) = delete;

    // Whether the resource file was found and registered.
    bool isRegistered() const { return m_Registered; }

private:
    static QString file() { return QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"); }

    bool m_Registered = false;
};

} // namespace norva::test
