#include "contracts/contextmenu/icontextmenucontroller.h"

#include "contracts/dialogs/dialogcontrollerbase.h"

namespace norva::contracts
{

namespace
{

std::shared_ptr<IContextMenuController>& sharedInstance()
{
    static std::shared_ptr<IContextMenuController> Instance;
    return Instance;
}

IContextMenuController*& plainInstance()
{
    static IContextMenuController* Instance = nullptr;
    return Instance;
}

} // namespace

IContextMenuController::IContextMenuController(QObject* pParent)
    : QObject(pParent)
{
}

IContextMenuController::~IContextMenuController()
{
    if (plainInstance() == this)
    {
        plainInstance() = nullptr;
    }
}

std::shared_ptr<IContextMenuController> IContextMenuController::getSharedInstance()
{
    return sharedInstance();
}

IContextMenuController* IContextMenuController::getInstance()
{
    return plainInstance();
}

void IContextMenuController::setSharedInstance(std::shared_ptr<IContextMenuController> pController)
{
    plainInstance() = pController.get();
    sharedInstance() = std::move(pController);
    // A dialog never opens under a context menu.
    TDialogControllerBase::setBeforeShowHook(
        []
        {
            if (IContextMenuController* pContextMenu = getInstance(); pContextMenu != nullptr && pContextMenu->isOpen())
            {
                pContextMenu->onRequestClose();
            }
        });
}

} // namespace norva::contracts

#include "moc_icontextmenucontroller.cpp"
