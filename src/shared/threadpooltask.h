#pragma once

#include <functional>

class QThreadPool;

namespace shared
{

// Runs Task on Pool, in the pool's order. Everything the calling thread wrote before is visible
// to the task, to ThreadSanitizer too. Task must not throw.
void startOnThreadPool(QThreadPool& Pool, std::function<void()> Task);

// Blocks until Pool has run every task started on it, without time limit; everything those tasks
// wrote is visible afterwards, to ThreadSanitizer too.
void waitForThreadPool(QThreadPool& Pool);

} // namespace shared
