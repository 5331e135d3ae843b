#pragma once

#include "shared/zlibbasewrapper.h"

#include <cstdint>
#include <vector>

namespace shared
{

// Raw deflate (no zlib or gzip header) through zlib's inflate with a 32 KiB window. In finish
// mode every input is one complete stream; in sync mode the inputs are the consecutive chunks of
// one stream, each ended by a sync flush whose 00 00 FF FF marker the sender left out.
class TZlibInflateWrapper : public TZlibBaseWrapper
{
public:
    static constexpr int MAXIMUM_OUTPUT_SIZE = 0xFFFF;

    TZlibInflateWrapper();
    ~TZlibInflateWrapper() override;

    // Returns a zlib code. A second call keeps the existing stream (and returns 0) but takes the
    // new flush mode.
    int init(bool FinishMode);
    // Inflates one input into Output (at most 65,535 bytes); returns 0 or a negative zlib code.
    int inflate(const uint8_t* Input, uint32_t InputLength, std::vector<uint8_t>& Output);
    // The same into a buffer of MAXIMUM_OUTPUT_SIZE bytes; OutputLength is the inflated length.
    int inflate(const uint8_t* Input, uint32_t InputLength, uint8_t* Output, uint32_t& OutputLength);

    bool isFinishMode() const { return m_FinishMode; }

private:
    int fail(int Code, const char* Message);

    bool m_FinishMode = false;
};

} // namespace shared
