#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace shared
{

// The one process-wide source of uniform integers for non-cryptographic choices.
class TRandomNumberGenerator
{
public:
    static std::shared_ptr<TRandomNumberGenerator> getSharedInstance();

    TRandomNumberGenerator();
    virtual ~TRandomNumberGenerator() = default;

    virtual uint32_t getRandomNumber(uint32_t Min, uint32_t Max) { return getUniformUInt32(Min, Max); }
    // Uniform in [Min, Max], both included.
    virtual uint32_t getUniformUInt32(uint32_t Min, uint32_t Max);
    virtual int64_t getUniformInt64(int64_t Min, int64_t Max);

private:
    std::mt19937 m_Engine;
};

} // namespace shared
