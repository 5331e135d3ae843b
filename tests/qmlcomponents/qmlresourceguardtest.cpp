// What QML may load under the program's resource guard: the components' texts in a shown window
// with images of a host on loopback in a name, an event line and its tooltip, a news entry and a
// hint picture. No connection reaches the host, while the same scene without the guard connects.
#include "qmlcomponents/qmllibraryqmltypes.h"
#include "qmlcomponents/qmlresourceguard.h"
#include "qmlcomponents/tooltipareaquickitem.h"
#include "support/buildpaths.h"
#include "support/clientprocess.h"
#include "support/display.h"

#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{

using norva::qmlcomponents::TQmlResourceGuard;
using norva::qmlcomponents::TTooltipAreaQuickItem;

// The refusals the guard logs, from whichever thread loads.
QMutex RefusalsMutex;
QStringList Refusals;
QtMessageHandler PreviousHandler = nullptr;

void collectRefusal(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    if (Message.startsWith(QLatin1String("QML may not load")))
    {
        QMutexLocker Lock(&RefusalsMutex);
        Refusals.append(Message);
        return;
    }
    PreviousHandler(Type, Context, Message);
}

QStringList refusals()
{
    QMutexLocker Lock(&RefusalsMutex);
    return Refusals;
}

// A host on loopback that counts the connections it accepts.
class TCountingHost
{
public:
    TCountingHost()
    {
        EXPECT_TRUE(m_Server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_Server, &QTcpServer::newConnection,
                         [this]
                         {
                             while (QTcpSocket* pSocket = m_Server.nextPendingConnection())
                             {
                                 ++m_Connections;
                                 pSocket->close();
                                 pSocket->deleteLater();
                             }
                         });
    }

    QString url(const QString& File) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_Server.serverPort()).arg(File);
    }
    int connections() const { return m_Connections; }

private:
    QTcpServer m_Server;
    int m_Connections = 0;
};

class QmlResourceGuardTest : public testing::Test
{
protected:
    QmlResourceGuardTest()
    {
        norva::test::requireDisplay();
        static const bool GraphicsRegistered =
            QResource::registerResource(QStringLiteral(NORVA_INSTALL_BIN_DIR "/graphics_resources.rcc"));
        EXPECT_TRUE(GraphicsRegistered);
        // The texts show their tooltips with the library's tooltip items.
        norva::qmlcomponents::registerQmlLibraryQmlTypes();
        {
            QMutexLocker Lock(&RefusalsMutex);
            Refusals.clear();
        }
        PreviousHandler = qInstallMessageHandler(&collectRefusal);
        m_Window.resize(600, 400);
        m_Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }
    ~QmlResourceGuardTest() override { qInstallMessageHandler(PreviousHandler); }

    // The name, event, news and hint of the scene, each with an image of the host.
    QQuickItem* createScene(QQmlEngine& Engine)
    {
        const QString Qml = QStringLiteral(R"(
import QtQuick 2.12
import Norva.Components 1.0
Column {
    NorvaText { objectName: "name"; text: "<img src=\"%1\">Rat" }
    NorvaText {
        objectName: "event"
        textFormat: Text.StyledText
        text: "Events today: <img src=\"%2\">"
        tooltipTextFormat: Text.StyledText
        tooltipText: "<u>Fest:</u><br><img src=\"%3\">"
    }
    Text { objectName: "news"; textFormat: Text.RichText; text: "<p><b>News</b><img src=\"%4\"></p>" }
    Image { objectName: "hint"; source: "%5" }
    Image { objectName: "local"; source: "qrc:/images/container-browse-left-up.png" }
})")
                                .arg(m_Host.url("name.png"), m_Host.url("event.png"), m_Host.url("tooltip.png"),
                                     m_Host.url("news.png"), m_Host.url("hint.png"));
        QQmlComponent Component(&Engine);
        Component.setData(Qml.toUtf8(), QUrl(QStringLiteral("qrc:/test/scene.qml")));
        auto* pScene = qobject_cast<QQuickItem*>(Component.create());
        EXPECT_NE(pScene, nullptr) << Component.errorString().toStdString();
        if (pScene != nullptr)
        {
            pScene->setParentItem(m_Window.contentItem());
            m_Items.emplace_back(pScene);
        }
        return pScene;
    }

    // Shows the event line's tooltip as its area does once the pointer has rested on it. The test
    // does not rest a pointer there: on the display the tests share, another test's window opening
    // under the pointer ends the hover before the tooltip's delay does.
    void showEventLinesTooltip(QQuickItem& Scene)
    {
        auto* pEvent = Scene.findChild<QQuickItem*>(QStringLiteral("event"));
        ASSERT_NE(pEvent, nullptr);
        TTooltipAreaQuickItem* pArea = nullptr;
        ASSERT_TRUE(norva::test::waitWithEvents(
            [pEvent, &pArea]
            {
                pArea = pEvent->findChild<TTooltipAreaQuickItem*>();
                return pArea != nullptr;
            }));
        pArea->showTooltip();
        EXPECT_TRUE(pArea->isTooltipVisible());
    }

    TCountingHost m_Host;
    QQuickWindow m_Window;
    std::vector<std::unique_ptr<QQuickItem>> m_Items;
};

TEST_F(QmlResourceGuardTest, NoTextOrImageOfTheSceneReachesAnotherHost)
{
    QTemporaryDir Installation;
    QQmlEngine Engine;
    TQmlResourceGuard::install(Engine, QDir(Installation.path()));
    QQuickItem* pScene = createScene(Engine);
    ASSERT_NE(pScene, nullptr);
    showEventLinesTooltip(*pScene);

    // The event line, its tooltip, the news entry and the hint are each refused; the name is text.
    const QStringList Expected{QStringLiteral("event.png"), QStringLiteral("tooltip.png"), QStringLiteral("news.png"),
                               QStringLiteral("hint.png")};
    EXPECT_TRUE(norva::test::waitWithEvents(
        [&Expected]
        {
            const QString Logged = refusals().join(QLatin1Char('\n'));
            return std::all_of(Expected.cbegin(), Expected.cend(),
                               [&Logged](const QString& File) { return Logged.contains(File); });
        }))
        << refusals().join(QLatin1Char('\n')).toStdString();
    // A refused request is never made, so nothing can be under way to the host.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Host.connections(), 0);
    EXPECT_FALSE(refusals().join(QLatin1Char('\n')).contains(QLatin1String("name.png")));

    auto* pName = pScene->findChild<QQuickItem*>(QStringLiteral("name"));
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(pName->property("textFormat").toInt(), 0) << "a name is plain text";
    // The program's own picture still loads.
    auto* pLocal = pScene->findChild<QQuickItem*>(QStringLiteral("local"));
    ASSERT_NE(pLocal, nullptr);
    EXPECT_TRUE(norva::test::waitWithEvents([pLocal] { return pLocal->property("status").toInt() == 1; }));
}

TEST_F(QmlResourceGuardTest, WithoutTheGuardTheSameSceneConnects)
{
    QQmlEngine Engine;
    ASSERT_NE(createScene(Engine), nullptr);
    EXPECT_TRUE(norva::test::waitWithEvents([this] { return m_Host.connections() > 0; }));
}

TEST(QmlResourceGuard, AllowsTheProgramsResourcesAndFilesInsideTheInstallationOnly)
{
    QTemporaryDir Folder;
    const QString Base = Folder.filePath(QStringLiteral("install"));
    QQmlEngine Engine;
    TQmlResourceGuard& Guard = TQmlResourceGuard::install(Engine, QDir(Base));
    const struct
    {
        QString url;
        bool allowed;
    } Cases[] = {
        {QStringLiteral("qrc:/images/frame.png"), true},
        {QStringLiteral("image://appearances/12"), true},
        {QStringLiteral("data:image/png;base64,iVBORw0KGgo="), true},
        {QUrl::fromLocalFile(Base + QStringLiteral("/cache/storeimages/a.png")).toString(), true},
        {QString(), true},
        {QStringLiteral("http://127.0.0.1/t.png"), false},
        {QStringLiteral("https://example.org/t.png"), false},
        {QStringLiteral("ftp://example.org/t.png"), false},
        {QStringLiteral("HTTP://example.org/t.png"), false},
        {QUrl::fromLocalFile(Base + QStringLiteral("2/a.png")).toString(), false},
        {QUrl::fromLocalFile(Base + QStringLiteral("/../a.png")).toString(), false},
        {QUrl::fromLocalFile(Base).toString(), false},
        {QStringLiteral("file://fileserver") + Base + QStringLiteral("/a.png"), false},
        {QStringLiteral("file:///etc/passwd"), false},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Guard.allows(QUrl(Case.url)), Case.allowed) << Case.url.toStdString();
    }
    // A URL value QML sets is emptied when refused; components and scripts load their own way.
    EXPECT_EQ(Guard.intercept(QUrl(QStringLiteral("http://127.0.0.1/t.png")), QQmlAbstractUrlInterceptor::UrlString),
              QUrl());
    const QUrl Component(QStringLiteral("file:///usr/lib/qml/QtQuick/qmldir"));
    EXPECT_EQ(Guard.intercept(Component, QQmlAbstractUrlInterceptor::QmldirFile), Component);
    EXPECT_EQ(Engine.urlInterceptor(), &Guard);
    EXPECT_EQ(Engine.networkAccessManagerFactory(), &Guard);
}

// A remote folder a feature names opens that folder of that host and port over its scheme, and
// nothing beside it.
TEST(QmlResourceGuard, ARemoteFolderAllowsItsOwnAddressesOnly)
{
    QTemporaryDir Folder;
    QQmlEngine Engine;
    TQmlResourceGuard& Guard = TQmlResourceGuard::install(Engine, QDir(Folder.path()));
    EXPECT_TRUE(TQmlResourceGuard::allowRemoteFolder(Engine, QUrl(QStringLiteral("http://127.0.0.1:8080/store"))));
    EXPECT_TRUE(TQmlResourceGuard::allowRemoteFolder(Engine, QUrl(QStringLiteral("https://Images.example.org/"))));
    EXPECT_FALSE(TQmlResourceGuard::allowRemoteFolder(Engine, QUrl(QStringLiteral("ftp://127.0.0.1/store/"))));
    EXPECT_FALSE(TQmlResourceGuard::allowRemoteFolder(Engine, QUrl(QStringLiteral("file:///tmp/"))));
    QQmlEngine Unguarded;
    EXPECT_FALSE(TQmlResourceGuard::allowRemoteFolder(Unguarded, QUrl(QStringLiteral("http://127.0.0.1/"))));
    const struct
    {
        const char* url;
        bool allowed;
    } Cases[] = {
        {"http://127.0.0.1:8080/store/banner.png", true},
        {"http://127.0.0.1:8080/store/32/cape.png", true},
        {"HTTP://127.0.0.1:8080/store/banner.png", true},
        {"http://127.0.0.1:8080/storefront/banner.png", false},
        {"http://127.0.0.1:8080/store/../news/x.png", false},
        {"http://127.0.0.1:8081/store/banner.png", false},
        {"http://127.0.0.1/store/banner.png", false},
        {"https://127.0.0.1:8080/store/banner.png", false},
        {"https://images.example.org/a/b.png", true},
        {"http://images.example.org/a/b.png", false},
        {"https://example.org/a/b.png", false},
        {"ftp://127.0.0.1/store/banner.png", false},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Guard.allows(QUrl(QString::fromLatin1(Case.url))), Case.allowed) << Case.url;
    }
}

} // namespace
