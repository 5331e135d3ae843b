#pragma once

#include <cstdint>

namespace norva::chat
{

// How loud a spoken message is: decides the look and reach of its speech bubble.
enum class ESpeechVolume : int32_t
{
    Whisper = 0,
    Say = 1,
    Yell = 2,
    Bark = 3,
    Cast = 4,
};

} // namespace norva::chat
