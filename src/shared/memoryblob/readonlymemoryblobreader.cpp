#include "shared/memoryblob/readonlymemoryblobreader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace shared
{

TReadOnlyMemoryBlobReader::~TReadOnlyMemoryBlobReader() = default;

TByteArrayBlobReader::TByteArrayBlobReader(QByteArray Data)
    : m_Data(std::move(Data))
{
}

std::uint64_t TByteArrayBlobReader::sizeLimit() const
{
    return std::uint64_t(m_Data.size());
}

std::size_t TByteArrayBlobReader::read(char* Output, std::size_t Size)
{
    const auto Count = std::min<std::size_t>(Size, std::size_t(m_Data.size() - m_Position));
    if (Count != 0)
    {
        std::memcpy(Output, m_Data.constData() + m_Position, Count);
        m_Position += int(Count);
    }
    return Count;
}

QByteArray TByteArrayBlobReader::readRest(QByteArray Front)
{
    if (Front.isEmpty() && m_Position == 0)
    {
        // The whole data, shared rather than copied.
        m_Position = m_Data.size();
        return m_Data;
    }
    Front.append(m_Data.constData() + m_Position, m_Data.size() - m_Position);
    m_Position = m_Data.size();
    return Front;
}

} // namespace shared
