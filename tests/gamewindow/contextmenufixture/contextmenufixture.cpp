#include "contextmenufixture.h"

#include "gamewindow/contextmenucontroller.h"

namespace norva::test
{

using norva::gamewindow::TContextMenuController;

std::shared_ptr<norva::contracts::IContextMenuController>
makeContextMenu(QQmlEngine* pEngine, QQuickItem* pParentItem,
                std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager)
{
    return std::make_shared<TContextMenuController>(pEngine, pParentItem, std::move(pEventFilterManager));
}

QQuickItem* contextMenuItem(const norva::contracts::IContextMenuController& Menu)
{
    const auto* pMenu = qobject_cast<const TContextMenuController*>(&Menu);
    return pMenu != nullptr ? pMenu->getMenuItem() : nullptr;
}

bool isContextMenuShown(const norva::contracts::IContextMenuController& Menu)
{
    const auto* pMenu = qobject_cast<const TContextMenuController*>(&Menu);
    return pMenu != nullptr && pMenu->isShown();
}

} // namespace norva::test
