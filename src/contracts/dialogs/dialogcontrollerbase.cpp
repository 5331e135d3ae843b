#include "contracts/dialogs/dialogcontrollerbase.h"

#include "contracts/dialogs/dialogstackcontroller.h"
#include "qmlcomponents/qmlcomponentloader.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

#include <utility>

namespace norva::contracts
{

namespace
{

void detachAndDeleteLater(QQuickItem*& pItem)
{
    if (pItem == nullptr)
    {
        return;
    }
    pItem->setParentItem(nullptr);
    pItem->setParent(nullptr);
    pItem->deleteLater();
    pItem = nullptr;
}

std::function<void()>& beforeShowHook()
{
    static std::function<void()> Hook;
    return Hook;
}

} // namespace

TDialogControllerBase::TDialogControllerBase(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : QObject(pParent)
    , m_pQmlEngine(pQmlEngine)
    , m_pParentItem(pParentItem)
{
}

TDialogControllerBase::~TDialogControllerBase()
{
    // A controller may outlive the event loop (the application's own dialogs), so its items go
    // with it rather than through a deferred deletion that would never run. A dialog shown before
    // its QML existed is on the stack without items: it leaves too, or the stack would keep a
    // pointer to a destroyed dialog.
    if (m_pMouseShieldItem != nullptr || isOnDialogStack())
    {
        TDialogControllerBase::hide();
    }
    delete m_pDialogItem;
    delete m_pMouseShieldItem;
}

void TDialogControllerBase::show()
{
    if (const auto& Hook = beforeShowHook())
    {
        Hook();
    }
    if (const auto pStack = TDialogStackController::getSharedInstance())
    {
        pStack->pushDialog(this);
        pStack->updateStack();
        return;
    }
    if (m_pMouseShieldItem == nullptr)
    {
        return;
    }
    m_pMouseShieldItem->setVisible(true);
    if (m_pDialogItem != nullptr)
    {
        onBeforeShow();
        m_pDialogItem->setVisible(true);
    }
}

void TDialogControllerBase::hide()
{
    if (m_pMouseShieldItem != nullptr)
    {
        m_pMouseShieldItem->setVisible(false);
        if (m_pDialogItem != nullptr)
        {
            m_pDialogItem->setVisible(false);
        }
    }
    if (const auto pStack = TDialogStackController::getSharedInstance())
    {
        pStack->removeDialog(this);
        pStack->updateStack();
    }
}

bool TDialogControllerBase::isOnDialogStack() const
{
    const auto pStack = TDialogStackController::getSharedInstance();
    return pStack && pStack->contains(this);
}

void TDialogControllerBase::close()
{
    destroyQml();
    emit dialogClosed();
}

void TDialogControllerBase::setMouseShieldVisible(bool Visible)
{
    if (m_pMouseShieldItem == nullptr || Visible == m_MouseShieldVisible)
    {
        return;
    }
    m_pMouseShieldItem->setProperty("mouseShieldVisible", Visible);
    m_MouseShieldVisible = Visible;
}

void TDialogControllerBase::destroyQml()
{
    if (m_pMouseShieldItem == nullptr)
    {
        return;
    }
    hide();
    detachAndDeleteLater(m_pDialogItem);
    detachAndDeleteLater(m_pMouseShieldItem);
}

void TDialogControllerBase::onBeforeShow() {}

void TDialogControllerBase::setBeforeShowHook(std::function<void()> Hook)
{
    beforeShowHook() = std::move(Hook);
}

QQuickItem* TDialogControllerBase::getMouseShieldPlaceholder() const
{
    return norva::qmlcomponents::findPlaceholderItem(m_pMouseShieldItem);
}

void TDialogControllerBase::createDialogQml(const QUrl& Url)
{
    if (m_pDialogItem != nullptr)
    {
        return;
    }
    if (m_pMouseShieldItem == nullptr)
    {
        m_pMouseShieldItem = norva::qmlcomponents::createMouseShield(m_pQmlEngine, m_pParentItem, this);
        // The stored flag only changes while a shield exists, so the new shield gets it as it is.
        m_pMouseShieldItem->setProperty("mouseShieldVisible", m_MouseShieldVisible);
    }
    m_pDialogItem = norva::qmlcomponents::createQuickItem(Url, m_pQmlEngine, getMouseShieldPlaceholder(), this);
    m_pDialogItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

} // namespace norva::contracts

#include "moc_dialogcontrollerbase.cpp"
