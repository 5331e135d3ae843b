#include "input/actions/gameactiontogglewidget.h"

#include "input/actions/gameactiontype.h"

namespace norva::input
{

TGameActionToggleWidget::TGameActionToggleWidget(int32_t WidgetType, quint8 SidebarID)
    : TGameActionSimple(GameActionType::ToggleWidget)
    , m_WidgetType(WidgetType)
    , m_SidebarID(SidebarID)
{
}

int32_t TGameActionToggleWidget::getWidgetType() const
{
    return m_WidgetType;
}

quint8 TGameActionToggleWidget::getSidebarID() const
{
    return m_SidebarID;
}

} // namespace norva::input
