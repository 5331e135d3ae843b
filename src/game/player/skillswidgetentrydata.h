#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace norva::game
{

// The translated caption of a skills widget entry kind; "dummy_unknown" outside 1 to 40.
QString getSkillsWidgetEntryCaption(int EntryKind);

// One line of the skills widget and of the status bar's skill list: caption, value text and its
// colour, tooltip, optional progress bar, icon and button, and the separator above it. The
// controllers that show the lines make one per line, fill it from the player data and hand it to
// QML. The entry kinds 1 to 40 share their numbers with the player data's skills.
class TSkillsWidgetEntryData : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString caption READ getCaption NOTIFY changed)
    Q_PROPERTY(QString valueString READ getValueString NOTIFY changed)
    Q_PROPERTY(EValueColorType valueStringColor READ getValueStringColor NOTIFY changed)
    Q_PROPERTY(QString tooltip READ getTooltip NOTIFY changed)
    Q_PROPERTY(bool progressBarVisible READ isProgressBarVisible NOTIFY changed)
    Q_PROPERTY(QColor progressBarColor READ getProgressBarColor NOTIFY changed)
    Q_PROPERTY(double progressBarValue READ getProgressBarValue NOTIFY changed)
    Q_PROPERTY(ESeparatorType separatorType READ getSeparatorType NOTIFY changed)
    Q_PROPERTY(bool changeHighlight READ getChangeHighlight NOTIFY changed)
    Q_PROPERTY(bool showButton READ getShowButton NOTIFY changed)
    Q_PROPERTY(QString iconSource READ getIconSource NOTIFY changed)
    Q_PROPERTY(QString iconTooltip READ getIconTooltip NOTIFY changed)
    Q_PROPERTY(QString additionalValueString READ getAdditionalValueString NOTIFY changed)
    Q_PROPERTY(bool entryVisible READ isEntryVisible NOTIFY changed)

public:
    enum ESeparatorType
    {
        NONE = 0,
        BIGGER_SPACE = 1,
        SEPARATOR = 2,
        CAPTION = 3,
        XP_BOOST_BUTTON = 4,
    };
    Q_ENUM(ESeparatorType)

    enum EValueColorType
    {
        DEFAULT = 0,
        MODIFIER_POSITIVE = 1,
        MODIFIER_NEGATIVE = 2,
        MODIFIER_ZERO = 3,
    };
    Q_ENUM(EValueColorType)

    // Kind 1 without caption, the form QML creates.
    TSkillsWidgetEntryData();
    // With the kind's caption, or the caption of its section when a separator leads the line.
    TSkillsWidgetEntryData(int EntryKind, ESeparatorType SeparatorType);
    ~TSkillsWidgetEntryData() override;

    // Whether lines of the kind can show a progress bar.
    static bool kindHasProgressBar(int EntryKind);

    int getEntryKind() const { return m_EntryKind; }
    QString getCaption() const { return m_Caption; }
    QString getValueString() const { return m_ValueString; }
    QString getAdditionalValueString() const { return m_AdditionalValueString; }
    EValueColorType getValueStringColor() const { return m_ValueStringColor; }
    QColor getProgressBarColor() const { return m_ProgressBarColor; }
    double getProgressBarValue() const { return m_ProgressBarValue; }
    bool isProgressBarEnabled() const { return m_ProgressBarEnabled; }
    // Only for a kind with a progress bar, and only while it is enabled.
    bool isProgressBarVisible() const { return m_HasProgressBar && m_ProgressBarEnabled; }
    ESeparatorType getSeparatorType() const { return m_SeparatorType; }
    QString getTooltip() const { return m_Tooltip; }
    QString getIconSource() const { return m_IconSource; }
    QString getIconTooltip() const { return m_IconTooltip; }
    bool getChangeHighlight() const { return m_ChangeHighlight; }
    bool getShowButton() const { return m_ShowButton; }
    bool isEntryVisible() const { return m_EntryVisible; }

    // Each stores a differing value and emits changed once; an equal value changes nothing.
    void setCaption(const QString& Caption);
    void setValueString(const QString& ValueString);
    void setAdditionalValueString(const QString& AdditionalValueString);
    void setValueStringColor(EValueColorType ValueStringColor);
    void setProgressBarColor(const QColor& ProgressBarColor);
    void setProgressBarValue(double ProgressBarValue);
    void setProgressBarEnabled(bool Enabled);
    void setSeparatorType(ESeparatorType SeparatorType);
    void setTooltip(const QString& Tooltip);
    void setIconSource(const QString& IconSource);
    void setIconTooltip(const QString& IconTooltip);
    void setChangeHighlight(bool ChangeHighlight);
    void setShowButton(bool ShowButton);
    void setEntryVisible(bool EntryVisible);

signals:
    void changed();

private:
    template <typename T>
    void store(T& Member, const T& Value);

    int m_EntryKind = 1;
    QString m_Caption;
    QString m_ValueString;
    QString m_AdditionalValueString;
    EValueColorType m_ValueStringColor = DEFAULT;
    QColor m_ProgressBarColor;
    double m_ProgressBarValue = 0.0;
    bool m_HasProgressBar = false;
    bool m_ProgressBarEnabled = false;
    ESeparatorType m_SeparatorType = NONE;
    QString m_Tooltip;
    QString m_IconSource;
    QString m_IconTooltip;
    bool m_ChangeHighlight = false;
    bool m_ShowButton = false;
    bool m_EntryVisible = true;
};

} // namespace norva::game
