#include "contracts/qmldata/outfitmodel.h"

#include "shared/colorpalette.h"

namespace norva::contracts
{

TOutfitModel::TOutfitModel(uint16_t OutfitID, uint8_t Head, uint8_t Torso, uint8_t Legs, uint8_t Detail,
                           bool FirstAddOn, bool SecondAddOn, QObject* pParent)
    : QObject(pParent)
    , m_OutfitID(OutfitID)
    , m_Head(Head)
    , m_Torso(Torso)
    , m_Legs(Legs)
    , m_Detail(Detail)
    , m_FirstAddOn(FirstAddOn)
    , m_SecondAddOn(SecondAddOn)
{
}

QColor TOutfitModel::getHeadColor() const
{
    return ::shared::outfitColorFromIndex(m_Head);
}

QColor TOutfitModel::getTorsoColor() const
{
    return ::shared::outfitColorFromIndex(m_Torso);
}

QColor TOutfitModel::getLegsColor() const
{
    return ::shared::outfitColorFromIndex(m_Legs);
}

QColor TOutfitModel::getDetailColor() const
{
    return ::shared::outfitColorFromIndex(m_Detail);
}

} // namespace norva::contracts

#include "moc_outfitmodel.cpp"
