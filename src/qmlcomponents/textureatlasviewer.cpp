#include "qmlcomponents/textureatlasviewer.h"

#include "qmlcomponents/qmltypesmodule.h"

#include <QtQml/qqml.h>

namespace norva::qmlcomponents
{

namespace
{

constexpr int DefaultAtlasSize = 512;

int readAtlasSize(const char* VariableName)
{
    bool Ok = false;
    const int Value = qEnvironmentVariable(VariableName).toInt(&Ok, 10);
    return Ok ? Value : DefaultAtlasSize;
}

} // namespace

TTextureAtlasViewer::TTextureAtlasViewer(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TTextureAtlasViewer::~TTextureAtlasViewer() = default;

int TTextureAtlasViewer::getAtlasWidth() const
{
    return readAtlasSize("QSG_ATLAS_WIDTH");
}

int TTextureAtlasViewer::getAtlasHeight() const
{
    return readAtlasSize("QSG_ATLAS_HEIGHT");
}

void registerTextureAtlasViewerQmlType()
{
    static const bool Registered = []
    {
        qmlRegisterType<TTextureAtlasViewer>(QmlTypesModuleUri, QmlTypesModuleMajorVersion,
                                             QmlTypesModuleMinorVersion, "TextureAtlasViewer");
        return true;
    }();
    Q_UNUSED(Registered);
}

} // namespace norva::qmlcomponents

#include "moc_textureatlasviewer.cpp"
