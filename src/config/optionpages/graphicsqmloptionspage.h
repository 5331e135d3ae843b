#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <QString>
#include <QStringList>

namespace norva::config
{

// The graphics page: window frame, scaling, frame-rate limit, vertical sync, renderer and
// antialiasing. The renderer and antialiasing properties are rows of their translated lists,
// mapped to the stored values by their texts; the renderer list offers what the platform
// reported at start-up. Under the software renderer vertical sync is off and cannot be switched
// on.
class TGraphicsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool borderlessWindow MEMBER m_BorderlessWindow NOTIFY changed FINAL)
    Q_PROPERTY(
        uint antialiasingModeIndex READ antialiasingModeIndex WRITE setAntialiasingModeIndex NOTIFY changed FINAL)
    Q_PROPERTY(QStringList antialiasingModeListModel READ antialiasingModeListModel NOTIFY changed FINAL)
    Q_PROPERTY(bool scaleOnlyByEvenMultiples MEMBER m_ScaleOnlyByEvenMultiples NOTIFY changed FINAL)
    Q_PROPERTY(uint fpsLimit MEMBER m_FpsLimit NOTIFY changed FINAL)
    Q_PROPERTY(bool vSync READ vSync WRITE setVSync NOTIFY changed FINAL)
    Q_PROPERTY(bool noFpsLimitEnabled READ noFpsLimitEnabled WRITE setNoFpsLimitEnabled NOTIFY changed FINAL)
    Q_PROPERTY(uint rendererIndex READ rendererIndex WRITE setRendererIndex NOTIFY changed FINAL)
    Q_PROPERTY(QStringList rendererListModel READ rendererListModel NOTIFY changed FINAL)
    Q_PROPERTY(QString tooltipTextDisabledRenderers READ tooltipTextDisabledRenderers NOTIFY changed FINAL)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed FINAL)
    Q_PROPERTY(bool canChangeFpsLimitCheckbox READ canChangeFpsLimitCheckbox CONSTANT FINAL)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

    uint antialiasingModeIndex() const;
    void setAntialiasingModeIndex(uint Index);
    QStringList antialiasingModeListModel() const;
    bool vSync() const;
    void setVSync(bool VSync);
    bool noFpsLimitEnabled() const;
    void setNoFpsLimitEnabled(bool NoFpsLimitEnabled);
    uint rendererIndex() const;
    void setRendererIndex(uint Index);
    // Automatic, then each renderer the support flags allow, then software; never the OpenGL
    // emulator.
    QStringList rendererListModel() const;
    // Which renderer runs when another is selected, what the choice means, and which renderers
    // this system does not offer.
    QString tooltipTextDisabledRenderers() const;
    // True while the application runs with the software renderer.
    bool rendererLimitationsActive() const;
    bool canChangeFpsLimitCheckbox() const { return true; }

    // The working copies the options menu compares before it applies, to tell whether a restart
    // is needed: the selected renderer id and the vertical sync member, which the software
    // renderer does not change.
    int selectedRendererId() const { return m_RendererId; }
    bool vSyncSelected() const { return m_VSync; }

signals:
    void changed();

private:
    bool m_BorderlessWindow = false;
    int m_AntialiasingMode = 0;
    bool m_ScaleOnlyByEvenMultiples = false;
    uint m_FpsLimit = 60;
    bool m_VSync = true;
    bool m_FrameRateLimitEnabled = false;
    int m_RendererId = 0;
};

} // namespace norva::config
