// The ready-made button rows, what a button copy keeps and the rows the dialog's QML reads.
#include "contracts/dialogs/messagedialogbuttonlistmodel.h"
#include "contracts/dialogs/messagedialogbuttons.h"

#include <QMetaType>

#include <gtest/gtest.h>

namespace
{

using namespace norva::contracts;

struct TExpectedButton
{
    EMessageDialogButtonIdentifier Identifier;
    QString Label;
    QStringList Shortcuts;
};

QStringList shortcutTexts(const TMessageDialogButton& Button)
{
    QStringList Texts;
    for (const QKeySequence& Sequence : Button.getShortcuts())
    {
        Texts.append(Sequence.toString());
    }
    return Texts;
}

TEST(MessageDialogButtons, StandardListsHaveTheirIdentifiersLabelsAndKeys)
{
    const QStringList All = {"Return", "Enter", "Esc"};
    const struct
    {
        const char* Name;
        std::vector<TMessageDialogButton> Buttons;
        std::vector<TExpectedButton> Expected;
    } Cases[] = {
        {"ok", createOkButtons(), {{Ok, "ok", All}}},
        {"cancel", createCancelButtons(), {{Cancel, "cancel", All}}},
        {"ok cancel", createOkCancelButtons(), {{Ok, "ok", {"Return", "Enter"}}, {Cancel, "cancel", {"Esc"}}}},
        {"yes no", createYesNoButtons(), {{Yes, "yes", {"Return", "Enter"}}, {No, "no", {"Esc"}}}},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ASSERT_EQ(Case.Buttons.size(), Case.Expected.size());
        for (std::size_t Index = 0; Index < Case.Buttons.size(); ++Index)
        {
            EXPECT_EQ(Case.Buttons[Index].getIdentifier(), Case.Expected[Index].Identifier);
            // No translation is installed here, so the label is the text id.
            EXPECT_EQ(Case.Buttons[Index].getLabel(), Case.Expected[Index].Label);
            EXPECT_EQ(shortcutTexts(Case.Buttons[Index]), Case.Expected[Index].Shortcuts);
        }
    }
}

TEST(MessageDialogButtons, KeyFlagsOutsideTheTwoBitsAddNothing)
{
    EXPECT_TRUE(TMessageDialogButton(Custom, "x", 0).getShortcuts().isEmpty());
    EXPECT_TRUE(TMessageDialogButton(Custom, "x", 4 | 8 | 64).getShortcuts().isEmpty());
    EXPECT_EQ(shortcutTexts(TMessageDialogButton(Custom, "x", 2 | 4)), QStringList{"Esc"});
}

TEST(MessageDialogButtons, CopyKeepsIdentifierLabelAndShortcuts)
{
    TMessageDialogButton Original(No, "no", 3);
    const TMessageDialogButton Copy(Original);
    Original = TMessageDialogButton(Ok, "ok", 0);
    EXPECT_EQ(Copy.getIdentifier(), No);
    EXPECT_EQ(Copy.getLabel(), "no");
    EXPECT_EQ(shortcutTexts(Copy), (QStringList{"Return", "Enter", "Esc"}));
}

TEST(MessageDialogButtons, ConstructionRegistersTheShortMetaTypeName)
{
    const TMessageDialogButton Button(Ok, "ok", 1);
    const int TypeId = QMetaType::type("EMessageDialogButtonIdentifier");
    ASSERT_NE(TypeId, QMetaType::UnknownType);
    EXPECT_EQ(TypeId, qMetaTypeId<EMessageDialogButtonIdentifier>());
}

// The QML reads a row's label and identifier through the role names and hands the identifier
// back as a number.
TEST(MessageDialogButtons, ListModelShowsLabelAndIdentifierAsANumber)
{
    TMessageDialogButtonListModel Model;
    std::vector<TMessageDialogButton> Buttons = createYesNoButtons();
    Buttons.emplace_back(Custom, "store", 0);
    Model.setValues(Buttons);
    const QHash<int, QByteArray> Roles = Model.roleNames();
    const int Label = Roles.key("label", -1);
    const int Identifier = Roles.key("identifier", -1);
    ASSERT_NE(Label, -1);
    ASSERT_NE(Identifier, -1);
    ASSERT_EQ(Model.rowCount(), 3);
    const struct
    {
        int Row;
        QString Label;
        int Identifier;
    } Expected[] = {{0, "yes", 2}, {1, "no", 3}, {2, "store", 4}};
    for (const auto& Row : Expected)
    {
        SCOPED_TRACE(Row.Row);
        const QModelIndex Index = Model.index(Row.Row);
        EXPECT_EQ(Model.data(Index, Label).toString(), Row.Label);
        const QVariant Value = Model.data(Index, Identifier);
        EXPECT_EQ(Value.userType(), QMetaType::Int);
        EXPECT_EQ(Value.toInt(), Row.Identifier);
    }
    EXPECT_FALSE(Model.data(Model.index(3), Label).isValid());
    EXPECT_FALSE(Model.data(Model.index(0), Qt::DisplayRole).isValid());
}

} // namespace
