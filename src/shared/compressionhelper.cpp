#include "shared/compressionhelper.h"

#include <stdexcept>

namespace shared
{

TCompressionHelper::TCompressionHelper() = default;

TCompressionHelper::~TCompressionHelper() = default;

QByteArray TCompressionHelper::inflate(const QByteArray& Compressed)
{
    if (!m_Wrapper.hasStream())
    {
        throw std::runtime_error("TCompressionHelper::inflate: not initialized");
    }
    if (!m_pOutputBuffer)
    {
        m_pOutputBuffer.reset(new uint8_t[TZlibInflateWrapper::MAXIMUM_OUTPUT_SIZE]);
    }
    uint32_t outputLength = 0;
    const int result = m_Wrapper.inflate(reinterpret_cast<const uint8_t*>(Compressed.constData()),
                                         static_cast<uint32_t>(Compressed.size()), m_pOutputBuffer.get(), outputLength);
    // A failed inflate must never pass for an empty or partial payload.
    if (result != 0)
    {
        throw std::runtime_error(m_Wrapper.getLastError());
    }
    return QByteArray(reinterpret_cast<const char*>(m_pOutputBuffer.get()), static_cast<int>(outputLength));
}

int TCompressionHelper::init(bool FinishMode)
{
    const int result = m_Wrapper.init(FinishMode);
    if (result != 0)
    {
        throw std::runtime_error(m_Wrapper.getLastError());
    }
    return result;
}

bool TCompressionHelper::isInitialized() const
{
    return m_Wrapper.hasStream();
}

} // namespace shared
