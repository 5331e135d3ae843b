// The tooltips of the library's buttons and texts, the sidebar's player states and the status
// bar's skills, each on its real QML in a shown window under the real pointer's moves (a disabled
// button's too, which tells why it does nothing): a tooltip leaves Escape to the item that holds
// the keyboard (a dialog, the game screen) and hides with the key, and a dialog that opens over
// its element takes it away with the hover it takes, also after a dialog closed under the resting
// pointer.
#include "dialogtestwindow.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using norva::test::TDialogTestWindow;

// One element with a tooltip: its component, the component's properties and the text its tooltip
// shows.
struct TTooltipCase
{
    const char* name;
    const char* component;
    const char* properties;
    const char* text;
};

// Every element is the scene's "element" at (100, 100), 120 x 40; the scene itself holds the
// keyboard and counts the Escapes it receives, and its "shield" stands for the mouse shield that
// the dialog stack shows under a dialog that opens: a click on the element opens it, as a button
// or a slot opens its dialog.
const TTooltipCase Cases[] = {
    {"button", "NorvaButton", "text: 'Close'; tooltipText: 'Closes the dialog'", "Closes the dialog"},
    // A disabled button's tooltip says why it does nothing; the click falls through to the scene.
    {"disabled button", "NorvaButton", "text: 'Fuse'; enabled: false; tooltipText: 'You lack the gold'",
     "You lack the gold"},
    {"disabled icon button", "NorvaIconButton", "enabled: false; tooltipText: 'Nothing to undo'", "Nothing to undo"},
    {"text", "NorvaText", "text: 'Level'; tooltipText: 'The level of the character'", "The level of the character"},
    {"player state", "PlayerStateIcons", "iconSize: 40; states: new Array({imageSource: '', tooltip: 'You are poisoned'})",
     "You are poisoned"},
    // The pointer rests on the progress beside the skill's icon.
    {"status bar skill", "StatusBarSkill",
     "entry: QtObject { property string iconSource: ''; property string iconTooltip: 'Magic level';"
     " property string tooltip: '12% to the next level'; property real progressBarValue: 0.12;"
     " property color progressBarColor: 'red'; property string additionalValueString: '';"
     " property string valueString: '8' }",
     "12% to the next level"},
};

class TooltipsTest : public ::testing::TestWithParam<TTooltipCase>
{
protected:
    void SetUp() override
    {
        m_Window.window()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_Window.window()));
        auto* pComponent = new QQmlComponent(m_Window.engine(), m_Window.engine());
        pComponent->setData(QByteArray("import QtQuick 2.12\n"
                                       "import Norva.Components 1.0\n"
                                       "import \"qrc:/qml\"\n"
                                       "Item {\n"
                                       "    property int escapes: 0\n"
                                       "    width: 800; height: 600\n"
                                       "    focus: true\n"
                                       "    Keys.onEscapePressed: escapes += 1\n"
                                       "    MouseArea { anchors.fill: parent; onClicked: shield.visible = true }\n"
                                       "    Item {\n"
                                       "        x: 100; y: 100; width: 120; height: 40\n        ") +
                                GetParam().component + " { id: element; objectName: 'element'; anchors.fill: parent; " +
                                GetParam().properties +
                                " }\n"
                                "    }\n"
                                "    Connections {\n"
                                "        target: element\n"
                                "        ignoreUnknownSignals: true\n"
                                "        function onClicked() { shield.visible = true }\n"
                                "    }\n"
                                "    NorvaMouseShield { id: shield; objectName: 'shield'; visible: false }\n"
                                "}\n",
                            QUrl(QStringLiteral("qrc:/test/tooltips.qml")));
        m_pScene.reset(qobject_cast<QQuickItem*>(pComponent->beginCreate(m_Window.engine()->rootContext())));
        ASSERT_TRUE(m_pScene) << pComponent->errorString().toStdString();
        m_pScene->setParentItem(m_Window.contentItem());
        pComponent->completeCreate();
        TDialogTestWindow::settle();
        m_pScene->forceActiveFocus();
        m_pShield = norva::test::findItem(m_pScene.get(), QStringLiteral("shield"));
        ASSERT_NE(m_pShield, nullptr);
    }

    // The text of the tooltip the window shows, empty while none shows: a tooltip area of the
    // scene's items that shows its box, or a popup one of them holds (as the components had).
    QString shownTooltip() const { return shownTooltipBelow(m_pScene.get()); }

    static QString shownTooltipBelow(QQuickItem* pItem)
    {
        if (pItem->inherits("norva::qmlcomponents::TTooltipAreaQuickItem") && pItem->property("tooltipVisible").toBool())
        {
            return pItem->property("text").toString();
        }
        for (QObject* pChild : pItem->children())
        {
            if (pChild->inherits("QQuickPopup") && pChild->property("opened").toBool())
            {
                // Its own text, or the text of the content it was given.
                const QString Text = pChild->property("text").toString();
                const auto* pContent = pChild->property("contentItem").value<QObject*>();
                return Text.isEmpty() && pContent != nullptr ? pContent->property("text").toString() : Text;
            }
        }
        for (QQuickItem* pChild : pItem->childItems())
        {
            const QString Text = shownTooltipBelow(pChild);
            if (!Text.isEmpty())
            {
                return Text;
            }
        }
        return QString();
    }

    // Rests the pointer on the element, from outside it, until its tooltip shows.
    void showTooltip()
    {
        QTest::mouseMove(m_Window.window(), QPoint(600, 500));
        QTest::mouseMove(m_Window.window(), QPoint(120, 120));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !shownTooltip().isEmpty(); }, 10000)) << "no tooltip shows";
        EXPECT_EQ(shownTooltip(), GetParam().text);
    }

    int escapes() const { return m_pScene->property("escapes").toInt(); }

    // Shows the shield as a dialog that opens, and waits for the frame that draws it: the window
    // hands the resting pointer's hover to what changed under it as it starts the frame.
    void openDialogAndWaitForItsFrame(const std::function<void()>& open)
    {
        QSignalSpy Frames(m_Window.window(), &QQuickWindow::afterAnimating);
        open();
        ASSERT_TRUE(m_pShield->isVisible()) << "no dialog opened";
        ASSERT_TRUE(QTest::qWaitFor([&Frames] { return !Frames.isEmpty(); }, 5000)) << "the window draws no frame";
    }

    TDialogTestWindow m_Window;
    std::unique_ptr<QQuickItem> m_pScene;
    QQuickItem* m_pShield = nullptr;
};

TEST_P(TooltipsTest, EscapeReachesTheKeyboardsItemAndHidesTheTooltip)
{
    showTooltip();
    QTest::keyClick(m_Window.window(), Qt::Key_Escape);
    EXPECT_EQ(escapes(), 1) << "the tooltip took the Escape";
    EXPECT_TRUE(QTest::qWaitFor([this] { return shownTooltip().isEmpty(); }, 5000))
        << "the tooltip stays over what the key did";
}

// The dialogs open and close without a key of the window while the pointer rests on the element:
// the click on it opens one, the server opens one, or a click on a Close button over the element
// closes one. A dialog's shield that takes the hover takes the tooltip away, and the element whose
// tooltip shows again once the shield is gone gives it up to the next dialog as well.
TEST_P(TooltipsTest, DialogsOpeningAndClosingOverTheRestingPointerNeverLeaveTheTooltipOverADialog)
{
    showTooltip();
    openDialogAndWaitForItsFrame(
        [this] { QTest::mouseClick(m_Window.window(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 120)); });
    EXPECT_EQ(shownTooltip(), QString()) << "the tooltip stays over the dialog";

    m_pShield->setVisible(false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shownTooltip().isEmpty(); }, 5000))
        << "the uncovered element shows no tooltip under the resting pointer";
    openDialogAndWaitForItsFrame([this] { m_pShield->setVisible(true); });
    EXPECT_EQ(shownTooltip(), QString()) << "the tooltip stays over the next dialog";
}

// The tooltip that stands in for a disabled button lies in the button's parent, yet a layout or a
// positioner places the next button right beside it, as beside an enabled one.
TEST(DisabledButtonTooltip, TakesNoRoomBesideTheButton)
{
    TDialogTestWindow Window;
    for (const char* Container : {"RowLayout {", "Row {", "Flow { width: 400;"})
    {
        SCOPED_TRACE(Container);
        QQmlComponent Component(Window.engine());
        Component.setData(QByteArray("import QtQuick 2.12\n"
                                     "import QtQuick.Layouts 1.1\n"
                                     "import Norva.Components 1.0\n") +
                              Container +
                              " spacing: 5\n"
                              "    NorvaButton { objectName: 'off'; text: 'Fuse'; enabled: false;"
                              " tooltipText: 'You lack the gold' }\n"
                              "    NorvaButton { objectName: 'next'; text: 'Close' }\n"
                              "}\n",
                          QUrl(QStringLiteral("qrc:/test/besidedisabled.qml")));
        std::unique_ptr<QQuickItem> pRow(qobject_cast<QQuickItem*>(Component.create()));
        ASSERT_TRUE(pRow) << Component.errorString().toStdString();
        pRow->setParentItem(Window.contentItem());
        TDialogTestWindow::settle();
        const QQuickItem* pOff = norva::test::findItem(pRow.get(), QStringLiteral("off"));
        const QQuickItem* pNext = norva::test::findItem(pRow.get(), QStringLiteral("next"));
        ASSERT_TRUE(pOff != nullptr && pNext != nullptr);
        EXPECT_EQ(pOff->x(), 0);
        EXPECT_EQ(pNext->x(), pOff->width() + 5);
        EXPECT_EQ(pNext->y(), pOff->y());
    }
}

INSTANTIATE_TEST_SUITE_P(Elements, TooltipsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TTooltipCase>& Info)
                         {
                             QString Name = QString::fromLatin1(Info.param.name);
                             Name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return Name.toStdString();
                         });

} // namespace
