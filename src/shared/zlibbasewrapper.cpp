#include "shared/zlibbasewrapper.h"

#include <zlib.h>

namespace shared
{

TZlibBaseWrapper::TZlibBaseWrapper() = default;

TZlibBaseWrapper::~TZlibBaseWrapper() = default;

void TZlibBaseWrapper::setLastError(int Code, const std::string& Message)
{
    m_LastError = Message + " (" + std::to_string(Code) + ")";
}

} // namespace shared
