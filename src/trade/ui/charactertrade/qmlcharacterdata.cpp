#include "trade/ui/charactertrade/qmlcharacterdata.h"

#include "authentication/ui/characterselectioncontroller.h"

namespace norva::trade
{

TQMLCharacterData::TQMLCharacterData(QObject* pParent)
    : QObject(pParent)
    , m_pOutfit(new norva::authentication::TOutfitQMLInformation(this))
{
}

TQMLCharacterData::~TQMLCharacterData() = default;

void TQMLCharacterData::setCharacterInfo(const trade::TCharacterTradeCharacterInfo& Info)
{
    m_Info = Info;
    // QML may still hold the old outfit until it rebinds.
    m_pOutfit->deleteLater();
    m_pOutfit = new norva::authentication::TOutfitQMLInformation(Info.outfitLookType, Info.headColor, Info.torsoColor,
                                                                 Info.legsColor, Info.detailColor, Info.firstAddon,
                                                                 Info.secondAddon, this);
    emit characterDataChanged();
}

QObject* TQMLCharacterData::getOutfitConfiguration() const
{
    return m_pOutfit;
}

} // namespace norva::trade

#include "moc_qmlcharacterdata.cpp"
