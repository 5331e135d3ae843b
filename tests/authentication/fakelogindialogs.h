#pragma once

#include "authentication/logindialogs.h"

#include <QStringList>

#include <vector>

namespace norva::test
{

// Dialog views that record what the login state machine asks of them; the test plays the player
// by emitting their signals.
class TRecordingTextEntryDialog : public authentication::ILoginTextEntryDialog
{
public:
    void showWithText(const QString& Text) override
    {
        ++shown;
        open = true;
        enteredText = Text;
    }
    void close() override { open = false; }
    QString getEnteredText() const override { return enteredText; }
    void setAdditionalInfo(const QString& Text, bool Visible) override
    {
        additionalInfo = Text;
        additionalInfoVisible = Visible;
    }
    void setButtonVisible(bool Visible) override { buttonVisible = Visible; }

    // The player types Text and confirms.
    void enter(const QString& Text)
    {
        enteredText = Text;
        emit textEntered(Text);
    }

    int shown = 0;
    bool open = false;
    QString enteredText;
    QString additionalInfo;
    bool additionalInfoVisible = false;
    bool buttonVisible = false;
};

class TRecordingNoticeDialog : public authentication::ILoginNoticeDialog
{
public:
    void createAndShow() override { ++shown; }
    int shown = 0;
};

class TRecordingSurveyDialog : public authentication::ILoginSurveyDialog
{
public:
    void createAndShow() override { ++shown; }
    void setSurvey(const authentication::TSurveyData& Data) override { survey = Data; }
    void setShowAskLater(bool Show) override { showAskLater = Show; }
    int shown = 0;
    authentication::TSurveyData survey;
    bool showAskLater = false;
};

class TRecordingDuePaymentDialog : public authentication::ILoginDuePaymentDialog
{
public:
    void createAndShow() override { ++shown; }
    void setPayments(const std::vector<trade::TDuePaymentInformation>& List) override { payments = List; }
    int shown = 0;
    std::vector<trade::TDuePaymentInformation> payments;
};

// The character list: remembers what it was given and confirms characters like the real list,
// from the characters and worlds it holds.
class TRecordingCharacterSelection : public authentication::ICharacterSelection
{
public:
    void setLoginData(const authentication::TCharacterList& List, const authentication::TWorldList& WorldList,
                      const authentication::TPlaySessionData& Session) override
    {
        characters = List;
        worlds = WorldList;
        playSession = Session;
        ++loginDataSet;
    }
    void setLastSelectedCharacterName(const QString& Name) override { lastSelected = Name; }
    void setAccountPremiumStatus(int Status, uint16_t Days) override
    {
        premiumStatus = Status;
        premiumDays = Days;
    }
    void setAccountStatus(int Status) override { accountStatus = Status; }
    void selectCharacterDirectly(const authentication::TCharacterData& Character) override
    {
        ++selectedDirectly;
        confirm(Character.name);
    }
    void showCharacterList() override
    {
        ++shown;
        visible = true;
    }
    void hideCharacterList() override { visible = false; }
    void clearTutorialFlag(const QString& Name) override
    {
        for (auto& Character : characters)
            if (Character.name == Name)
                Character.tutorial = false;
        for (auto& Confirmed : confirmed)
            if (Confirmed.characterName == Name)
                Confirmed.tutorial = false;
    }
    std::vector<authentication::TCharacterLoginData> getConfirmedCharacters() const override { return confirmed; }

    // The player confirms the character of that name.
    void confirm(const QString& Name)
    {
        confirmed.clear();
        for (const auto& Character : characters)
        {
            if (Character.name != Name)
                continue;
            const auto World =
                worlds.count(Character.worldId) ? worlds.at(Character.worldId) : authentication::TWorldData();
            confirmed.push_back({Character.name, World.unprotectedAddress, World.protectedAddress,
                                 World.unprotectedPort, World.protectedPort, World.name, Character.tutorial,
                                 Character.isMale});
            emit requestCharacterLogin(confirmed.back());
            return;
        }
    }

    authentication::TCharacterList characters;
    authentication::TWorldList worlds;
    authentication::TPlaySessionData playSession;
    std::vector<authentication::TCharacterLoginData> confirmed;
    QString lastSelected = "unset";
    int premiumStatus = -1;
    int premiumDays = -1;
    int accountStatus = -1;
    int shown = 0;
    int selectedDirectly = 0;
    int loginDataSet = 0;
    bool visible = false;
};

} // namespace norva::test
