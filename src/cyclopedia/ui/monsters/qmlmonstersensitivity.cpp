#include "cyclopedia/ui/monsters/qmlmonstersensitivity.h"

#include "shared/textformatting.h"

#include <algorithm>
#include <cstdlib>

namespace norva::cyclopedia
{

TQmlMonsterSensitivity::TQmlMonsterSensitivity(std::int32_t Element, std::int16_t Value, bool Known)
    : m_Element(Element)
    , m_Value(Value)
    , m_Known(Known)
{
}

QString TQmlMonsterSensitivity::getElementName() const
{
    return ::shared::damageTypeText(unsigned(m_Element));
}

double TQmlMonsterSensitivity::getFillPercentage() const
{
    if (!m_Known)
    {
        return 0.0;
    }
    const int Value = std::clamp(int(m_Value), -200, 200);
    if (Value == 100)
    {
        return 0.66666;
    }
    if (Value == 0)
    {
        return 0.33333;
    }
    if (Value >= 1 && Value <= 99)
    {
        return double(Value) / 100.0 * 0.33333 + 0.33333;
    }
    if (Value > 100)
    {
        // 0.33334 so that 200 fills the bar exactly.
        return double(Value - 100) / 100.0 * 0.33334 + 0.66666;
    }
    return double(std::abs(Value)) / 200.0 * 0.33333;
}

QString TQmlMonsterSensitivity::getReadableSensitivity() const
{
    if (!m_Known)
    {
        return qtTrId("monsters_unknown_data");
    }
    const char* Kind = "monsters_sensitivity_healing";
    if (m_Value >= 101)
    {
        Kind = "monsters_sensitivity_weak";
    }
    else if (m_Value == 100)
    {
        Kind = "monsters_sensitivity_neutral";
    }
    else if (m_Value >= 1)
    {
        Kind = "monsters_sensitivity_strong";
    }
    else if (m_Value == 0)
    {
        Kind = "monsters_sensitivity_immune";
    }
    return qtTrId("monsters_sensitivity").arg(getElementName().toLower(), QString::number(m_Value), qtTrId(Kind));
}

} // namespace norva::cyclopedia

#include "moc_qmlmonstersensitivity.cpp"
