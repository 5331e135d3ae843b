// The window driver finds a window by its process, types into it and presses keys through the X
// server, and reads what the window shows. The window is this test's own.
#include "support/windowdriver.h"
#include "support/clientprocess.h"
#include "support/display.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>

#include <gtest/gtest.h>

namespace
{

using norva::test::TWindowDriver;

bool waitWithEvents(const std::function<bool()>& Condition)
{
    return norva::test::waitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return Condition();
        },
        10000);
}

TEST(WindowDriver, FindsTypesPressesKeysAndReadsTheWindow)
{
    norva::test::requireDisplay();
    QLineEdit Edit;
    Edit.setWindowTitle(QStringLiteral("window driver"));
    QPalette Palette = Edit.palette();
    Palette.setColor(QPalette::Base, QColor(20, 160, 40));
    Edit.setPalette(Palette);
    Edit.resize(320, 60);
    Edit.show();

    TWindowDriver Driver;
    ASSERT_TRUE(waitWithEvents([&] { return Driver.findWindowOf(QCoreApplication::applicationPid(), 200); }));
    EXPECT_EQ(Driver.window(), Edit.winId());

    ASSERT_TRUE(Driver.focus());
    ASSERT_TRUE(waitWithEvents([&] { return Edit.hasFocus(); }));
    ASSERT_TRUE(Driver.type(QStringLiteral("Knight 7")));
    EXPECT_TRUE(waitWithEvents([&] { return Edit.text() == QStringLiteral("Knight 7"); })) << Edit.text().toStdString();
    ASSERT_TRUE(Driver.pressKeys({QStringLiteral("BackSpace"), QStringLiteral("Home"), QStringLiteral("x")}));
    EXPECT_TRUE(waitWithEvents([&] { return Edit.text() == QStringLiteral("xKnight "); })) << Edit.text().toStdString();

    const QImage Shot = Driver.screenshot();
    ASSERT_EQ(Shot.size(), Edit.size());
    EXPECT_EQ(Shot.pixelColor(Shot.width() - 10, Shot.height() / 2), QColor(20, 160, 40));
}

TEST(WindowDriver, FindsNoWindowOfAProcessWithoutOne)
{
    TWindowDriver Driver;
    EXPECT_FALSE(Driver.findWindowOf(1, 300));
    EXPECT_TRUE(Driver.screenshot().isNull());
    EXPECT_FALSE(Driver.focus());
}

} // namespace
