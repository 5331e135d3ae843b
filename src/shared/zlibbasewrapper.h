#pragma once

#include <memory>
#include <string>

struct z_stream_s;

namespace shared
{

// What every zlib stream wrapper shares: the stream (absent until initialised) and the text of
// the last error.
class TZlibBaseWrapper
{
public:
    TZlibBaseWrapper();
    virtual ~TZlibBaseWrapper();
    TZlibBaseWrapper(const TZlibBaseWrapper&) = delete;
    TZlibBaseWrapper& operator=(const TZlibBaseWrapper&) = delete;

    bool hasStream() const { return static_cast<bool>(m_pStream); }
    const std::string& getLastError() const { return m_LastError; }

protected:
    // The last error becomes "<message> (<code>)".
    void setLastError(int Code, const std::string& Message);

    std::shared_ptr<z_stream_s> m_pStream;
    std::string m_LastError;
};

} // namespace shared
