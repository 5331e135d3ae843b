// The highscores dialog of the real game client signed in to the local world over loopback, in the
// smallest window and a full-HD one: the list's columns carry their headings, and no text of a row
// runs into another or out of the dialog.
#include "gamewindow/localworlddialogs.h"

#include "highscores/ui/highscoresdialogcontroller.h"
#include "input/actions/gameactionopenhighscoresdialog.h"
#include "support/clientprocess.h"

#include <QHash>

#include <gtest/gtest.h>

namespace highscoreslocalworldtest
{
namespace
{

using norva::highscores::THighscoresDialogController;
using norva::test::findItem;

// The local world with more characters than a page holds, besides the played one: names of the
// longest length a character name has, of every vocation, promoted or not, most of them with their
// account's loyalty title.
class HighscoresInTheLocalWorld : public norva::test::TDialogsInTheLocalWorld
{
protected:
    void prepareWorld() override
    {
        const QString LoyaltyTitles[] = {QStringLiteral("Sentinel of Norhaven"), QStringLiteral("Warden of Norhaven"),
                                         QString()};
        for (int Index = 0; Index < 24; ++Index)
        {
            norva::test::TLocalWorldCharacterDefinition Other;
            Other.name = QStringLiteral("Wandering Stormcaller %1").arg(QChar('A' + Index)).leftJustified(29, 'x');
            Other.id = localWorld.world.playerCreatureId + 1 + uint32_t(Index);
            Other.level = uint16_t(2000 - 40 * Index);
            Other.vocation = uint8_t(Index % 4 + 1 + (Index % 2 == 0 ? 10 : 0));
            Other.loyaltyTitle = LoyaltyTitles[Index % 3];
            loyaltyTitles.insert(Other.name, Other.loyaltyTitle);
            localWorld.world.characters.push_back(Other);
        }
    }

    // By character name; the played character's account has none.
    QHash<QString, QString> loyaltyTitles;
};

TEST_F(HighscoresInTheLocalWorld, TheColumnsHaveHeadingsAndNoRowTextRunsIntoAnotherOrOutOfTheDialog)
{
    const auto pHighscores = client->findService<THighscoresDialogController>();
    ASSERT_NE(pHighscores, nullptr);
    for (const QSize& Size : {QSize(800, 600), QSize(1920, 1080)})
    {
        SCOPED_TRACE(Size.width());
        ASSERT_TRUE(resizeTo(Size));
        publish(std::make_shared<norva::input::TGameActionOpenHighscoresDialog>());
        QQuickItem* pDialog = pHighscores->getDialogItem();
        ASSERT_NE(pDialog, nullptr);
        // The world's characters fill the page: 20 rows, the last one laid out.
        ASSERT_TRUE(norva::test::waitWithEvents(
            [&]
            {
                QQuickItem* pLast = findItem(pDialog, QStringLiteral("entry_19"));
                return pLast != nullptr && pLast->isVisible() && pLast->width() > 0;
            },
            20000));
        norva::test::TDialogTestWindow::settle();

        EXPECT_EQ(layoutFaults(pDialog), "");
        const std::pair<const char*, const char*> Headings[] = {
            {"rankHeading", "highscores_column_rank"},   {"nameHeading", "highscores_column_name"},
            {"titleHeading", "highscores_column_title"}, {"vocationHeading", "highscores_column_vocation"},
            {"worldHeading", "highscores_column_world"}, {"levelHeading", "highscores_column_level"},
            {"valueHeading", "highscores_column_points"}};
        for (const auto& [ObjectName, TextId] : Headings)
        {
            QQuickItem* pHeading = findItem(pDialog, QString::fromLatin1(ObjectName));
            ASSERT_NE(pHeading, nullptr) << ObjectName;
            EXPECT_TRUE(pHeading->isVisible()) << ObjectName;
            EXPECT_EQ(pHeading->property("text").toString(), qtTrId(TextId)) << ObjectName;
        }
        // Each row's title is the loyalty title of its character's account, as the world sends it.
        for (int Row = 0; Row < 20; ++Row)
        {
            QQuickItem* pRow = findItem(pDialog, QStringLiteral("entry_%1").arg(Row));
            ASSERT_NE(pRow, nullptr) << Row;
            QQuickItem* pTitle = findItem(pRow, QStringLiteral("titleCell"));
            ASSERT_NE(pTitle, nullptr) << Row;
            const QString Name = pRow->property("character").toString();
            EXPECT_TRUE(pTitle->isVisible()) << Row;
            EXPECT_EQ(pTitle->property("text").toString(), loyaltyTitles.value(Name)) << Name.toStdString();
            EXPECT_FALSE(pTitle->property("truncated").toBool()) << Name.toStdString() << " has its title cut";
        }
        EXPECT_EQ(findItem(findItem(pDialog, QStringLiteral("entry_0")), QStringLiteral("titleCell"))
                      ->property("text")
                      .toString(),
                  QStringLiteral("Sentinel of Norhaven"));
        pHighscores->requestClose();
        norva::test::TDialogTestWindow::settle();
    }
    EXPECT_TRUE(qmlWarnings.texts().isEmpty()) << qmlWarnings.texts().join('\n').toStdString();
}

} // namespace
} // namespace highscoreslocalworldtest
