#pragma once

#include "input/actions/gameactionsimple.h"

#include <QtGlobal>

namespace norva::input
{

// Type 70: show a sidebar widget when it is hidden, hide it when it is shown. The sidebar id
// names the column to open it in, 255 for none in particular.
class TGameActionToggleWidget : public TGameActionSimple
{
public:
    TGameActionToggleWidget(int32_t WidgetType, quint8 SidebarID);

    int32_t getWidgetType() const;
    quint8 getSidebarID() const;

private:
    int32_t m_WidgetType;
    quint8 m_SidebarID;
};

} // namespace norva::input
