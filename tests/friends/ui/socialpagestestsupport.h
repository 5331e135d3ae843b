#pragma once

// The friend-system pages of the social dialog on a started test session whose friends storages
// and protocol handler the session's modules made, with the shared context menu and a shown
// window. Every friend-system action the session's handler sends is recorded as a short line.
#include "contextmenufixture.h"
#include "dialogtestwindow.h"
#include "support/englishtexts.h"
#include "support/tempinstallation.h"
#include "testgamesession.h"

#include "contracts/contextmenu/contextmenuentryitem.h"
#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "friends/ui/socialpagesqmltypes.h"
#include "input/actions/igameaction.h"
#include "input/eventfiltermanager.h"
#include "protobuf/protocol/gameclient_friends.pb.h"
#include "qmlcomponents/appearancerendererqmltypes.h"
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "shared/imageproviders.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace socialpagestest
{

using norva::contracts::IContextMenuController;
using norva::contracts::TContextMenuEntryItem;
using norva::input::IGameAction;
using norva::test::TDialogTestWindow;

// One sent action: its number, then the fields it carries ("a<id>", "g<group>", "s<text>",
// "b<badge>,<visible>", "t<title>", "v<group>,<flags>").
inline QString describe(const norva::protobuf::protocol::GameclientMessageFriendSystemAction& Message)
{
    QStringList Parts{QString::number(Message.action())};
    if (Message.has_account_id())
        Parts << QStringLiteral("a%1").arg(Message.account_id());
    if (Message.has_friend_group())
        Parts << QStringLiteral("g%1").arg(Message.friend_group());
    if (Message.has_search_string())
        Parts << QStringLiteral("s'%1'").arg(QString::fromStdString(Message.search_string()));
    if (Message.has_badge_id())
        Parts << QStringLiteral("b%1,%2").arg(Message.badge_id()).arg(Message.badge_visible());
    if (Message.has_character_title_id())
        Parts << QStringLiteral("t%1").arg(Message.character_title_id());
    if (Message.has_setting())
    {
        const auto& Setting = Message.setting();
        Parts << QStringLiteral("v%1,%2%3%4")
                     .arg(Setting.friend_group())
                     .arg(Setting.show_character_info())
                     .arg(Setting.show_account_info())
                     .arg(Setting.allow_inspect());
    }
    return Parts.join(' ');
}

// The values of one role over a model's rows, as strings.
inline QStringList column(const QAbstractItemModel& Model, int Role)
{
    QStringList Values;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
    {
        Values << Model.index(Row, 0).data(Role).toString();
    }
    return Values;
}

inline norva::friends::TFriendList::TFriendEntry friendEntry(uint32_t AccountId, const QString& Name, int Group)
{
    norva::friends::TFriendList::TFriendEntry Entry;
    Entry.character.accountId = AccountId;
    Entry.character.characterName = Name;
    Entry.character.isMainCharacter = true;
    Entry.character.world = QStringLiteral("Norvenia");
    Entry.friendGroup = Group;
    return Entry;
}

class SocialPagesFixture : public testing::Test
{
protected:
    SocialPagesFixture()
    {
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        norva::qmlcomponents::registerAppearanceRendererQmlTypes();
        norva::friends::registerSocialPagesQmlTypes();
        ::shared::registerImageProviders(m_Window.engine());
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(1000, 700));
        IContextMenuController::setSharedInstance(m_pMenu);
        m_pSession->start(std::make_shared<norva::game::TSessiondumpGameSessionMetaInfo>());
        QObject::connect(handler().get(), &norva::friends::TFriendsProtocolMessageHandler::sendFriendSystemAction,
                         [this](const norva::protobuf::protocol::GameclientMessageFriendSystemAction& Message)
                         { m_Sent << describe(Message); });
    }

    ~SocialPagesFixture() override
    {
        TDialogTestWindow::settle();
        IContextMenuController::setSharedInstance(nullptr);
        EXPECT_EQ(m_Window.qmlWarnings(), QStringList());
    }

    std::shared_ptr<norva::friends::TFriendsStorage> storage() const
    {
        return m_pSession->findPart<norva::friends::TFriendsStorage>();
    }
    std::shared_ptr<norva::friends::TFriendsProtocolMessageHandler> handler() const
    {
        return m_pSession->findPart<norva::friends::TFriendsProtocolMessageHandler>();
    }

    // The texts of the shared menu's entries, a separator as "-", a checked entry marked "[x]".
    QStringList menuTexts() const
    {
        QStringList Texts;
        for (QObject* pObject : m_pMenu->getEntries())
        {
            const auto* pEntry = qobject_cast<TContextMenuEntryItem*>(pObject);
            Texts << (pEntry->isSeparator() ? QStringLiteral("-")
                                            : pEntry->getText() + (pEntry->isChecked() ? " [x]" : ""));
        }
        return Texts;
    }

    // Triggers the menu entry with the text of the translation id.
    void trigger(const char* TextId)
    {
        for (QObject* pObject : m_pMenu->getEntries())
        {
            auto* pEntry = qobject_cast<TContextMenuEntryItem*>(pObject);
            if (!pEntry->isSeparator() && pEntry->getText() == qtTrId(TextId))
            {
                emit pEntry->triggered();
                return;
            }
        }
        ADD_FAILURE() << "no menu entry " << TextId;
    }

    // Loads the page's QML under the placeholder with the page controller set.
    QQuickItem* loadPage(const QString& Url, QObject* pPage)
    {
        QQmlComponent Component(m_Window.engine(), QUrl(Url));
        QObject* pObject = Component.beginCreate(m_Window.engine()->rootContext());
        EXPECT_NE(pObject, nullptr) << Component.errorString().toStdString();
        if (!pObject)
        {
            return nullptr;
        }
        pObject->setProperty("controller", QVariant::fromValue(pPage));
        Component.completeCreate();
        auto* pItem = qobject_cast<QQuickItem*>(pObject);
        pItem->setParentItem(&m_Placeholder);
        pItem->setSize(m_Placeholder.size());
        m_PageItems.emplace_back(pItem);
        TDialogTestWindow::settle();
        return pItem;
    }

    norva::test::TEnglishTexts m_Texts;
    norva::test::TTempInstallation m_Installation;
    norva::test::TGameSessionServices m_Services{m_Installation.baseDirectory()};
    std::shared_ptr<norva::test::TTestGameSession> m_pSession = m_Services.makeSession();
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    QQuickItem m_MenuPlaceholder{m_Window.contentItem()};
    std::shared_ptr<IContextMenuController> m_pMenu = norva::test::makeContextMenu(
        m_Window.engine(), &m_MenuPlaceholder,
        std::make_shared<norva::input::TEventFilterManager>(nullptr, nullptr, nullptr));
    std::vector<std::unique_ptr<QQuickItem>> m_PageItems;
    QStringList m_Sent;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

} // namespace socialpagestest
