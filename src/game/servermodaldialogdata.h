#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::game
{

// A modal dialog that the server asks for: its id, texts, choices and buttons in the server's
// order with the server's ids, and the buttons for the enter and escape keys.
struct TServerModalDialogData
{
    struct TLabelledId
    {
        int id = 0;
        QString label;
    };

    std::uint32_t dialogId = 0;
    QString title;
    QString text;
    std::vector<TLabelledId> choices;
    std::vector<TLabelledId> buttons;
    int defaultEnterButton = 0;
    int defaultEscapeButton = 0;
    // The dialog stays open when the session ends.
    bool keepOpen = false;
};

} // namespace norva::game

Q_DECLARE_METATYPE(norva::game::TServerModalDialogData)
