#pragma once

#include <QString>

#include <cstdint>

namespace shared
{

// One entry of a folder listing.
class TLocalFileInfo
{
public:
    TLocalFileInfo() = default;
    TLocalFileInfo(QString Path, int32_t Size)
        : m_Path(std::move(Path))
        , m_Size(Size)
    {
    }
    virtual ~TLocalFileInfo() = default;
    TLocalFileInfo(const TLocalFileInfo&) = default;
    TLocalFileInfo& operator=(const TLocalFileInfo&) = default;

    const QString& getPath() const { return m_Path; }
    // The size in bytes, truncated to its low 32 bits.
    int32_t getSize() const { return m_Size; }

private:
    QString m_Path;
    int32_t m_Size = 0;
};

} // namespace shared
