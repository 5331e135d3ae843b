#include "renderer/nextframeupdater.h"

#include <utility>

namespace norva::renderer
{

TNextFrameUpdater::~TNextFrameUpdater() = default;

void TNextFrameUpdater::addStep(TStep Step)
{
    m_Steps.push_back(std::move(Step));
}

void TNextFrameUpdater::update(const ::shared::TMilliseconds& NextFrameTimestamp)
{
    for (const TStep& Step : m_Steps)
    {
        Step(NextFrameTimestamp);
    }
}

} // namespace norva::renderer
