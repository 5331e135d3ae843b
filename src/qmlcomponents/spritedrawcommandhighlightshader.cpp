#include "qmlcomponents/spritedrawcommandhighlightshader.h"

#include <QOpenGLShaderProgram>
#include <QSGTexture>

// The shader sources are compiled into this library; a static library's resources are only
// registered when something refers to them. Q_INIT_RESOURCE stands outside any namespace.
static void initialiseHighlightShaderResources()
{
    Q_INIT_RESOURCE(shaders);
}

namespace norva::qmlcomponents
{

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

QSGMaterialShader* TSpriteDrawCommandHighlightShader::createShader()
{
    initialiseHighlightShaderResources();
    auto* pShader = new TSpriteDrawCommandHighlightShader();
    pShader->setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/shaders/worldmap-highlight.vsh"));
    pShader->setShaderSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/shaders/worldmap-highlight.fsh"));
    return pShader;
}

QList<QByteArray> TSpriteDrawCommandHighlightShader::attributes() const
{
    return {QByteArrayLiteral("aVertex"), QByteArrayLiteral("aTexCoord")};
}

void TSpriteDrawCommandHighlightShader::updateState(const TSpriteDrawCommandHighlightShaderState* pNewState,
                                                    const TSpriteDrawCommandHighlightShaderState* pOldState)
{
    if (pOldState == nullptr || pOldState->HighlightColor != pNewState->HighlightColor ||
        !(pOldState->PositionAndSize == pNewState->PositionAndSize))
    {
        const QColor& Color = pNewState->HighlightColor;
        program()->setUniformValue("highlightColor", float(Color.redF()), float(Color.greenF()), float(Color.blueF()),
                                   float(Color.alphaF()));
        const QRectF& Rectangle = pNewState->PositionAndSize;
        program()->setUniformValue("positionAndSize", float(Rectangle.x()), float(Rectangle.y()),
                                   float(Rectangle.width()), float(Rectangle.height()));
    }
    if (pNewState->pTexture != nullptr)
    {
        pNewState->pTexture->bind();
    }
}

TSpriteDrawCommandHighlightMaterial* createSpriteDrawCommandHighlightMaterial()
{
    auto* pMaterial = new TSpriteDrawCommandHighlightMaterial(&TSpriteDrawCommandHighlightShader::createShader);
    pMaterial->setFlag(QSGMaterial::Blending);
    return pMaterial;
}

QT_WARNING_POP

} // namespace norva::qmlcomponents
