#include "imbuing/ui/qmlimbuementdata.h"

#include <QLocale>

namespace norva::imbuing
{

TQmlImbuementData::TQmlImbuementData(norva::imbuing::TImbuementData Imbuement, QList<QObject*> AstralSources,
                                     bool EnoughAstralSources, bool IsDummy, QObject* pParent)
    : QObject(pParent)
    , m_Imbuement(std::move(Imbuement))
    , m_AstralSources(std::move(AstralSources))
    , m_EnoughAstralSources(EnoughAstralSources)
    , m_IsDummy(IsDummy)
{
    for (QObject* pSource : m_AstralSources)
    {
        pSource->setParent(this);
    }
}

TQmlImbuementData::~TQmlImbuementData() = default;

QString TQmlImbuementData::getSuccessRateString() const
{
    return QStringLiteral("%1%").arg(m_Imbuement.successRate * 100.0, 0, 'f', 0);
}

int TQmlImbuementData::getGoldPlusProtectionGoldCost() const
{
    return m_Imbuement.goldCost + m_Imbuement.protectionGoldCost;
}

QString TQmlImbuementData::getGoldCostString() const
{
    return formatGold(m_Imbuement.goldCost);
}

QString TQmlImbuementData::getProtectionGoldCostString() const
{
    return formatGold(m_Imbuement.protectionGoldCost);
}

QString TQmlImbuementData::getGoldPlusProtectionGoldCostString() const
{
    return formatGold(getGoldPlusProtectionGoldCost());
}

QString TQmlImbuementData::formatGold(qint64 Amount)
{
    return QLocale(QLocale::English).toString(Amount);
}

} // namespace norva::imbuing

#include "moc_qmlimbuementdata.cpp"
