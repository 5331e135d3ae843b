#include "support/gameserver/localworld/localworlddispatch.h"

#include "support/gameserver/localworld/localworldfeature.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace norva::test
{

TLocalWorldDispatch::TLocalWorldDispatch(const std::vector<std::unique_ptr<TLocalWorldFeature>>& Features,
                                         const std::vector<uint8_t>& ServerOpcodes)
{
    std::array<std::vector<std::pair<int, TLocalWorldFeature*>>, 256> Claims;
    for (const auto& pFeature : Features)
    {
        for (const TLocalWorldOpcodeClaim& Claim : pFeature->getClientOpcodes())
        {
            if (std::find(ServerOpcodes.begin(), ServerOpcodes.end(), Claim.opcode) != ServerOpcodes.end())
            {
                throw std::runtime_error(QStringLiteral("the local world's feature \"%1\" claims client opcode %2, "
                                                        "which the server reads itself")
                                             .arg(pFeature->getName())
                                             .arg(Claim.opcode)
                                             .toStdString());
            }
            for (const auto& [Turn, pOther] : Claims[Claim.opcode])
            {
                if (Turn == 0 || Claim.turn == 0 || Turn == Claim.turn)
                {
                    const QString Why = Turn == Claim.turn && Turn != 0
                                            ? QStringLiteral("in the same turn %1").arg(Turn)
                                            : QStringLiteral("without an order between them");
                    throw std::runtime_error(QStringLiteral("the local world's features \"%1\" and \"%2\" both claim "
                                                            "client opcode %3 %4")
                                                 .arg(pOther->getName(), pFeature->getName())
                                                 .arg(Claim.opcode)
                                                 .arg(Why)
                                                 .toStdString());
                }
            }
            Claims[Claim.opcode].emplace_back(Claim.turn, pFeature.get());
        }
    }
    for (size_t Opcode = 0; Opcode < Claims.size(); ++Opcode)
    {
        auto& OpcodeClaims = Claims[Opcode];
        std::stable_sort(OpcodeClaims.begin(), OpcodeClaims.end(),
                         [](const auto& Left, const auto& Right) { return Left.first < Right.first; });
        for (const auto& Claim : OpcodeClaims)
        {
            m_Readers[Opcode].push_back(Claim.second);
        }
    }
}

} // namespace norva::test
