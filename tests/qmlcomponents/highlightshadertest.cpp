#include "qmlcomponents/spritedrawcommandhighlightshader.h"
#include "support/display.h"

#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSGTexture>

#include <array>
#include <memory>

namespace
{

using namespace norva::qmlcomponents;

// Compiles a material shader the way the scene graph does before its first use.
struct TShaderCompiler : QSGMaterialShader
{
    static void compileShader(QSGMaterialShader& Shader)
    {
        void (QSGMaterialShader::*Compile)() = &TShaderCompiler::compile;
        (Shader.*Compile)();
    }
};

class TCountingTexture : public QSGTexture
{
public:
    int textureId() const override { return 0; }
    QSize textureSize() const override { return QSize(32, 32); }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    void bind() override { ++Binds; }

    int Binds = 0;
};

class SpriteDrawCommandHighlightShaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        norva::test::requireDisplay();
        m_Surface.create();
        ASSERT_TRUE(m_Context.create());
        ASSERT_TRUE(m_Context.makeCurrent(&m_Surface));
        m_pBase.reset(TSpriteDrawCommandHighlightShader::createShader());
        m_pShader = static_cast<TSpriteDrawCommandHighlightShader*>(m_pBase.get());
        TShaderCompiler::compileShader(*m_pBase);
        ASSERT_TRUE(m_pShader->program()->isLinked()) << m_pShader->program()->log().toStdString();
        // Stops the program when qt_Matrix or qt_Opacity is missing.
        m_pShader->initialize();
        ASSERT_TRUE(m_pShader->program()->bind());
    }

    std::array<float, 4> highlightColorUniform()
    {
        std::array<float, 4> Values{};
        const int Location = m_pShader->program()->uniformLocation("highlightColor");
        EXPECT_GE(Location, 0);
        m_Context.functions()->glGetUniformfv(m_pShader->program()->programId(), Location, Values.data());
        return Values;
    }

    void update(const TSpriteDrawCommandHighlightShaderState& New, const TSpriteDrawCommandHighlightShaderState* pOld)
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        m_pShader->updateState(&New, pOld);
        QT_WARNING_POP
    }

    QOffscreenSurface m_Surface;
    QOpenGLContext m_Context;
    std::unique_ptr<QSGMaterialShader> m_pBase;
    TSpriteDrawCommandHighlightShader* m_pShader = nullptr;
};

TEST_F(SpriteDrawCommandHighlightShaderTest, TakesTheSpriteAttributesInOrder)
{
    EXPECT_EQ(m_pShader->program()->attributeLocation("aVertex"), 0);
    EXPECT_EQ(m_pShader->program()->attributeLocation("aTexCoord"), 1);
}

TEST_F(SpriteDrawCommandHighlightShaderTest, SetsItsUniformsOnlyOnAChangeButBindsTheTextureEveryTime)
{
    TCountingTexture Texture;
    TSpriteDrawCommandHighlightShaderState State;
    State.HighlightColor = QColor(255, 0, 0);
    State.HighlightColor.setAlphaF(0.5);
    State.PositionAndSize = QRectF(1, 2, 32, 32);
    State.pTexture = &Texture;

    update(State, nullptr);
    std::array<float, 4> Colour = highlightColorUniform();
    EXPECT_FLOAT_EQ(Colour[0], 1.0f);
    EXPECT_FLOAT_EQ(Colour[1], 0.0f);
    EXPECT_FLOAT_EQ(Colour[2], 0.0f);
    EXPECT_NEAR(Colour[3], 0.5f, 0.01f);
    EXPECT_EQ(Texture.Binds, 1);

    // Unchanged: a value set behind the shader's back stays, the texture is bound again.
    m_pShader->program()->setUniformValue("highlightColor", 0.25f, 0.25f, 0.25f, 0.25f);
    update(State, &State);
    EXPECT_FLOAT_EQ(highlightColorUniform()[0], 0.25f);
    EXPECT_EQ(Texture.Binds, 2);

    // The pulse changes the alpha, so the colour is set again.
    TSpriteDrawCommandHighlightShaderState Pulsed = State;
    Pulsed.HighlightColor.setAlphaF(0.3);
    update(Pulsed, &State);
    EXPECT_NEAR(highlightColorUniform()[3], 0.3f, 0.01f);
    EXPECT_FLOAT_EQ(highlightColorUniform()[0], 1.0f);

    // A moved sprite sets both uniforms again as well.
    m_pShader->program()->setUniformValue("highlightColor", 0.25f, 0.25f, 0.25f, 0.25f);
    TSpriteDrawCommandHighlightShaderState Moved = Pulsed;
    Moved.PositionAndSize = QRectF(40, 2, 32, 32);
    update(Moved, &Pulsed);
    EXPECT_FLOAT_EQ(highlightColorUniform()[0], 1.0f);

    // A node back from its pool has no texture to bind.
    TSpriteDrawCommandHighlightShaderState Parked = Moved;
    Parked.pTexture = nullptr;
    update(Parked, &Moved);
    EXPECT_EQ(Texture.Binds, 4);
}

} // namespace
