#pragma once

#include "shared/clockservice.h"

#include <functional>
#include <vector>

namespace norva::renderer
{

// Moves a session's time-driven storages forward to the predicted time of the next frame, once
// per frame, always in the same order: the order in which the session's parts added their
// per-frame operations (the world map, effects, on-map texts, cooldowns, ambient light, then the
// analysers). Each operation holds its storage. GUI thread only.
class TNextFrameUpdater
{
public:
    using TStep = std::function<void(const ::shared::TMilliseconds& NextFrameTimestamp)>;

    TNextFrameUpdater() = default;
    TNextFrameUpdater(const TNextFrameUpdater&) = delete;
    TNextFrameUpdater& operator=(const TNextFrameUpdater&) = delete;
    virtual ~TNextFrameUpdater();

    // Adds a storage's per-frame operation after the ones added before.
    void addStep(TStep Step);

    // Calls every per-frame operation once, unconditionally, in the order they were added.
    virtual void update(const ::shared::TMilliseconds& NextFrameTimestamp);

private:
    std::vector<TStep> m_Steps;
};

} // namespace norva::renderer
