#pragma once

#include "shared/zlibinflatewrapper.h"

#include <QByteArray>

#include <memory>

namespace shared
{

// Turns the raw-deflate payloads of one connection back into plain bytes.
class TCompressionHelper
{
public:
    TCompressionHelper();
    virtual ~TCompressionHelper();
    TCompressionHelper(const TCompressionHelper&) = delete;
    TCompressionHelper& operator=(const TCompressionHelper&) = delete;

    // Throws std::runtime_error with the inflate error when zlib fails to initialise; a second
    // call keeps the stream and only changes the flush mode.
    virtual QByteArray inflate(const QByteArray& Compressed);
    virtual int init(bool FinishMode);
    virtual bool isInitialized() const;

private:
    TZlibInflateWrapper m_Wrapper;
    // Reused for every packet, so a small packet does not clear 64 KiB first.
    std::unique_ptr<uint8_t[]> m_pOutputBuffer;
};

} // namespace shared
