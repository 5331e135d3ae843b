#include "config/optionpages/graphicsqmloptionspage.h"

#include "config/clientoptions.h"
#include "config/optionpages/optionpagerules.h"
#include "config/renderer.h"

namespace norva::config
{
namespace
{

QString rendererText(int RendererId)
{
    return qtRendererText(static_cast<EQtRenderer>(RendererId));
}

} // namespace

void TGraphicsQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    m_BorderlessWindow = ClientOptions.getClientWindowOptions().isBorderless;
    m_ScaleOnlyByEvenMultiples = ClientOptions.getBoolOption(EClientOption::gameWindowScaleOnlyByEvenMultiples);
    m_VSync = ClientOptions.getBoolOption(EClientOption::vSyncEnabled);
    m_FrameRateLimitEnabled = ClientOptions.getBoolOption(EClientOption::frameRateLimitEnabled);
    m_FpsLimit = uint(ClientOptions.getIntOption(EClientOption::frameRateLimit));
    m_RendererId = ClientOptions.getRendererIndex();
    m_AntialiasingMode = ClientOptions.getAntialiasingMode();
    emit changed();
}

void TGraphicsQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    TClientWindowOptions WindowOptions = ClientOptions.getClientWindowOptions();
    WindowOptions.isBorderless = m_BorderlessWindow;
    ClientOptions.setClientWindowOptions(WindowOptions);
    ClientOptions.setBoolOption(EClientOption::gameWindowScaleOnlyByEvenMultiples, m_ScaleOnlyByEvenMultiples);
    ClientOptions.setIntOption(EClientOption::antialiasingMode, m_AntialiasingMode);
    ClientOptions.setBoolOption(EClientOption::vSyncEnabled, m_VSync);
    ClientOptions.setBoolOption(EClientOption::frameRateLimitEnabled, m_FrameRateLimitEnabled);
    ClientOptions.setIntOption(EClientOption::frameRateLimit, int(m_FpsLimit));
    ClientOptions.setRendererIndex(m_RendererId);
    ClientOptions.setAntialiasingMode(m_AntialiasingMode);
}

QStringList TGraphicsQMLOptionsPage::antialiasingModeListModel() const
{
    return {antialiasingModeText(int(EAntialiasingMode::None)),
            antialiasingModeText(int(EAntialiasingMode::Antialiasing)),
            antialiasingModeText(int(EAntialiasingMode::Retro))};
}

uint TGraphicsQMLOptionsPage::antialiasingModeIndex() const
{
    return listRowOfText(antialiasingModeListModel(), antialiasingModeText(m_AntialiasingMode));
}

void TGraphicsQMLOptionsPage::setAntialiasingModeIndex(uint Index)
{
    const int Mode = listValueOfRow(
        antialiasingModeListModel(), Index,
        {int(EAntialiasingMode::None), int(EAntialiasingMode::Antialiasing), int(EAntialiasingMode::Retro)},
        &antialiasingModeText);
    if (assignIfDifferent(m_AntialiasingMode, Mode))
    {
        emit changed();
    }
}

bool TGraphicsQMLOptionsPage::rendererLimitationsActive() const
{
    return getActiveQtRenderer() == EQtRenderer::Software;
}

bool TGraphicsQMLOptionsPage::vSync() const
{
    return m_VSync && !rendererLimitationsActive();
}

void TGraphicsQMLOptionsPage::setVSync(bool VSync)
{
    if (!rendererLimitationsActive() && assignIfDifferent(m_VSync, VSync))
    {
        emit changed();
    }
}

bool TGraphicsQMLOptionsPage::noFpsLimitEnabled() const
{
    return !m_FrameRateLimitEnabled;
}

void TGraphicsQMLOptionsPage::setNoFpsLimitEnabled(bool NoFpsLimitEnabled)
{
    if (assignIfDifferent(m_FrameRateLimitEnabled, !NoFpsLimitEnabled))
    {
        emit changed();
    }
}

QStringList TGraphicsQMLOptionsPage::rendererListModel() const
{
    const quint32 Flags = getSupportedRendererFlags();
    QStringList Rows{rendererText(int(EQtRenderer::Automatic))};
    if ((Flags & SupportedRendererOpenGLBit) != 0)
    {
        Rows.append(rendererText(int(EQtRenderer::OpenGL)));
    }
    if ((Flags & SupportedRendererAngleBits) != 0)
    {
        Rows.append(rendererText(int(EQtRenderer::AngleV2)));
        Rows.append(rendererText(int(EQtRenderer::AngleV1)));
    }
    Rows.append(rendererText(int(EQtRenderer::Software)));
    return Rows;
}

uint TGraphicsQMLOptionsPage::rendererIndex() const
{
    return listRowOfText(rendererListModel(), rendererText(m_RendererId));
}

void TGraphicsQMLOptionsPage::setRendererIndex(uint Index)
{
    const int RendererId = listValueOfRow(rendererListModel(), Index, {0, 1, 2, 3, 4, 5}, &rendererText);
    if (assignIfDifferent(m_RendererId, RendererId))
    {
        emit changed();
    }
}

QString TGraphicsQMLOptionsPage::tooltipTextDisabledRenderers() const
{
    const quint32 Flags = getSupportedRendererFlags();
    const QString LineBreak = QStringLiteral("\n");
    QString Unavailable;
    if ((Flags & SupportedRendererOpenGLBit) == 0)
    {
        Unavailable += LineBreak + rendererText(int(EQtRenderer::OpenGL));
    }
    if ((Flags & SupportedRendererAngleBits) == 0)
    {
        Unavailable += LineBreak + rendererText(int(EQtRenderer::AngleV2));
        Unavailable += LineBreak + rendererText(int(EQtRenderer::AngleV1));
    }

    QString Tooltip;
    const EQtRenderer ActiveRenderer = getActiveQtRenderer();
    if (m_RendererId != int(ActiveRenderer))
    {
        Tooltip += qtTrId("optionsmenu_engine_tooltip_auto").arg(rendererText(int(ActiveRenderer)));
    }
    if (!Tooltip.isEmpty())
    {
        Tooltip += LineBreak + LineBreak;
    }
    Tooltip += qtTrId("optionsmenu_engine_tooltip_help");
    if (!Unavailable.isEmpty())
    {
        Tooltip += LineBreak + LineBreak + qtTrId("optionsmenu_engine_tooltip_disabled") + LineBreak + Unavailable;
    }
    return Tooltip;
}

} // namespace norva::config

#include "moc_graphicsqmloptionspage.cpp"
