#pragma once

#include <QString>

namespace norva::client
{

// Marks a running client with a lock on a named file in the user's runtime folder. The lock is
// held on an open file description, so it ends with the process however the process ends, and
// two markers in one process exclude each other as two processes do. Finding the lock of
// another client does not stop start-up; this object then keeps nothing of its own.
class TRunningClientMarker
{
public:
    static QString defaultName();

    // Throws std::runtime_error "Error from CreateFileMapping: <code>" (code: errno) when the
    // marker can neither be found nor created.
    explicit TRunningClientMarker(const QString& Name = defaultName());
    ~TRunningClientMarker();
    TRunningClientMarker(const TRunningClientMarker&) = delete;
    TRunningClientMarker& operator=(const TRunningClientMarker&) = delete;

    // True when this object holds the marker (no other client was running).
    bool ownsMarker() const { return m_FileDescriptor >= 0; }
    static bool isClientRunning(const QString& Name = defaultName());

private:
    int m_FileDescriptor = -1;
};

} // namespace norva::client
