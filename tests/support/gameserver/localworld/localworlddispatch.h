#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace norva::test
{

class TLocalWorldFeature;

// Which features read each client opcode, in their turns, from what the features claim
// (TLocalWorldFeature::getClientOpcodes); made once when the server starts.
class TLocalWorldDispatch
{
public:
    // Throws std::runtime_error naming both features and the opcode when two features claim one
    // opcode and either names no turn or both name the same one, and naming the feature and the
    // opcode when a feature claims one of ServerOpcodes, which the server reads itself.
    TLocalWorldDispatch(const std::vector<std::unique_ptr<TLocalWorldFeature>>& Features,
                        const std::vector<uint8_t>& ServerOpcodes);

    // The features that read Opcode, first turn first.
    const std::vector<TLocalWorldFeature*>& getReaders(uint8_t Opcode) const { return m_Readers[Opcode]; }

private:
    std::array<std::vector<TLocalWorldFeature*>, 256> m_Readers;
};

} // namespace norva::test
