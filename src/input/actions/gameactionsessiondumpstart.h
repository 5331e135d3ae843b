#pragma once

#include "input/actions/igameaction.h"

#include <QUrl>

namespace norva::input
{

// Type 209: replay a recorded session (a session-dump catalog entry). Mode 1 replays it as the
// tutorial.
class TGameActionSessiondumpStart : public IGameAction
{
public:
    TGameActionSessiondumpStart(const QUrl& SessiondumpUrl, const QUrl& HintsUrl, int32_t FileSize,
                                int64_t DurationMilliseconds, int32_t Mode, int32_t StartValue);

    int32_t getType() const override;

    const QUrl& getSessiondumpUrl() const { return m_SessiondumpUrl; }
    const QUrl& getHintsUrl() const { return m_HintsUrl; }
    int32_t getFileSize() const { return m_FileSize; }
    int64_t getDurationMilliseconds() const { return m_DurationMilliseconds; }
    int32_t getMode() const { return m_Mode; }
    // Handed on unchanged to the replay's description.
    int32_t getStartValue() const { return m_StartValue; }

private:
    QUrl m_SessiondumpUrl;
    QUrl m_HintsUrl;
    int32_t m_FileSize = 0;
    int64_t m_DurationMilliseconds = 0;
    int32_t m_Mode = 0;
    int32_t m_StartValue = 0;
};

} // namespace norva::input
