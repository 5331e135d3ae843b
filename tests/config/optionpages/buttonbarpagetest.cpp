// The button bar page: normalisation of the two lists, the four operations QML calls by button
// text, "Invalid button type" for names and types outside the table, and apply.
#include "optionpagestestsupport.h"

#include "support/englishtexts.h"

#include "support/messagecapture.h"

#include "config/buttonbaroptions.h"
#include "config/clientoptions.h"
#include "config/optionpages/buttonbarqmloptionspage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace norva::test::optionpages
{
namespace
{

using norva::config::TButtonBarOptions;
using norva::config::TButtonBarQMLOptionsPage;
using norva::config::TClientOptions;

class OptionPagesButtonBar : public testing::Test
{
protected:
    norva::test::TEnglishTexts m_English;
};

QStringList buttonNames(const std::vector<int>& Types)
{
    QStringList Names;
    for (const int Type : Types)
    {
        Names.append(TButtonBarQMLOptionsPage::buttonText(Type));
    }
    return Names;
}

void loadButtonBar(TButtonBarQMLOptionsPage& Page, const std::vector<int>& Enabled, const std::vector<int>& Disabled)
{
    TClientOptions Options;
    Options.setControlButtonsOptions(TButtonBarOptions{Enabled, Disabled});
    Page.loadFromClientOptions(Options);
}

TEST_F(OptionPagesButtonBar, LoadNormalisesAndTheDisabledListWins)
{
    struct TCase
    {
        std::vector<int> Enabled;
        std::vector<int> Disabled;
        std::vector<int> ExpectedEnabled;
        std::vector<int> ExpectedDisabled;
    };
    const TCase Cases[] = {
        {{3, 1, 3}, {5, 1, 5}, {3, 3}, {1, 5}},
        {{20, 0}, {9, 2, 2, 0}, {20}, {0, 2, 9}},
        {{}, {}, {}, {}},
        // A damaged record: types outside the table are left out.
        {{4, 25, 2}, {-1, 7}, {4, 2}, {7}},
    };
    for (const TCase& Case : Cases)
    {
        TButtonBarQMLOptionsPage Page;
        QSignalSpy Changed(&Page, SIGNAL(changed()));
        loadButtonBar(Page, Case.Enabled, Case.Disabled);
        EXPECT_EQ(Changed.count(), 1);
        EXPECT_EQ(Page.property("enabledButtons").toStringList(), buttonNames(Case.ExpectedEnabled));
        EXPECT_EQ(Page.property("disabledButtons").toStringList(), buttonNames(Case.ExpectedDisabled));
    }
}

// Each operation as QML calls it, by button text, from enabled [4, 2, 0] and disabled [1, 5].
TEST_F(OptionPagesButtonBar, OperationsChangeTheListsAndSignalOnlyWhenTheyDo)
{
    struct TCase
    {
        const char* Operation;
        QString Name;
        std::vector<int> ExpectedEnabled;
        std::vector<int> ExpectedDisabled;
        int Signals;
    };
    const auto Name = [](int Type) { return TButtonBarQMLOptionsPage::buttonText(Type); };
    const TCase Cases[] = {
        {"enableButton", Name(5), {4, 2, 0, 5}, {1}, 1},
        {"enableButton", Name(2), {4, 2, 0, 2}, {1, 5}, 1},
        {"disableButton", Name(4), {2, 0}, {1, 4, 5}, 1},
        {"disableButton", Name(1), {4, 2, 0}, {1, 5}, 1},
        {"moveEnabledButtonUp", Name(2), {2, 4, 0}, {1, 5}, 1},
        {"moveEnabledButtonUp", Name(4), {4, 2, 0}, {1, 5}, 0},
        {"moveEnabledButtonUp", Name(5), {4, 2, 0}, {1, 5}, 0},
        {"moveEnabledButtonDown", Name(4), {2, 4, 0}, {1, 5}, 1},
        {"moveEnabledButtonDown", Name(0), {4, 2, 0}, {1, 5}, 0},
        {"moveEnabledButtonDown", Name(1), {4, 2, 0}, {1, 5}, 0},
        {"enableButton", QString(), {4, 2, 0}, {1, 5}, 0},
        {"disableButton", QString(), {4, 2, 0}, {1, 5}, 0},
        {"moveEnabledButtonUp", QString(), {4, 2, 0}, {1, 5}, 0},
        {"moveEnabledButtonDown", QString(), {4, 2, 0}, {1, 5}, 0},
    };
    for (const TCase& Case : Cases)
    {
        TButtonBarQMLOptionsPage Page;
        loadButtonBar(Page, {4, 2, 0}, {1, 5});
        QSignalSpy Changed(&Page, SIGNAL(changed()));
        ASSERT_TRUE(QMetaObject::invokeMethod(&Page, Case.Operation, Q_ARG(QString, Case.Name)));
        const std::string Where = std::string(Case.Operation) + " " + Case.Name.toStdString();
        EXPECT_EQ(Page.enabledButtons(), buttonNames(Case.ExpectedEnabled)) << Where;
        EXPECT_EQ(Page.disabledButtons(), buttonNames(Case.ExpectedDisabled)) << Where;
        EXPECT_EQ(Changed.count(), Case.Signals) << Where;
    }

    // Disabling the last enabled button empties the list; the disabled list stays sorted.
    TButtonBarQMLOptionsPage Page;
    loadButtonBar(Page, {7}, {3, 12});
    Page.disableButton(Name(7));
    EXPECT_TRUE(Page.enabledButtons().isEmpty());
    EXPECT_EQ(Page.disabledButtons(), buttonNames({3, 7, 12}));
}

TEST_F(OptionPagesButtonBar, NamesAndTypesOutsideTheTableAreInvalid)
{
    std::set<QString> Texts;
    for (int Type = 0; Type <= 20; ++Type)
    {
        Texts.insert(TButtonBarQMLOptionsPage::buttonText(Type));
        EXPECT_EQ(TButtonBarQMLOptionsPage::buttonType(TButtonBarQMLOptionsPage::buttonText(Type)), Type);
    }
    EXPECT_EQ(Texts.size(), 21u) << "the English button texts must differ";
    EXPECT_EQ(TButtonBarQMLOptionsPage::buttonText(20), qtTrId("optionsmenu_buttonbar_button_highscores"));

    for (const int Type : {-1, 21})
    {
        try
        {
            TButtonBarQMLOptionsPage::buttonText(Type);
            ADD_FAILURE() << "no exception for " << Type;
        }
        catch (const std::invalid_argument& Error)
        {
            EXPECT_STREQ(Error.what(), "Invalid button type");
        }
    }
    try
    {
        // The id itself is no text once the translation is installed.
        TButtonBarQMLOptionsPage::buttonType(QStringLiteral("optionsmenu_buttonbar_button_skills"));
        ADD_FAILURE() << "no exception";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(), "Invalid button type");
    }

    // From QML an unknown name is logged and changes nothing: no exception crosses the call.
    TButtonBarQMLOptionsPage Page;
    loadButtonBar(Page, {4, 2}, {1});
    QSignalSpy Changed(&Page, SIGNAL(changed()));
    const TMessageCapture Capture;
    for (const char* Operation : {"enableButton", "disableButton", "moveEnabledButtonUp", "moveEnabledButtonDown"})
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(&Page, Operation, Q_ARG(QString, QStringLiteral("Nonsense"))));
    }
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Page.enabledButtons(), buttonNames({4, 2}));
    const QStringList Warnings = Capture.messages(QtWarningMsg);
    ASSERT_EQ(Warnings.size(), 4);
    EXPECT_TRUE(Warnings.front().contains(QStringLiteral("Invalid button type"))) << Warnings.front().toStdString();
}

TEST_F(OptionPagesButtonBar, ApplyNotifiesOnlyWhenAListDiffers)
{
    TClientOptions Options;
    Options.setControlButtonsOptions(TButtonBarOptions{{4, 2, 0}, {1, 5}});
    TButtonBarQMLOptionsPage Page;
    Page.loadFromClientOptions(Options);
    QSignalSpy Notified(&Options, &TClientOptions::buttonBarOptionsChanged);
    Page.applyToClientOptions(Options);
    EXPECT_EQ(Notified.count(), 0);

    Page.moveEnabledButtonDown(TButtonBarQMLOptionsPage::buttonText(2));
    Page.enableButton(TButtonBarQMLOptionsPage::buttonText(5));
    EXPECT_EQ(Notified.count(), 0) << "nothing reaches the options before apply";
    Page.applyToClientOptions(Options);
    EXPECT_EQ(Notified.count(), 1);
    EXPECT_EQ(Options.getControlButtonsOptions(), (TButtonBarOptions{{4, 0, 2, 5}, {1}}));
}

} // namespace
} // namespace norva::test::optionpages
