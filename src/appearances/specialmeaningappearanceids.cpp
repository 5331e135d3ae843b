#include "appearances/specialmeaningappearanceids.h"

namespace norva::appearances
{

std::uint16_t TSpecialMeaningAppearanceIds::GoldCoinId = 0;
std::uint16_t TSpecialMeaningAppearanceIds::PlatinumCoinId = 0;
std::uint16_t TSpecialMeaningAppearanceIds::CrystalCoinId = 0;
std::uint16_t TSpecialMeaningAppearanceIds::NorvaCoinId = 0;
std::uint16_t TSpecialMeaningAppearanceIds::StampedLetterId = 0;
std::uint16_t TSpecialMeaningAppearanceIds::SupplyStashId = 0;

} // namespace norva::appearances
