#include "config/optionpages/buttonbarqmloptionspage.h"

#include "config/buttonbaroptions.h"
#include "config/clientoptions.h"

#include <QDebug>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace norva::config
{
namespace
{

constexpr const char* ButtonTextIds[] = {
    QT_TRID_NOOP("optionsmenu_buttonbar_button_skills"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_battle"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_party"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_vip"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_spells"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_quests"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_questtracker"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_unjustified"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_prey"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_preywidget"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_dailyreward"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_analytics"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_compendium"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_cyclopedia"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_bestiarytracker"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_exaltation_forge_dialog"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_social"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_tournament_leaderboard"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_tournament"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_lenshelp"),
    QT_TRID_NOOP("optionsmenu_buttonbar_button_highscores"),
};
static_assert(std::size(ButtonTextIds) == std::size_t(ControlButtonCount));

bool isButtonType(int ButtonType)
{
    return ButtonType >= 0 && ButtonType < ControlButtonCount;
}

QStringList buttonTexts(const std::vector<int>& Buttons)
{
    QStringList Texts;
    for (const int ButtonType : Buttons)
    {
        Texts.append(TButtonBarQMLOptionsPage::buttonText(ButtonType));
    }
    return Texts;
}

void removeAll(std::vector<int>& Buttons, int ButtonType)
{
    Buttons.erase(std::remove(Buttons.begin(), Buttons.end(), ButtonType), Buttons.end());
}

// A type outside the table cannot come from the options file, whose reader knows the names only;
// a record set otherwise is cleaned here rather than fail every read of the lists.
void dropUnknownTypes(std::vector<int>& Buttons)
{
    const auto Unknown = std::remove_if(Buttons.begin(), Buttons.end(), [](int Type) { return !isButtonType(Type); });
    for (auto Dropped = Unknown; Dropped != Buttons.end(); ++Dropped)
    {
        qWarning().noquote() << "Button bar options: unknown button type" << *Dropped << "left out";
    }
    Buttons.erase(Unknown, Buttons.end());
}

} // namespace

QString TButtonBarQMLOptionsPage::buttonText(int ButtonType)
{
    if (!isButtonType(ButtonType))
    {
        throw std::invalid_argument("Invalid button type");
    }
    return qtTrId(ButtonTextIds[ButtonType]);
}

int TButtonBarQMLOptionsPage::buttonType(const QString& ButtonName)
{
    for (int ButtonType = 0; ButtonType < ControlButtonCount; ++ButtonType)
    {
        if (buttonText(ButtonType) == ButtonName)
        {
            return ButtonType;
        }
    }
    throw std::invalid_argument("Invalid button type");
}

void TButtonBarQMLOptionsPage::loadFromClientOptions(const TClientOptions& ClientOptions)
{
    const TButtonBarOptions& Options = ClientOptions.getControlButtonsOptions();
    m_EnabledButtons = Options.enabledButtons;
    m_DisabledButtons = Options.disabledButtons;
    dropUnknownTypes(m_EnabledButtons);
    dropUnknownTypes(m_DisabledButtons);
    normalise();
    emit changed();
}

void TButtonBarQMLOptionsPage::applyToClientOptions(TClientOptions& ClientOptions)
{
    TButtonBarOptions Options;
    Options.enabledButtons = m_EnabledButtons;
    Options.disabledButtons = m_DisabledButtons;
    ClientOptions.setControlButtonsOptions(Options);
}

QStringList TButtonBarQMLOptionsPage::enabledButtons() const
{
    return buttonTexts(m_EnabledButtons);
}

QStringList TButtonBarQMLOptionsPage::disabledButtons() const
{
    return buttonTexts(m_DisabledButtons);
}

template <typename TChange>
void TButtonBarQMLOptionsPage::changeButton(const QString& ButtonName, TChange Change)
{
    if (ButtonName.isEmpty())
    {
        return;
    }
    int ButtonType = 0;
    try
    {
        ButtonType = buttonType(ButtonName);
    }
    catch (const std::invalid_argument& Error)
    {
        qWarning().noquote() << "Button bar options:" << Error.what() << ButtonName;
        return;
    }
    if (Change(ButtonType))
    {
        emit changed();
    }
}

void TButtonBarQMLOptionsPage::enableButton(const QString& ButtonName)
{
    changeButton(ButtonName,
                 [this](int ButtonType)
                 {
                     removeAll(m_DisabledButtons, ButtonType);
                     m_EnabledButtons.push_back(ButtonType);
                     return true;
                 });
}

void TButtonBarQMLOptionsPage::disableButton(const QString& ButtonName)
{
    changeButton(ButtonName,
                 [this](int ButtonType)
                 {
                     removeAll(m_EnabledButtons, ButtonType);
                     m_DisabledButtons.push_back(ButtonType);
                     normalise();
                     return true;
                 });
}

void TButtonBarQMLOptionsPage::moveEnabledButtonUp(const QString& ButtonName)
{
    changeButton(ButtonName,
                 [this](int ButtonType)
                 {
                     const auto Found = std::find(m_EnabledButtons.begin(), m_EnabledButtons.end(), ButtonType);
                     if (Found == m_EnabledButtons.end() || Found == m_EnabledButtons.begin())
                     {
                         return false;
                     }
                     std::iter_swap(Found, std::prev(Found));
                     return true;
                 });
}

void TButtonBarQMLOptionsPage::moveEnabledButtonDown(const QString& ButtonName)
{
    changeButton(ButtonName,
                 [this](int ButtonType)
                 {
                     const auto Found = std::find(m_EnabledButtons.begin(), m_EnabledButtons.end(), ButtonType);
                     if (Found == m_EnabledButtons.end() || std::next(Found) == m_EnabledButtons.end())
                     {
                         return false;
                     }
                     std::iter_swap(Found, std::next(Found));
                     return true;
                 });
}

void TButtonBarQMLOptionsPage::normalise()
{
    std::sort(m_DisabledButtons.begin(), m_DisabledButtons.end());
    m_DisabledButtons.erase(std::unique(m_DisabledButtons.begin(), m_DisabledButtons.end()), m_DisabledButtons.end());
    m_EnabledButtons.erase(
        std::remove_if(m_EnabledButtons.begin(), m_EnabledButtons.end(),
                       [this](int ButtonType)
                       { return std::binary_search(m_DisabledButtons.begin(), m_DisabledButtons.end(), ButtonType); }),
        m_EnabledButtons.end());
}

} // namespace norva::config

#include "moc_buttonbarqmloptionspage.cpp"
