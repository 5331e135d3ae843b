#include "client/clientwindowgeometry.h"

#include <gtest/gtest.h>

namespace
{

using norva::client::geometryToRestore;
using norva::client::windowOptionsToSave;
using TWindowPlacement = norva::config::TClientWindowOptions;

TEST(ClientWindowGeometry, RestoreRules)
{
    const QRect Desktop(0, 0, 1920, 1080);
    EXPECT_EQ(geometryToRestore(QRect(100, 50, 800, 600), Desktop), QRect(100, 50, 800, 600));
    // Partly visible stays where it is.
    EXPECT_EQ(geometryToRestore(QRect(1800, 1000, 800, 600), Desktop), QRect(1800, 1000, 800, 600));
    // Entirely off the desktop keeps its size and moves to (20, 20).
    EXPECT_EQ(geometryToRestore(QRect(5000, 3000, 800, 600), Desktop), QRect(20, 20, 800, 600));
    EXPECT_EQ(geometryToRestore(QRect(-900, 10, 800, 600), Desktop), QRect(20, 20, 800, 600));
    // Invalid geometry leaves the window where Qt put it.
    EXPECT_FALSE(geometryToRestore(QRect(10, 10, 0, 600), Desktop).has_value());
    EXPECT_FALSE(geometryToRestore(QRect(), Desktop).has_value());
}

TEST(ClientWindowGeometry, AWindowLargerThanItsScreenIsFittedOntoIt)
{
    using norva::client::fittedGeometry;
    const QSize Minimum(800, 600);
    struct TCase
    {
        QRect Current;
        QRect Available;
        QRect Expected;
    };
    const TCase Cases[] = {
        // Its size fits: it stays where it is, also partly off the area.
        {QRect(0, 0, 1280, 800), QRect(0, 0, 1920, 1080), QRect(0, 0, 1280, 800)},
        {QRect(300, 100, 1280, 800), QRect(0, 0, 1920, 1080), QRect(300, 100, 1280, 800)},
        // Too large: bounded by the available area, at its corner.
        {QRect(0, 0, 1280, 800), QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},
        {QRect(0, 0, 1280, 800), QRect(0, 24, 1024, 744), QRect(0, 24, 1024, 744)},
        {QRect(200, 100, 1280, 700), QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 700)},
        {QRect(900, 0, 1280, 800), QRect(0, 0, 1920, 1080), QRect(900, 0, 1280, 800)},
        // Never below the minimum, even on a smaller screen.
        {QRect(0, 0, 1280, 800), QRect(0, 0, 640, 480), QRect(0, 0, 800, 600)},
        // No screen area known: nothing changes.
        {QRect(0, 0, 1280, 800), QRect(), QRect(0, 0, 1280, 800)},
    };
    for (const TCase& Case : Cases)
    {
        EXPECT_EQ(fittedGeometry(Case.Current, Minimum, Case.Available), Case.Expected)
            << Case.Current.x() << "," << Case.Current.y() << " on " << Case.Available.width() << "x"
            << Case.Available.height();
    }
}

TEST(ClientWindowGeometry, SaveRules)
{
    const TWindowPlacement Stored{"screen-a", QRect(10, 10, 800, 600), false, false};
    const QRect Current(30, 40, 1024, 768);

    const auto Normal = windowOptionsToSave(Stored, Qt::WindowNoState, Current, "screen-b");
    ASSERT_TRUE(Normal.has_value());
    EXPECT_EQ(*Normal, (TWindowPlacement{"screen-b", Current, false, false}));

    const auto Maximized = windowOptionsToSave(Stored, Qt::WindowMaximized, QRect(0, 0, 1920, 1080), "screen-a");
    ASSERT_TRUE(Maximized.has_value());
    EXPECT_EQ(*Maximized, (TWindowPlacement{"screen-a", Stored.geometry, true, false}))
        << "the normal geometry stays stored while maximised";

    EXPECT_FALSE(windowOptionsToSave(Stored, Qt::WindowMinimized, Current, "screen-a").has_value());
    EXPECT_FALSE(windowOptionsToSave(Stored, Qt::WindowFullScreen, Current, "screen-a").has_value());
    EXPECT_FALSE(windowOptionsToSave(Stored, Qt::WindowMinimized | Qt::WindowMaximized, Current, "screen-a").has_value());

    const auto FullScreenFlagKept =
        windowOptionsToSave(TWindowPlacement{"s", QRect(1, 1, 5, 5), false, true}, Qt::WindowNoState, Current, "s");
    ASSERT_TRUE(FullScreenFlagKept.has_value());
    EXPECT_TRUE(FullScreenFlagKept->isBorderless) << "saving never changes the full-screen field";
}

} // namespace
