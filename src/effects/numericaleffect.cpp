#include "effects/numericaleffect.h"

namespace norva::effects
{

std::atomic<::shared::TMilliseconds> TNumericalEffect::s_MergeDuration{100};

TNumericalEffect::TNumericalEffect(const worldmap::TWorldMapCoordinate& Position, int32_t Value, const QColor& Color,
                                   const animation::TDurationTween& Tween)
    : m_Position(Position)
    , m_Value(Value)
    , m_Color(Color)
    , m_Tween(Tween)
{
}

TNumericalEffect::~TNumericalEffect() = default;

worldmap::TWorldMapCoordinate TNumericalEffect::getPosition() const
{
    return m_Position;
}

QColor TNumericalEffect::getColor() const
{
    return m_Color;
}

int32_t TNumericalEffect::getValue() const
{
    return m_Value;
}

::shared::TMilliseconds TNumericalEffect::getStartTime() const
{
    return m_Tween.getStartTime();
}

void TNumericalEffect::update(const ::shared::TMilliseconds& Now)
{
    m_Tween.update(Now);
}

bool TNumericalEffect::isFinished() const
{
    return m_Tween.isFinished();
}

double TNumericalEffect::getProgress() const
{
    return m_Tween.getProgress();
}

bool TNumericalEffect::merge(const TNumericalEffect& Other)
{
    if (!canMerge(Other))
    {
        return false;
    }
    m_Value += Other.m_Value;
    return true;
}

bool TNumericalEffect::canMerge(const TNumericalEffect& Other) const
{
    return m_Color == Other.m_Color && m_Position == Other.m_Position &&
           Other.getStartTime() < getStartTime() + s_MergeDuration.load();
}

void TNumericalEffect::setMergeDuration(::shared::TMilliseconds Milliseconds)
{
    s_MergeDuration = Milliseconds;
}

::shared::TMilliseconds TNumericalEffect::getMergeDuration()
{
    return s_MergeDuration;
}

} // namespace norva::effects
