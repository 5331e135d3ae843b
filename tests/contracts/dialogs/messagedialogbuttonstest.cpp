// The ready-made button rows and what a button copy keeps.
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

TEST(MessageDialogButtons, CopyKeepsParentIdentifierLabelAndShortcuts)
{
    QObject Parent;
    TMessageDialogButton Original(No, "no", 3);
    Original.setParent(&Parent);
    const TMessageDialogButton Copy(Original);
    EXPECT_EQ(Copy.parent(), &Parent);
    EXPECT_EQ(Copy.getIdentifier(), No);
    EXPECT_EQ(Copy.getLabel(), "no");
    EXPECT_EQ(shortcutTexts(Copy), (QStringList{"Return", "Enter", "Esc"}));
    // The copy is a new object of the parent's, not a move.
    EXPECT_EQ(Parent.children().size(), 2);
}

TEST(MessageDialogButtons, ConstructionRegistersTheShortMetaTypeName)
{
    TMessageDialogButton Button(Ok, "ok", 1);
    const int TypeId = QMetaType::type("EMessageDialogButtonIdentifier");
    ASSERT_NE(TypeId, QMetaType::UnknownType);
    EXPECT_EQ(TypeId, qMetaTypeId<EMessageDialogButtonIdentifier>());
    // The QML side reads the identifier through the property and hands it back as a number.
    EXPECT_EQ(Button.property("identifier").toInt(), 0);
    EXPECT_EQ(TMessageDialogButton(Custom, "c", 0).property("identifier").toInt(), 4);
    EXPECT_EQ(Button.property("label").toString(), "ok");
}

} // namespace
