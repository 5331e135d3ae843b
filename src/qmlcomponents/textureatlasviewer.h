#pragma once

#include <QQuickItem>

namespace norva::qmlcomponents
{

// The content item of the diagnostic texture atlas window: the size of the atlas that Qt Quick
// uses, as start-up put it into the environment.
class TTextureAtlasViewer : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int atlasWidth READ getAtlasWidth CONSTANT FINAL)
    Q_PROPERTY(int atlasHeight READ getAtlasHeight CONSTANT FINAL)

public:
    explicit TTextureAtlasViewer(QQuickItem* pParent = nullptr);
    ~TTextureAtlasViewer() override;

    // "QSG_ATLAS_WIDTH" as a decimal integer, read anew each time; 512 when missing or not one.
    int getAtlasWidth() const;
    // "QSG_ATLAS_HEIGHT" likewise.
    int getAtlasHeight() const;
};

// Makes "TextureAtlasViewer" known to QML for a build that opens the window.
void registerTextureAtlasViewerQmlType();

} // namespace norva::qmlcomponents
