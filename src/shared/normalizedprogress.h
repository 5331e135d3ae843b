#pragma once

#include <QMetaType>

#include <cstdint>
#include <utility>

namespace shared
{

// Progress of a task: done first, total second.
using NormalizedProgress = std::pair<std::int32_t, std::int32_t>;

} // namespace shared

Q_DECLARE_METATYPE(::shared::NormalizedProgress)
