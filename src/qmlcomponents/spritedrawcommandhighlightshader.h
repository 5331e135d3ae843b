#pragma once

#include <QColor>
#include <QRectF>
#include <QtGlobal>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QSGSimpleMaterial>
QT_WARNING_POP

class QSGTexture;

namespace norva::qmlcomponents
{

// What a highlighted sprite hands to its shader each frame.
struct TSpriteDrawCommandHighlightShaderState
{
    // The kind's colour; its alpha is the frame's pulse value.
    QColor HighlightColor;
    // The drawn rectangle in item coordinates.
    QRectF PositionAndSize;
    // Not owned; null once the node went back to its pool.
    QSGTexture* pTexture = nullptr;
};

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// Draws a sprite tinted with the highlight colour, weighted by the colour's alpha. Sources:
// ":/shaders/worldmap-highlight.vsh" and ":/shaders/worldmap-highlight.fsh".
class TSpriteDrawCommandHighlightShader : public QSGSimpleMaterialShader<TSpriteDrawCommandHighlightShaderState>
{
public:
    // The shader of every highlight material, with its source files set.
    static QSGMaterialShader* createShader();

    QList<QByteArray> attributes() const override;
    void updateState(const TSpriteDrawCommandHighlightShaderState* pNewState,
                     const TSpriteDrawCommandHighlightShaderState* pOldState) override;
};

using TSpriteDrawCommandHighlightMaterial = QSGSimpleMaterial<TSpriteDrawCommandHighlightShaderState>;

// A material with a zero state and the Blending flag, drawn by the highlight shader.
TSpriteDrawCommandHighlightMaterial* createSpriteDrawCommandHighlightMaterial();

QT_WARNING_POP

} // namespace norva::qmlcomponents
