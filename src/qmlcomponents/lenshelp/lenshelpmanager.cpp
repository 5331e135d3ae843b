#include "qmlcomponents/lenshelp/lenshelpmanager.h"

#include "input/actions/gameactionshowlenshelp.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/igameaction.h"
#include "qmlcomponents/lenshelp/lenshelpquickitem.h"
#include "qmlcomponents/lenshelp/notmousemoveeventfilter.h"
#include "qmlcomponents/qmlcomponentloader.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>
#include <QVariant>

namespace norva::qmlcomponents
{

namespace
{

TLenshelpManager* g_CurrentManager = nullptr;
bool g_LenshelpEnabled = false;

const QUrl LenshelpTemplateUrl(QStringLiteral("qrc:/qmlcomponents/LenshelpTemplate.qml"));

struct TLenshelpTexts
{
    QString Title;
    QString Text;
};

// The explanations of map objects by the lens-help id they carry, translated when first needed.
const QHash<int32_t, TLenshelpTexts>& lenshelpTable()
{
    static const QHash<int32_t, TLenshelpTexts> Table = []
    {
        // The ids are written out whole, so the check of the English texts finds each of them.
        const struct
        {
            int32_t Id;
            const char* Title;
            const char* Text;
        } Entries[] = {
            {1000, QT_TRID_NOOP("lenshelp_creatures_title"), QT_TRID_NOOP("lenshelp_creatures_text")},
            {1001, QT_TRID_NOOP("lenshelp_player_title"), QT_TRID_NOOP("lenshelp_player_text")},
            {1002, QT_TRID_NOOP("lenshelp_container_title"), QT_TRID_NOOP("lenshelp_container_text")},
            {1100, QT_TRID_NOOP("lenshelp_ladder_title"), QT_TRID_NOOP("lenshelp_ladder_text")},
            {1101, QT_TRID_NOOP("lenshelp_sewergrate_title"), QT_TRID_NOOP("lenshelp_sewergrate_text")},
            {1102, QT_TRID_NOOP("lenshelp_dungeonfloor_title"), QT_TRID_NOOP("lenshelp_dungeonfloor_text")},
            {1103, QT_TRID_NOOP("lenshelp_lever_title"), QT_TRID_NOOP("lenshelp_lever_text")},
            {1104, QT_TRID_NOOP("lenshelp_door_title"), QT_TRID_NOOP("lenshelp_door_text")},
            {1105, QT_TRID_NOOP("lenshelp_nameddoor_title"), QT_TRID_NOOP("lenshelp_nameddoor_text")},
            {1106, QT_TRID_NOOP("lenshelp_stairs_title"), QT_TRID_NOOP("lenshelp_stairs_text")},
            {1107, QT_TRID_NOOP("lenshelp_mailbox_title"), QT_TRID_NOOP("lenshelp_mailbox_text")},
            {1108, QT_TRID_NOOP("lenshelp_depotbox_title"), QT_TRID_NOOP("lenshelp_depotbox_text")},
            {1109, QT_TRID_NOOP("lenshelp_dustbin_title"), QT_TRID_NOOP("lenshelp_dustbin_text")},
            {1110, QT_TRID_NOOP("lenshelp_stonepile_title"), QT_TRID_NOOP("lenshelp_stonepile_text")},
            {1111, QT_TRID_NOOP("lenshelp_sign_title"), QT_TRID_NOOP("lenshelp_sign_text")},
            {1112, QT_TRID_NOOP("lenshelp_book_title"), QT_TRID_NOOP("lenshelp_book_text")},
        };
        QHash<int32_t, TLenshelpTexts> Result;
        for (const auto& Entry : Entries)
        {
            Result.insert(Entry.Id, {qtTrId(Entry.Title), qtTrId(Entry.Text)});
        }
        return Result;
    }();
    return Table;
}

bool sameRect(const QRectF& A, const QRectF& B)
{
    return qFuzzyCompare(A.x(), B.x()) && qFuzzyCompare(A.y(), B.y()) && qFuzzyCompare(A.width(), B.width()) &&
           qFuzzyCompare(A.height(), B.height());
}

} // namespace

TLenshelpManager::TLenshelpManager(QQmlEngine* pEngine, QQuickItem* pGameWindowRoot, QObject* Parent)
    : QObject(Parent)
    , m_EventFilter(new TNotMouseMoveEventFilter(this))
{
    m_Controller.setEngine(pEngine);
    if (pGameWindowRoot != nullptr)
    {
        m_Controller.setParentItem(pGameWindowRoot->findChild<QQuickItem*>(QStringLiteral("mainFrame")));
    }
    g_CurrentManager = this;
}

TLenshelpManager::~TLenshelpManager()
{
    disableLenshelp();
    if (g_CurrentManager == this)
    {
        g_CurrentManager = nullptr;
    }
}

TLenshelpManager* TLenshelpManager::currentManager()
{
    return g_CurrentManager;
}

bool TLenshelpManager::isLenshelpEnabled()
{
    return g_LenshelpEnabled;
}

TLenshelpController& TLenshelpManager::getController()
{
    return m_Controller;
}

void TLenshelpManager::enableLenshelp()
{
    if (g_LenshelpEnabled)
    {
        return;
    }
    emit lensCursorShown(true);
    if (m_Controller.getLenshelpItem() == nullptr)
    {
        QQuickItem* item =
            createQuickItem(LenshelpTemplateUrl, m_Controller.getEngine(), m_Controller.getParentItem(), &m_Controller);
        item->setProperty("controller", QVariant::fromValue<QObject*>(&m_Controller));
        m_Controller.setLenshelpItem(item);
    }
    setItemsShown(true);
    g_LenshelpEnabled = true;
    // The click or key that switched the mode on may still be on its way to further items (a
    // button's release goes on to the items around it): the first click or key that ends the mode
    // is the next one.
    QTimer::singleShot(0, this,
                       [this]
                       {
                           if (!g_LenshelpEnabled || g_CurrentManager != this)
                           {
                               return;
                           }
                           QCoreApplication::instance()->installEventFilter(m_EventFilter);
                           m_FilterConnection =
                               connect(m_EventFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this,
                                       &TLenshelpManager::disableLenshelp, Qt::UniqueConnection);
                       });
}

void TLenshelpManager::disableLenshelp()
{
    if (!g_LenshelpEnabled)
    {
        return;
    }
    emit lensCursorShown(false);
    m_Controller.hideLenshelp();
    if (QQuickItem* item = m_Controller.getLenshelpItem())
    {
        item->deleteLater();
        m_Controller.setLenshelpItem(nullptr);
    }
    setItemsShown(false);
    g_LenshelpEnabled = false;
    QCoreApplication::instance()->removeEventFilter(m_EventFilter);
    disconnect(m_FilterConnection);
}

void TLenshelpManager::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (pGameAction == nullptr)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case input::GameActionType::ShowLenshelp:
        enableLenshelp();
        break;
    case input::GameActionType::ShowLenshelpForObject:
    {
        const auto* action = dynamic_cast<const input::TGameActionShowLenshelp*>(pGameAction.get());
        if (action == nullptr)
        {
            return;
        }
        const auto found = lenshelpTable().constFind(action->getLenshelpID());
        // Ids without an explanation show nothing.
        if (found == lenshelpTable().constEnd())
        {
            return;
        }
        if (m_Controller.isLenshelpVisible() && m_Controller.getCaption() == found->Title &&
            m_Controller.getContent() == found->Text &&
            sameRect(m_Controller.getTriggerRect(), action->getTriggerRectangle()))
        {
            return;
        }
        m_Controller.showLenshelp(found->Title, found->Text, action->getTriggerRectangle());
        break;
    }
    case input::GameActionType::HideLenshelp:
        m_Controller.hideLenshelp();
        break;
    default:
        break;
    }
}

void TLenshelpManager::setItemsShown(bool Shown)
{
    for (TLenshelpQuickItem* item : TLenshelpQuickItem::allItems())
    {
        item->setEnabled(Shown);
        item->setVisible(Shown);
    }
}

} // namespace norva::qmlcomponents

#include "moc_lenshelpmanager.cpp"
