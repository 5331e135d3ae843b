#include "dailyreward/qmlobjecttopick.h"

#include <algorithm>

namespace norva::dailyreward
{

namespace
{

QString formatPickWeight(quint64 Hundredths)
{
    // Whole units and hundredths apart, so large weights keep every digit.
    return QStringLiteral("%1.%2").arg(Hundredths / 100).arg(Hundredths % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

TQmlObjectToPick::TQmlObjectToPick(const QString& Name, std::uint32_t Weight, std::uint16_t ObjectID)
    : m_Name(Name)
    , m_Weight(Weight)
    , m_ObjectID(ObjectID)
{
}

TQmlObjectToPick::~TQmlObjectToPick() = default;

QString TQmlObjectToPick::name() const
{
    return m_Name;
}

QString TQmlObjectToPick::singleWeight() const
{
    return formatPickWeight(m_Weight);
}

uint TQmlObjectToPick::objectID() const
{
    return m_ObjectID;
}

QString TQmlObjectToPick::totalWeight() const
{
    return formatPickWeight(quint64(m_Amount) * quint64(m_Weight));
}

uint TQmlObjectToPick::amount() const
{
    return m_Amount;
}

std::uint32_t TQmlObjectToPick::weight() const
{
    return m_Weight;
}

void TQmlObjectToPick::setAmount(uint Amount)
{
    const auto Held = static_cast<std::uint8_t>(std::min<uint>(Amount, 255));
    if (Held == m_Amount)
        return;
    m_Amount = Held;
    emit amountChanged();
}

} // namespace norva::dailyreward

#include "moc_qmlobjecttopick.cpp"
