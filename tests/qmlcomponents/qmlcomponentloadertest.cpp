// Creating QML items through the loader, synchronously and incubated, from QML files written here.
#include "qmlcomponents/qmlcomponentloader.h"
#include "qmlcomponents/qmlincubatorwithcallbackonready.h"
#include "shared/addresssanitizer.h"
#include "support/messagecapture.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>

#if defined(NORVA_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>
#endif

namespace
{

using norva::qmlcomponents::createMouseShield;
using norva::qmlcomponents::createQuickItem;
using norva::qmlcomponents::findPlaceholderItem;
using norva::qmlcomponents::TQmlIncubatorWithCallbackOnReady;

class QmlComponentLoaderTest : public testing::Test
{
protected:
    QUrl write(const QString& FileName, const QByteArray& Qml)
    {
        EXPECT_TRUE(m_Folder.isValid());
        QFile File(m_Folder.filePath(FileName));
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Qml);
        return QUrl::fromLocalFile(File.fileName());
    }

    // What createQuickItem must report: the error string and the first error's description of the
    // same file loaded on its own.
    std::pair<QString, QString> errorsOf(const QUrl& Url)
    {
        QQmlEngine Engine;
        QQmlComponent Component(&Engine, Url);
        const QList<QQmlError> Errors = Component.errors();
        return {Component.errorString(), Errors.isEmpty() ? QString() : Errors.front().description()};
    }

    QTemporaryDir m_Folder;
    QQmlEngine m_Engine;
};

// A file that does not load: one critical message naming the URL and the errors, and an exception
// with the component's error string. A missing file takes the same road.
TEST_F(QmlComponentLoaderTest, ABrokenComponentIsLoggedAndThrown)
{
    const QUrl Broken = write("Broken.qml", "import QtQuick 2.5\nItem {\n    width: \n");
    const QUrl Missing = QUrl(QStringLiteral("qrc:/qmlcomponents/NoSuchComponent.qml"));
    const QUrl UnknownType = write("UnknownType.qml", "import QtQuick 2.5\nItem { NoSuchType {} }\n");
    for (const QUrl& Url : {Broken, Missing, UnknownType})
    {
        const auto [Expected, Description] = errorsOf(Url);
        ASSERT_FALSE(Description.isEmpty());
        norva::test::TMessageCapture Capture;
        QObject Parent;
        try
        {
            createQuickItem(Url, &m_Engine, nullptr, &Parent);
            ADD_FAILURE() << "no exception for " << Url.toString().toStdString();
        }
        catch (const std::runtime_error& Error)
        {
            EXPECT_EQ(QString::fromStdString(Error.what()), Expected);
        }
        const QStringList Critical = Capture.messages(QtCriticalMsg);
        ASSERT_EQ(Critical.size(), 1) << Url.toString().toStdString();
        EXPECT_TRUE(Critical.front().startsWith("Component creation error for " + Url.url() + "\n"))
            << Critical.front().toStdString();
        EXPECT_TRUE(Critical.front().contains(Description)) << Critical.front().toStdString();
        EXPECT_TRUE(Parent.children().isEmpty());
    }
}

// A root object that is no item cannot be parented: it is deleted and reported as an error.
TEST_F(QmlComponentLoaderTest, ARootObjectThatIsNoItemIsAnError)
{
    const QUrl Url = write("NotAnItem.qml", "import QtQuick 2.5\nQtObject {}\n");
    QObject Parent;
    EXPECT_THROW(createQuickItem(Url, &m_Engine, nullptr, &Parent), std::runtime_error);
    EXPECT_TRUE(Parent.children().isEmpty());
}

// Both parents are set before the item completes, so its completion handler already sees them;
// either may be absent.
TEST_F(QmlComponentLoaderTest, ParentsAreSetBeforeCompletion)
{
    const QUrl Url = write("Child.qml", "import QtQuick 2.5\n"
                                        "Item {\n"
                                        "    property bool hadParentOnCompletion: false\n"
                                        "    Component.onCompleted: hadParentOnCompletion = parent !== null\n"
                                        "}\n");
    QQuickItem ParentItem;
    QObject ParentObject;
    QQuickItem* pItem = createQuickItem(Url, &m_Engine, &ParentItem, &ParentObject);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->parentItem(), &ParentItem);
    EXPECT_EQ(pItem->parent(), &ParentObject);
    EXPECT_TRUE(pItem->property("hadParentOnCompletion").toBool());

    std::unique_ptr<QQuickItem> pOrphan(createQuickItem(Url, &m_Engine, nullptr, nullptr));
    ASSERT_NE(pOrphan, nullptr);
    EXPECT_EQ(pOrphan->parentItem(), nullptr);
    EXPECT_EQ(pOrphan->parent(), nullptr);
    EXPECT_FALSE(pOrphan->property("hadParentOnCompletion").toBool());
}

// The shield from the program's components, and the placeholder search in Qt's child order: every
// direct child before any grandchild.
TEST_F(QmlComponentLoaderTest, MouseShieldAndPlaceholderSearch)
{
    QQuickItem Parent;
    Parent.setSize(QSizeF(300, 200));
    QQuickItem* pShield = createMouseShield(&m_Engine, &Parent, &Parent);
    ASSERT_NE(pShield, nullptr);
    EXPECT_EQ(pShield->width(), 300);
    EXPECT_FALSE(pShield->property("mouseShieldVisible").toBool());
    QQuickItem* pPlaceholder = findPlaceholderItem(pShield);
    ASSERT_NE(pPlaceholder, nullptr);
    EXPECT_EQ(pPlaceholder->parentItem(), pShield);

    const QUrl Url = write("Nested.qml", "import QtQuick 2.5\n"
                                         "Item {\n"
                                         "    Item { objectName: \"first\"; Item { objectName: \"placeholder\" } }\n"
                                         "    Item { objectName: \"placeholder\"; property bool direct: true }\n"
                                         "}\n");
    std::unique_ptr<QQuickItem> pNested(createQuickItem(Url, &m_Engine, nullptr, nullptr));
    QQuickItem* pFound = findPlaceholderItem(pNested.get());
    ASSERT_NE(pFound, nullptr);
    EXPECT_TRUE(pFound->property("direct").toBool());
    EXPECT_EQ(findPlaceholderItem(pFound), nullptr);
    EXPECT_EQ(findPlaceholderItem(nullptr), nullptr);
}

// Advances incubation only when the test says so.
class TManualIncubationController : public QQmlIncubationController
{
public:
    void runUntilDone()
    {
        for (int Round = 0; Round < 100 && incubatingObjectCount() > 0; ++Round)
        {
            incubateFor(50);
        }
    }
};

class QmlIncubatorTest : public QmlComponentLoaderTest
{
protected:
    QmlIncubatorTest() { m_Engine.setIncubationController(&m_Controller); }
    ~QmlIncubatorTest() override { m_Engine.setIncubationController(nullptr); }

    TManualIncubationController m_Controller;
};

// The callback that holds when the object becomes ready runs once, with the object there; a
// callback replaced before readiness never runs.
TEST_F(QmlIncubatorTest, AGoodComponentIncubatesAndCallsTheLatestCallbackOnce)
{
    const QUrl Url = write("Good.qml", "import QtQuick 2.5\n"
                                       "Item { width: 40; Repeater { model: 20; Item { width: 2 } } }\n");
    QQmlComponent Component(&m_Engine, Url);
    ASSERT_TRUE(Component.isReady()) << Component.errorString().toStdString();

    auto pIncubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
    int FirstCalls = 0;
    int LatestCalls = 0;
    QObject* pObjectWhenReady = nullptr;
    pIncubator->m_CallbackOnReady = [&FirstCalls] { ++FirstCalls; };
    Component.create(*pIncubator);
    ASSERT_TRUE(pIncubator->isLoading());
    pIncubator->m_CallbackOnReady = [&LatestCalls, &pObjectWhenReady, pRaw = pIncubator.get()]
    {
        ++LatestCalls;
        pObjectWhenReady = pRaw->object();
    };
    EXPECT_EQ(LatestCalls, 0);

    m_Controller.runUntilDone();
    ASSERT_TRUE(pIncubator->isReady());
    EXPECT_EQ(FirstCalls, 0);
    EXPECT_EQ(LatestCalls, 1);
    ASSERT_NE(pObjectWhenReady, nullptr);
    EXPECT_EQ(pObjectWhenReady, pIncubator->object());
    EXPECT_EQ(pObjectWhenReady->property("width").toInt(), 40);
    m_Controller.runUntilDone();
    EXPECT_EQ(LatestCalls, 1);
    delete pIncubator->object();

    // An incubator whose callback was never replaced does nothing when ready.
    auto pPlain = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
    Component.create(*pPlain);
    m_Controller.runUntilDone();
    ASSERT_TRUE(pPlain->isReady());
    delete pPlain->object();
}

// An incubation that fails ends in the error status without calling back.
TEST_F(QmlIncubatorTest, AFailedIncubationNeverCallsBack)
{
    const QUrl Url = write("Required.qml", "import QtQuick 2.15\nItem { required property int value }\n");
    QQmlComponent Component(&m_Engine, Url);
    ASSERT_TRUE(Component.isReady()) << Component.errorString().toStdString();

    auto pIncubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
    int Calls = 0;
    pIncubator->m_CallbackOnReady = [&Calls] { ++Calls; };
    {
#if defined(NORVA_ADDRESS_SANITIZER)
        // Qt keeps the half-made object of an incubation that fails on a required property.
        __lsan::ScopedDisabler QtKeepsTheFailedObject;
#endif
        Component.create(*pIncubator);
        m_Controller.runUntilDone();
    }
    EXPECT_TRUE(pIncubator->isError());
    EXPECT_EQ(Calls, 0);
}

} // namespace
