#include "config/buttonbaroptions.h"

#include <QString>

#include <algorithm>

namespace norva::config
{
namespace
{

// The names of the button ids 0 to 20 in "controlButtonsOptions" ("unjustifiedPoinsWidget" is
// spelt as the file format has it).
const char* const ControlButtonNames[ControlButtonCount] = {
    "skillsWidget",
    "battleListWidget",
    "partyWidget",
    "vipWidget",
    "spellListWidget",
    "questDialog",
    "questTrackerWidget",
    "unjustifiedPoinsWidget",
    "preyDialog",
    "preyWidget",
    "rewardWallDialog",
    "analyticsSelectorWidget",
    "compendiumDialog",
    "cyclopediaDialog",
    "bestiaryTrackerWidget",
    "exaltationForgeDialog",
    "friendsDialog",
    "tournamentLeaderboardWidget",
    "tournamentDialog",
    "lenshelpFunction",
    "highscoresDialog",
};

bool contains(const std::vector<int>& List, int Value)
{
    return std::find(List.begin(), List.end(), Value) != List.end();
}

} // namespace

void completeControlButtonLists(TButtonBarOptions& Options)
{
    for (int Button = 0; Button < ControlButtonCount; ++Button)
    {
        if (!contains(Options.enabledButtons, Button) && !contains(Options.disabledButtons, Button))
        {
            Options.enabledButtons.push_back(Button);
        }
    }
}

QJsonArray controlButtonNamesToJson(const std::vector<int>& Buttons)
{
    QJsonArray Names;
    for (const int Button : Buttons)
    {
        if (Button >= 0 && Button < ControlButtonCount)
        {
            Names.append(QString::fromLatin1(ControlButtonNames[Button]));
        }
    }
    return Names;
}

std::vector<int> controlButtonNamesFromJson(const QJsonArray& Names)
{
    std::vector<int> Buttons;
    for (const QJsonValue& Name : Names)
    {
        const QString Text = Name.toString();
        for (int Button = 0; Button < ControlButtonCount; ++Button)
        {
            if (Text == QLatin1String(ControlButtonNames[Button]))
            {
                Buttons.push_back(Button);
                break;
            }
        }
    }
    return Buttons;
}

QJsonObject buttonBarOptionsToJson(const TButtonBarOptions& Options)
{
    QJsonObject Object;
    Object.insert(QStringLiteral("enabledButtons"), controlButtonNamesToJson(Options.enabledButtons));
    Object.insert(QStringLiteral("disabledButtons"), controlButtonNamesToJson(Options.disabledButtons));
    return Object;
}

TButtonBarOptions buttonBarOptionsFromJson(const QJsonObject& Object)
{
    TButtonBarOptions Options;
    const QJsonValue Enabled = Object.value(QStringLiteral("enabledButtons"));
    if (Enabled.isArray())
    {
        Options.enabledButtons = controlButtonNamesFromJson(Enabled.toArray());
    }
    const QJsonValue Disabled = Object.value(QStringLiteral("disabledButtons"));
    if (Disabled.isArray())
    {
        Options.disabledButtons = controlButtonNamesFromJson(Disabled.toArray());
    }
    completeControlButtonLists(Options);
    return Options;
}

} // namespace norva::config
