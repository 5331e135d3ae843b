#include "imbuing/ui/qmlastralsource.h"

#include "shared/textformatting.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace norva::imbuing
{

TQmlAstralSource::TQmlAstralSource(QString Name, std::shared_ptr<norva::appearances::TAppearanceInstance> pInstance,
                                   std::int32_t RequiredCount, std::int32_t AvailableCount, QObject* pParent)
    : QObject(pParent)
    , m_Name(std::move(Name))
    , m_pInstance(std::move(pInstance))
    , m_RequiredCount(RequiredCount)
    , m_AvailableCount(AvailableCount)
{
}

TQmlAstralSource::~TQmlAstralSource() = default;

uint TQmlAstralSource::getObjectID() const
{
    return static_cast<uint>(TInfo::getQmlTypeID(m_pInstance));
}

uint TQmlAstralSource::getObjectCount() const
{
    return static_cast<uint>(TInfo::getQmlCumulativeCount(m_pInstance));
}

TQmlAstralSource::TInfo::ELiquidType TQmlAstralSource::getLiquidType() const
{
    try
    {
        return TInfo::getQmlLiquidType(m_pInstance);
    }
    catch (const std::exception& Error)
    {
        // A QML property read: the picture shows no liquid and the client runs on.
        qWarning().noquote() << Error.what();
        return TInfo::EMPTY;
    }
}

TQmlAstralSource::TInfo::EHookDirection TQmlAstralSource::getHookDirection() const
{
    try
    {
        return TInfo::getQmlHookDirection(m_pInstance);
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << Error.what();
        return TInfo::NONE;
    }
}

QString TQmlAstralSource::getResourceString() const
{
    if (m_RequiredCount == 0)
    {
        return QString();
    }
    return qtTrId("imbuing_resource_count")
        .arg(::shared::formatCompactCount(static_cast<unsigned>(std::max(m_AvailableCount, 0))),
             QString::number(m_RequiredCount));
}

} // namespace norva::imbuing

#include "moc_qmlastralsource.cpp"
