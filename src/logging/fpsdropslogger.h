#pragma once

#include "config/renderer.h"
#include "shared/coordinate.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared
{
class IClockService;
class TJsonDocumentUploaderBase;
} // namespace shared

namespace norva::config
{
class TClientOptions;
}

namespace norva::logging
{

// Watches the frame intervals for a single frame far slower than the frames around it and
// reports such a spike once (dataType 3) with the player's situation and graphics settings. The
// spike is judged in the middle of a full window of 200 intervals, against the 199 others; each
// report raises the bar for the next one. Nothing is judged in the first minute, while a dialog
// is open or right after a screenshot, which all cause slow frames of their own.
class FPSDropsLogger : public QObject
{
    Q_OBJECT

public:
    // The clock gives the creation time and now (a TClockService when none is given).
    FPSDropsLogger(const QUrl& Url, std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                   norva::config::EQtRenderer Renderer, std::shared_ptr<::shared::IClockService> pClock = nullptr);
    ~FPSDropsLogger() override;

    void addFrameInterval(int64_t IntervalMilliseconds);
    void clearIntervals();
    // A world-map coordinate (x, y, floor).
    void setPlayerPosition(const ::shared::TCoordinate& Position);
    void setCharacterName(const QString& CharacterName);
    void setWorldName(const QString& WorldName);

public slots:
    void onDialogVisibleChanged(bool Visible);

private:
    int64_t intervalAt(size_t Position) const;
    void reportSpike(int64_t Spike);

    static constexpr size_t WindowSize = 200;
    std::vector<int64_t> m_Intervals;
    size_t m_Oldest = 0;
    int64_t m_Sum = 0;
    int64_t m_LargestReportedSpike = 300;
    QUrl m_Url;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_pUploader;
    ::shared::TCoordinate m_PlayerPosition;
    QString m_CharacterName;
    QString m_WorldName;
    std::shared_ptr<::shared::IClockService> m_pClock;
    int64_t m_CreationTime = 0;
    bool m_DialogVisible = false;
    norva::config::EQtRenderer m_Renderer;
};

} // namespace norva::logging
