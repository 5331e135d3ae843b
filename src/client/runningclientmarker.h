#pragma once

#include <QString>

#include <memory>

class QSharedMemory;

namespace norva::client
{

// Marks a running client with a named one-byte shared-memory segment. Finding the segment of
// another client does not stop start-up; this object then keeps nothing of its own.
class TRunningClientMarker
{
public:
    static QString defaultName();

    // Throws std::runtime_error "Error from CreateFileMapping: <code>" when the marker can
    // neither be found nor created.
    explicit TRunningClientMarker(const QString& Name = defaultName());
    ~TRunningClientMarker();
    TRunningClientMarker(const TRunningClientMarker&) = delete;
    TRunningClientMarker& operator=(const TRunningClientMarker&) = delete;

    // True when this process created the marker (no other client was running).
    bool ownsMarker() const { return m_pSegment != nullptr; }
    static bool isClientRunning(const QString& Name = defaultName());

private:
    std::unique_ptr<QSharedMemory> m_pSegment;
};

} // namespace norva::client
