#include "shared/randomnumbergenerator/randomnumbergenerator.h"

#include <QtGlobal>

namespace shared
{

namespace
{

// Callers always pass ordered bounds; anything else is a programming error worth stopping for.
void checkBounds(bool Ordered)
{
    if (!Ordered)
    {
        qFatal("Min <= Max");
    }
}

} // namespace

std::shared_ptr<TRandomNumberGenerator> TRandomNumberGenerator::getSharedInstance()
{
    static const std::shared_ptr<TRandomNumberGenerator> Instance = std::make_shared<TRandomNumberGenerator>();
    return Instance;
}

TRandomNumberGenerator::TRandomNumberGenerator()
{
    std::random_device Device;
    m_Engine.seed(Device());
}

uint32_t TRandomNumberGenerator::getUniformUInt32(uint32_t Min, uint32_t Max)
{
    checkBounds(Min <= Max);
    return std::uniform_int_distribution<uint32_t>(Min, Max)(m_Engine);
}

int64_t TRandomNumberGenerator::getUniformInt64(int64_t Min, int64_t Max)
{
    checkBounds(Min <= Max);
    return std::uniform_int_distribution<int64_t>(Min, Max)(m_Engine);
}

} // namespace shared
