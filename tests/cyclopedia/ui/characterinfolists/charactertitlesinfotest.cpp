// The titles page: the current title, the titles' roles, the name and kind filters and the
// ordering by lower-case name.
#include "cyclopedia/charactertitlesinfostorage.h"
#include "cyclopedia/ui/characterinfolists/charactertitlesinfoqmldata.h"
#include "cyclopedia/ui/characterinfolists/titlesmodel.h"
#include "cyclopedia/ui/characterinfolists/titlessortproxymodel.h"
#include "support/englishtexts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace charactertitlesinfotest
{
namespace
{

using norva::cyclopedia::TCharacterTitle;
using norva::cyclopedia::TCharacterTitlesInfoStorage;
using norva::cyclopedia::TCharacterTitlesInfoQmlData;
using norva::cyclopedia::TTitlesModel;
using norva::cyclopedia::TTitlesSortProxyModel;

// Archer: permanent, unlocked; Monarch: permanent, locked; bard: temporary, locked;
// Zealot: temporary, unlocked.
std::shared_ptr<TCharacterTitlesInfoStorage> titles(uint8_t CurrentId)
{
    auto pStorage = std::make_shared<TCharacterTitlesInfoStorage>();
    pStorage->currentTitleId = CurrentId;
    pStorage->titles = {
        {4, "Zealot", "Zeal", false, true},
        {2, "Monarch", "Rules", true, false},
        {1, "Archer", "Shoots", true, true},
        {3, "bard", "Sings", false, false},
    };
    return pStorage;
}

QStringList shownTitles(const TTitlesSortProxyModel& Proxy, int Role = TTitlesModel::NameRole)
{
    QStringList Values;
    for (int Row = 0; Row < Proxy.rowCount(); ++Row)
    {
        Values << Proxy.index(Row, 0).data(Role).toString();
    }
    return Values;
}

class CharacterTitlesInfo : public testing::Test
{
protected:
    norva::test::TEnglishTexts m_Texts;
};

TEST_F(CharacterTitlesInfo, TheCurrentTitleIsTheListedTitleOfTheStoragesId)
{
    const QString NoTitle = qtTrId("charinfo_character_title_no_title");
    ASSERT_NE(NoTitle, "charinfo_character_title_no_title");
    struct TCase
    {
        const char* name;
        std::shared_ptr<TCharacterTitlesInfoStorage> storage;
        QString title;
        bool hasTitle;
        bool active;
        uint id;
    };
    const TCase Cases[] = {
        {"none", titles(0), NoTitle, false, true, 0},     {"not listed", titles(9), NoTitle, true, true, 0},
        {"locked", titles(2), "Monarch", true, false, 2}, {"unlocked", titles(1), "Archer", true, true, 1},
        {"no storage", nullptr, NoTitle, false, true, 0},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.name);
        TCharacterTitlesInfoQmlData Data(Case.storage);
        EXPECT_EQ(Data.property("currentTitle").toString(), Case.title);
        EXPECT_EQ(Data.property("hasCurrentTitle").toBool(), Case.hasTitle);
        EXPECT_EQ(Data.property("isCurrentTitleActive").toBool(), Case.active);
        EXPECT_EQ(Data.property("currentTitleId").toUInt(), Case.id);
        EXPECT_EQ(Data.property("titlesModel").value<QObject*>(), Data.getTitlesModel());
        EXPECT_EQ(Data.getTitlesModel()->rowCount(), Case.storage ? 4 : 0);
    }
}

TEST_F(CharacterTitlesInfo, TitlesSortByLowerCaseNameAndTellWhetherTheyCanBeChosen)
{
    TCharacterTitlesInfoQmlData Data(titles(0));
    const TTitlesSortProxyModel& Proxy = *Data.getTitlesModel();
    EXPECT_EQ(shownTitles(Proxy), (QStringList{"Archer", "bard", "Monarch", "Zealot"}));
    EXPECT_EQ(shownTitles(Proxy, TTitlesModel::TitleIdRole), (QStringList{"1", "3", "2", "4"}));
    // A locked temporary title can be chosen, a locked permanent one cannot.
    EXPECT_EQ(shownTitles(Proxy, TTitlesModel::CanBeChosenRole), (QStringList{"true", "true", "false", "true"}));
    EXPECT_EQ(shownTitles(Proxy, TTitlesModel::DescriptionRole), (QStringList{"Shoots", "Sings", "Rules", "Zeal"}));

    const auto Names = Proxy.roleNames();
    EXPECT_FALSE(Names.contains(257));
    EXPECT_EQ(Names.value(258), "titleId");
    EXPECT_EQ(Names.value(263), "canBeChosen");
    EXPECT_FALSE(Proxy.index(0, 0).data(257).isValid());
}

TEST_F(CharacterTitlesInfo, NameAndKindFiltersCombine)
{
    struct TCase
    {
        QString name;
        TTitlesSortProxyModel::EQmlTitleFilter kind;
        QStringList shown;
    };
    const TCase Cases[] = {
        {"ARCH", TTitlesSortProxyModel::ShowAllTitles, {"Archer", "Monarch"}},
        {"ARCH", TTitlesSortProxyModel::ShowUnlockedTitles, {"Archer"}},
        {"", TTitlesSortProxyModel::ShowPermanentTitles, {"Archer", "Monarch"}},
        {"", TTitlesSortProxyModel::ShowTemporaryTitles, {"bard", "Zealot"}},
        {"", TTitlesSortProxyModel::ShowLockedTitles, {"bard", "Monarch"}},
        {"a", TTitlesSortProxyModel::ShowUnlockedTitles, {"Archer", "Zealot"}},
        {"", static_cast<TTitlesSortProxyModel::EQmlTitleFilter>(7), {"Archer", "bard", "Monarch", "Zealot"}},
    };
    for (const TCase& Case : Cases)
    {
        TCharacterTitlesInfoQmlData Data(titles(0));
        TTitlesSortProxyModel& Proxy = *Data.getTitlesModel();
        Proxy.setNameFilter(Case.name);
        Proxy.setTitleFilter(Case.kind);
        EXPECT_EQ(shownTitles(Proxy), Case.shown) << Case.name.toStdString() << " " << int(Case.kind);
    }
}

TEST_F(CharacterTitlesInfo, AFilterSignalsOnlyWhenItChanges)
{
    TCharacterTitlesInfoQmlData Data(titles(0));
    TTitlesSortProxyModel& Proxy = *Data.getTitlesModel();
    QSignalSpy Changed(&Proxy, &TTitlesSortProxyModel::filterChanged);
    Proxy.setNameFilter(QString());
    Proxy.setTitleFilter(TTitlesSortProxyModel::ShowAllTitles);
    EXPECT_EQ(Changed.count(), 0);
    Proxy.setNameFilter("z");
    Proxy.setTitleFilter(TTitlesSortProxyModel::ShowLockedTitles);
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Proxy.rowCount(), 0);
}

} // namespace
} // namespace charactertitlesinfotest
