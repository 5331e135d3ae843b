#include "gamewindow/contextmenucontroller.h"

#include "chat/chatchannelidentifier.h"
#include "config/sharedconstants.h"
#include "contracts/contextmenu/contextmenuentryitem.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionchatchannel.h"
#include "input/actions/gameactioncopytexttoclipboard.h"
#include "input/actions/gameactioncreature.h"
#include "input/actions/gameactionignorename.h"
#include "input/actions/gameactionquickloot.h"
#include "input/actions/gameactionsetsharedexperience.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionvip.h"
#include "input/actions/gameactionvipgroup.h"
#include "input/actions/igameaction.h"
#include "input/actions/igameactioncontext.h"
#include "input/discardallkeyboardinputandsignalescapepressedeventfilter.h"
#include "input/eventfiltermanager.h"
#include "input/mouseinputtogameactionmapper.h"
#include "qmlcomponents/qmlcomponentloader.h"

#include <QCursor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <map>

namespace norva::gamewindow
{

using norva::contracts::TContextMenuEntryItem;

namespace
{

// The name the action carries: the other player's, the chat channel's, the VIP entry's or group's.
QString nameOf(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    using namespace norva::input;
    if (const auto pCreature = std::dynamic_pointer_cast<TGameActionCreatureWithName>(pGameAction))
    {
        return pCreature->getName();
    }
    if (const auto pChannel = std::dynamic_pointer_cast<TGameActionChatChannel>(pGameAction))
    {
        return pChannel->getIdentifier() ? pChannel->getIdentifier()->getDisplayName() : QString();
    }
    if (const auto pVip = std::dynamic_pointer_cast<TGameActionVip>(pGameAction))
    {
        return pVip->getName();
    }
    if (const auto pGroup = std::dynamic_pointer_cast<TGameActionVipGroup>(pGameAction))
    {
        return pGroup->getGroupName();
    }
    if (const auto pIgnore = std::dynamic_pointer_cast<TGameActionIgnoreName>(pGameAction))
    {
        return pIgnore->getName();
    }
    if (const auto pUnignore = std::dynamic_pointer_cast<TGameActionUnignoreName>(pGameAction))
    {
        return pUnignore->getName();
    }
    return QString();
}

// The text ids of the types whose text is fixed; the ones marked true take the action's name.
struct TMenuText
{
    const char* Id;
    bool WithName;
};

const std::map<int32_t, TMenuText>& menuTexts()
{
    static const std::map<int32_t, TMenuText> Texts = {
        {3, {QT_TRID_NOOP("context_use"), false}},
        {4, {QT_TRID_NOOP("context_use_with"), false}},
        {9, {QT_TRID_NOOP("context_look"), false}},
        {10, {QT_TRID_NOOP("context_look"), false}},
        {11, {QT_TRID_NOOP("context_inspect_object"), false}},
        {13, {QT_TRID_NOOP("context_invite_to_inspect_player"), true}},
        {14, {QT_TRID_NOOP("context_ask_to_inspect"), true}},
        {15, {QT_TRID_NOOP("context_allow_inspect_player"), true}},
        {16, {QT_TRID_NOOP("context_inspect_player"), true}},
        {17, {QT_TRID_NOOP("context_revoke_inspect_player"), true}},
        {20, {QT_TRID_NOOP("context_wrap"), false}},
        {21, {QT_TRID_NOOP("context_unwrap"), false}},
        {22, {QT_TRID_NOOP("context_rotate"), false}},
        {23, {QT_TRID_NOOP("context_configure_show_off_socket"), false}},
        {25, {QT_TRID_NOOP("context_browsefield"), false}},
        {26, {QT_TRID_NOOP("context_open"), false}},
        {27, {QT_TRID_NOOP("context_open_new_window"), false}},
        {28, {QT_TRID_NOOP("context_open_parent_container"), false}},
        {29, {QT_TRID_NOOP("context_move_up"), false}},
        {33, {QT_TRID_NOOP("context_attack"), false}},
        {34, {QT_TRID_NOOP("context_stop_attack"), false}},
        {35, {QT_TRID_NOOP("context_follow"), false}},
        {36, {QT_TRID_NOOP("context_stop_follow"), false}},
        {38, {QT_TRID_NOOP("context_copy_name"), false}},
        {57, {QT_TRID_NOOP("context_copy_name"), false}},
        {44, {QT_TRID_NOOP("context_message_to"), true}},
        {45, {QT_TRID_NOOP("context_close_chat"), false}},
        {47, {QT_TRID_NOOP("context_clear_chat"), false}},
        {48, {QT_TRID_NOOP("context_show_server_messages"), false}},
        {49, {QT_TRID_NOOP("context_hide_server_messages"), false}},
        {50, {QT_TRID_NOOP("context_show_as_secondary_chat"), false}},
        {51, {QT_TRID_NOOP("context_select_as_secondary_chat"), true}},
        {52, {QT_TRID_NOOP("context_hide_as_secondary_chat"), false}},
        {54, {QT_TRID_NOOP("context_save_channel"), false}},
        {55, {QT_TRID_NOOP("context_select_all"), false}},
        {56, {QT_TRID_NOOP("context_copy_message"), false}},
        {59, {QT_TRID_NOOP("context_invite_to_channel"), false}},
        {62, {QT_TRID_NOOP("context_mount"), false}},
        {63, {QT_TRID_NOOP("context_dismount"), false}},
        {68, {QT_TRID_NOOP("context_talk"), false}},
        {80, {QT_TRID_NOOP("context_open_prey_dialog"), false}},
        {81, {QT_TRID_NOOP("context_invite"), false}},
        {82, {QT_TRID_NOOP("context_exclude"), false}},
        {84, {QT_TRID_NOOP("context_create_mark"), false}},
        {85, {QT_TRID_NOOP("context_edit_mark"), false}},
        {87, {QT_TRID_NOOP("context_delete_mark"), false}},
        {100, {QT_TRID_NOOP("context_select_outfit"), false}},
        {107, {QT_TRID_NOOP("context_join_aggression"), true}},
        {108, {QT_TRID_NOOP("context_invite_to_party"), true}},
        {109, {QT_TRID_NOOP("context_join_party"), true}},
        {110, {QT_TRID_NOOP("context_revoke_party_invitation"), true}},
        {111, {QT_TRID_NOOP("context_pass_party_leadership"), true}},
        {112, {QT_TRID_NOOP("context_leave_party"), false}},
        {120, {QT_TRID_NOOP("context_add_vip"), false}},
        {121, {QT_TRID_NOOP("context_add_player_to_vip"), true}},
        {122, {QT_TRID_NOOP("context_remove_vip"), true}},
        {123, {QT_TRID_NOOP("context_edit_vip"), true}},
        {125, {QT_TRID_NOOP("context_add_vip_group"), false}},
        {127, {QT_TRID_NOOP("context_remove_vip_group"), true}},
        {128, {QT_TRID_NOOP("context_edit_vip_group"), true}},
        {130, {QT_TRID_NOOP("context_sort_vip_by_name"), false}},
        {131, {QT_TRID_NOOP("context_sort_vip_by_icon"), false}},
        {132, {QT_TRID_NOOP("context_sort_vip_by_status"), false}},
        {133, {QT_TRID_NOOP("context_hide_offline_vips"), false}},
        {134, {QT_TRID_NOOP("context_show_offline_vips"), false}},
        {135, {QT_TRID_NOOP("context_show_vip_groups"), false}},
        {136, {QT_TRID_NOOP("context_hide_vip_groups"), false}},
        {139, {QT_TRID_NOOP("context_copy_selection"), false}},
        {142, {QT_TRID_NOOP("context_trade"), false}},
        {146, {QT_TRID_NOOP("context_report_statement"), false}},
        {147, {QT_TRID_NOOP("context_report_name"), false}},
        {148, {QT_TRID_NOOP("context_report_bot"), false}},
        {149, {QT_TRID_NOOP("context_report_hireling_name"), false}},
        {151, {QT_TRID_NOOP("context_report_text"), false}},
        {154, {QT_TRID_NOOP("context_thank_player"), false}},
        {159, {QT_TRID_NOOP("context_ignore"), true}},
        {160, {QT_TRID_NOOP("context_unignore"), true}},
        {161, {QT_TRID_NOOP("context_recently_traded"), false}},
        {165, {QT_TRID_NOOP("context_edit_guild_message"), false}},
        {166, {QT_TRID_NOOP("context_show_join_leave_messages"), false}},
        {167, {QT_TRID_NOOP("context_hide_join_leave_messages"), false}},
        {169, {QT_TRID_NOOP("context_report_coordinate"), false}},
        {170, {QT_TRID_NOOP("context_report_typo"), false}},
        {244, {QT_TRID_NOOP("context_open_in_cyclopedia"), false}},
        {251, {QT_TRID_NOOP("managelootcontainer_caption"), false}},
        {257, {QT_TRID_NOOP("context_add_to_loot_blackwhitelist"), false}},
        {258, {QT_TRID_NOOP("context_remove_from_loot_blackwhitelist"), false}},
        {262, {QT_TRID_NOOP("context_add_vip_to_tracer_whitelist"), true}},
        {263, {QT_TRID_NOOP("context_remove_vip_from_tracer_whitelist"), true}},
        {266, {QT_TRID_NOOP("context_stash_stow_type"), false}},
        {267, {QT_TRID_NOOP("context_stash_stow_container_content"), false}},
        {269, {QT_TRID_NOOP("context_stash_open_stow_stack_dialog"), false}},
        {271, {QT_TRID_NOOP("context_stash_open_retrieve_dialog"), false}},
        {273, {QT_TRID_NOOP("context_trade_via_market"), false}},
    };
    return Texts;
}

// The first type of the binding list that one of the actions has; 0 when none has any of them.
int32_t boundType(const TContextMenuController::TGameActions& Actions, const std::vector<int32_t>& Types)
{
    for (const int32_t Type : Types)
    {
        const bool Present =
            std::any_of(Actions.begin(), Actions.end(),
                        [Type](const auto& pAction) { return pAction != nullptr && pAction->getType() == Type; });
        if (Present)
        {
            return Type;
        }
    }
    return 0;
}

// Calls a range function of a text item: a C++ TextInput or TextEdit takes ints, the functions
// that the QML controls declare take variants.
void invokeWithRange(QObject* pItem, const char* Name, int Start, int End)
{
    const QMetaObject* pMeta = pItem->metaObject();
    if (pMeta->indexOfMethod(QMetaObject::normalizedSignature(QByteArray(Name) + "(int,int)")) >= 0)
    {
        QMetaObject::invokeMethod(pItem, Name, Q_ARG(int, Start), Q_ARG(int, End));
    }
    else
    {
        QMetaObject::invokeMethod(pItem, Name, Q_ARG(QVariant, Start), Q_ARG(QVariant, End));
    }
}

} // namespace

TContextMenuController::TContextMenuController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                               std::shared_ptr<norva::input::TEventFilterManager> pEventFilterManager)
    : m_pQmlEngine(pQmlEngine)
    , m_pParentItem(pParentItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    m_pMouseShieldItem = norva::qmlcomponents::createMouseShield(m_pQmlEngine, m_pParentItem, nullptr);
    m_pMouseShieldItem->setVisible(false);
    m_pMouseShieldItem->setZ(m_pMouseShieldItem->z() + 1);

    m_pMenuItem = norva::qmlcomponents::createQuickItem(
        QUrl(QStringLiteral("qrc:/qmlcomponents/ContextMenuTemplate.qml")), m_pQmlEngine,
        norva::qmlcomponents::findPlaceholderItem(m_pMouseShieldItem), nullptr);
    m_pMenuItem->setProperty("controller", QVariant::fromValue<QObject*>(this));

    connect(m_pMouseShieldItem, SIGNAL(anyButtonClicked()), this, SLOT(onRequestClose()));
    m_pQmlEngine->rootContext()->setContextProperty(norva::config::ContextMenuControllerPropertyName, this);

    m_ShowTimer.setSingleShot(true);
    m_ShowTimer.setInterval(0);
    connect(&m_ShowTimer, &QTimer::timeout, this, &TContextMenuController::onAsyncShow);
}

TContextMenuController::~TContextMenuController()
{
    if (m_pEventFilterManager != nullptr && m_pEventFilterManager->isContextMenuOpen())
    {
        m_pEventFilterManager->setContextMenuOpen(false);
        QObject::disconnect(m_pEventFilterManager->getContextMenuEscapeConnection());
        m_pEventFilterManager->getContextMenuEscapeConnection() = QMetaObject::Connection();
    }
    // QML that outlives the menu finds no controller rather than a destroyed one.
    if (m_pQmlEngine != nullptr && m_pQmlEngine->rootContext()
                                           ->contextProperty(norva::config::ContextMenuControllerPropertyName)
                                           .value<QObject*>() == this)
    {
        m_pQmlEngine->rootContext()->setContextProperty(norva::config::ContextMenuControllerPropertyName, nullptr);
    }
    qDeleteAll(m_Entries);
    m_Entries.clear();
    // The items belong to the scene; they go once the scene is done with them.
    for (QQuickItem* pItem : {m_pMenuItem.data(), m_pMouseShieldItem.data()})
    {
        if (pItem != nullptr)
        {
            pItem->setVisible(false);
            pItem->deleteLater();
        }
    }
}

std::shared_ptr<TContextMenuController> TContextMenuController::getSharedInstance()
{
    return std::dynamic_pointer_cast<TContextMenuController>(IContextMenuController::getSharedInstance());
}

TContextMenuController* TContextMenuController::getInstance()
{
    return qobject_cast<TContextMenuController*>(IContextMenuController::getInstance());
}

bool TContextMenuController::isShown() const
{
    return m_pMouseShieldItem != nullptr && m_pMouseShieldItem->isVisible();
}

void TContextMenuController::clearEntries()
{
    // The QML lets go of the old rows before their entries go.
    const QList<QObject*> Old = std::move(m_Entries);
    m_Entries.clear();
    emit entriesChanged();
    qDeleteAll(Old);
}

TContextMenuEntryItem* TContextMenuController::addEntry(const QString& Text, const QString& ShortcutString)
{
    auto* pEntry = new TContextMenuEntryItem(Text, ShortcutString, false);
    m_Entries.append(pEntry);
    connect(pEntry, &TContextMenuEntryItem::triggered, this, &TContextMenuController::onRequestClose);
    return pEntry;
}

void TContextMenuController::addSeparator()
{
    m_Entries.append(new TContextMenuEntryItem(QString(), QString(), true));
}

QPoint TContextMenuController::placeMenu(const QPoint& Pointer, const QSize& MenuSize, const QRect& Area)
{
    int X = Area.isValid() ? std::min(Pointer.x(), Area.right()) : Pointer.x();
    if (X + MenuSize.width() > Area.right())
    {
        X -= MenuSize.width();
    }
    int Y = Area.isValid() ? std::min(Pointer.y(), Area.bottom()) : Pointer.y();
    if (Y + MenuSize.height() > Area.bottom())
    {
        Y -= MenuSize.height();
    }
    return QPoint(std::max(X, Area.left()), std::max(Y, Area.top()));
}

void TContextMenuController::showAtMousePosition()
{
    if (!m_Enabled || m_pMenuItem == nullptr)
    {
        return;
    }
    emit entriesChanged();

    QPoint Pointer = QCursor::pos();
    if (QQuickWindow* pWindow = m_pMenuItem->window())
    {
        Pointer = pWindow->mapFromGlobal(Pointer);
    }
    QRect Area;
    if (m_pParentItem != nullptr)
    {
        Area = m_pParentItem->mapRectToScene(m_pParentItem->boundingRect()).toRect();
    }
    const QSize MenuSize = m_pMenuItem->boundingRect().size().toSize();
    m_pMenuItem->setPosition(placeMenu(Pointer, MenuSize, Area));

    if (m_pEventFilterManager != nullptr)
    {
        m_pEventFilterManager->setContextMenuOpen(true);
        QMetaObject::Connection& Escape = m_pEventFilterManager->getContextMenuEscapeConnection();
        QObject::disconnect(Escape);
        Escape = connect(m_pEventFilterManager->getEscapeFilter(),
                         &norva::input::TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed, this,
                         []
                         {
                             if (TContextMenuController* pInstance = TContextMenuController::getInstance())
                             {
                                 pInstance->onRequestClose();
                             }
                         });
    }
    m_Open = true;
    m_ShowTimer.start();
}

void TContextMenuController::onAsyncShow()
{
    if (m_pMouseShieldItem != nullptr)
    {
        m_pMouseShieldItem->setVisible(true);
    }
}

void TContextMenuController::onRequestClose()
{
    m_Open = false;
    m_ShowTimer.stop();
    if (m_pMouseShieldItem != nullptr)
    {
        m_pMouseShieldItem->setVisible(false);
    }
    if (m_pEventFilterManager != nullptr)
    {
        m_pEventFilterManager->setContextMenuOpen(false);
        QMetaObject::Connection& Escape = m_pEventFilterManager->getContextMenuEscapeConnection();
        QObject::disconnect(Escape);
        Escape = QMetaObject::Connection();
    }
    emit contextMenuClosed();
}

void TContextMenuController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (pGameAction == nullptr || pGameAction->getType() != norva::input::GameActionType::ChangeContextMenuEnabled)
    {
        return;
    }
    if (const auto pChange = std::dynamic_pointer_cast<norva::input::TGameActionChangeContextMenuEnabled>(pGameAction))
    {
        m_Enabled = pChange->isEnabled();
    }
}

void TContextMenuController::showGameActionsWithShortcuts(const TGameActions& Actions,
                                                          const std::vector<int32_t>& ShiftTypes,
                                                          const std::vector<int32_t>& CtrlTypes,
                                                          const std::vector<int32_t>& AltTypes)
{
    clearEntries();
    const int32_t ShiftType = boundType(Actions, ShiftTypes);
    const int32_t CtrlType = boundType(Actions, CtrlTypes);
    const int32_t AltType = boundType(Actions, AltTypes);
    for (const auto& pAction : Actions)
    {
        if (pAction == nullptr)
        {
            continue;
        }
        const int32_t Type = pAction->getType();
        if (Type == norva::input::GameActionType::ContextMenuSeparator)
        {
            addSeparator();
            continue;
        }
        QString Shortcut;
        const QString Text = getContextMenuText(pAction, Shortcut);
        if (Type == ShiftType)
        {
            Shortcut = qtTrId("context_keymodifier_shift");
        }
        if (Type == CtrlType)
        {
            Shortcut = qtTrId("context_keymodifier_ctrl");
        }
        if (Type == AltType)
        {
            Shortcut = qtTrId("context_keymodifier_alt");
        }
        TContextMenuEntryItem* pEntry = addEntry(Text, Shortcut);
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, pAction] { emit publishGameAction(pAction); });
    }
    showAtMousePosition();
}

void TContextMenuController::showGameActions(const TGameActions& Actions, int MouseInputContext,
                                             const norva::input::TMouseInputToGameActionMapper& MouseInputMapper)
{
    const auto AltTypes =
        MouseInputMapper.getGameActionTypeIdsForMouseInput(MouseInputContext, Qt::LeftButton, Qt::AltModifier);
    const auto CtrlTypes =
        MouseInputMapper.getGameActionTypeIdsForMouseInput(MouseInputContext, Qt::LeftButton, Qt::ControlModifier);
    const auto ShiftTypes =
        MouseInputMapper.getGameActionTypeIdsForMouseInput(MouseInputContext, Qt::LeftButton, Qt::ShiftModifier);
    showGameActionsWithShortcuts(Actions, ShiftTypes, CtrlTypes, AltTypes);
}

QString TContextMenuController::getContextMenuText(const std::shared_ptr<norva::input::IGameAction>& pGameAction,
                                                   QString& ShortcutString)
{
    ShortcutString.clear();
    if (pGameAction == nullptr)
    {
        return QString();
    }
    const int32_t Type = pGameAction->getType();
    switch (Type)
    {
    case norva::input::GameActionType::QuickLoot:
    {
        const auto pLoot = std::dynamic_pointer_cast<norva::input::TGameActionQuickLoot>(pGameAction);
        const bool WholeField = pLoot != nullptr && pLoot->getLocation() != nullptr &&
                                pLoot->getLocation()->getContextType() ==
                                    norva::input::IGameActionContext::LocationWorldMapCoordinateWithStackPosition;
        return WholeField ? qtTrId("context_loot_all") : qtTrId("context_loot");
    }
    case norva::input::GameActionType::SetSharedExperience:
    {
        const auto pShared = std::dynamic_pointer_cast<norva::input::TGameActionSetSharedExperience>(pGameAction);
        return pShared != nullptr && pShared->isEnabled() ? qtTrId("context_shared_exp_on")
                                                          : qtTrId("context_shared_exp_off");
    }
    case 223:
        ShortcutString = qtTrId("context_store_dialog");
        return qtTrId("context_buy_hireling_name_or_sex_change");
    default:
        break;
    }
    const auto Found = menuTexts().find(Type);
    if (Found == menuTexts().end())
    {
        return QStringLiteral("Unknown Game Action (%1)").arg(Type);
    }
    const QString Text = qtTrId(Found->second.Id);
    return Found->second.WithName ? Text.arg(nameOf(pGameAction)) : Text;
}

void TContextMenuController::showContextMenuForTextInputQmlItem(QObject* pTextInput)
{
    if (pTextInput == nullptr)
    {
        return;
    }
    clearEntries();
    const bool HasSelection = pTextInput->property("hasSelection").toBool();
    const bool NormalEcho = pTextInput->property("echoMode").toInt() == 0;
    const bool ReadOnly = pTextInput->property("readOnly").toBool();
    const bool CanPaste = pTextInput->property("canPaste").toBool();
    QPointer<QObject> pInput(pTextInput);

    const auto removeSelection = [pInput]
    {
        if (pInput == nullptr)
        {
            return;
        }
        invokeWithRange(pInput, "remove", pInput->property("selectionStart").toInt(),
                        pInput->property("selectionEnd").toInt());
        QMetaObject::invokeMethod(pInput, "deselect");
    };

    bool CopyAdded = false;
    bool PasteAdded = false;
    if (HasSelection && NormalEcho && !ReadOnly)
    {
        connect(addEntry(qtTrId("cut_text")), &TContextMenuEntryItem::triggered, this,
                [this, pInput, removeSelection]
                {
                    if (pInput == nullptr)
                    {
                        return;
                    }
                    const QString Text = pInput->property("selectedText").toString();
                    removeSelection();
                    emit publishGameAction(std::make_shared<norva::input::TGameActionCopyTextToClipboard>(Text));
                });
    }
    if (HasSelection && NormalEcho)
    {
        CopyAdded = true;
        connect(addEntry(qtTrId("copy_text")), &TContextMenuEntryItem::triggered, this,
                [this, pInput]
                {
                    if (pInput != nullptr)
                    {
                        emit publishGameAction(std::make_shared<norva::input::TGameActionCopyTextToClipboard>(
                            pInput->property("selectedText").toString()));
                    }
                });
    }
    if (CanPaste)
    {
        PasteAdded = true;
        connect(addEntry(qtTrId("paste_text")), &TContextMenuEntryItem::triggered, this,
                [pInput]
                {
                    if (pInput != nullptr)
                    {
                        QMetaObject::invokeMethod(pInput, "paste");
                        QMetaObject::invokeMethod(pInput, "deselect");
                    }
                });
    }
    if (PasteAdded || CopyAdded)
    {
        addSeparator();
    }
    if (HasSelection && !ReadOnly)
    {
        connect(addEntry(qtTrId("delete_text")), &TContextMenuEntryItem::triggered, this, removeSelection);
        addSeparator();
    }
    connect(addEntry(qtTrId("select_all_text")), &TContextMenuEntryItem::triggered, this,
            [pInput]
            {
                if (pInput != nullptr)
                {
                    QMetaObject::invokeMethod(pInput, "selectAll");
                }
            });
    showAtMousePosition();
}

} // namespace norva::gamewindow

#include "moc_contextmenucontroller.cpp"
