#include "trade/npctrade/npctradeobjectidentifier.h"

#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "protobuf/protocol/objectrecords.pb.h"

namespace norva::trade
{

void fillTradeObjectIdentifier(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pInstance,
                               norva::protobuf::protocol::ObjectIdentifier& Identifier)
{
    std::uint32_t TypeId = 0;
    std::uint32_t Data = 0;
    if (pInstance)
    {
        const auto& Type = pInstance->getAppearanceType();
        TypeId = Type.getId();
        const auto* pLiquid = dynamic_cast<const norva::appearances::TLiquidObjectAppearanceInstance*>(pInstance.get());
        const auto* pCumulative =
            dynamic_cast<const norva::appearances::TCumulativeObjectAppearanceInstance*>(pInstance.get());
        if ((Type.isLiquidPool() || Type.isLiquidContainer()) && pLiquid)
        {
            Data = pLiquid->getLiquidType();
        }
        else if (Type.isCumulative() && pCumulative)
        {
            Data = pCumulative->getCount();
        }
    }
    Identifier.set_type_id(TypeId);
    Identifier.set_data(Data);
}

} // namespace norva::trade
