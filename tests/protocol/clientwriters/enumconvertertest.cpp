// The enumeration converters' accepted values and their errors, and the enumerations' display names.
#include "protocol/enumconverters.h"

#include "protobuf/protocol/gameclient_chat.pb.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace norva::test
{
namespace
{

using namespace norva::protocol;

template <typename TException>
std::string errorOf(const std::function<void()>& Call)
{
    try
    {
        Call();
    }
    catch (const TException& Error)
    {
        return Error.what();
    }
    catch (...)
    {
        return "another exception";
    }
    return "no exception";
}

struct TRangeCase
{
    const char* name;
    std::function<int(int)> convert;
    std::vector<int> accepted;
    std::vector<int> refused;
};

TEST(EnumConverters, UnhandledValuesOfTheRangeConverters)
{
    const TRangeCase cases[] = {
        {"inventory slot", convertInventorySlot, {1, 13}, {0, 14}},
        {"vocation", convertVocation, {0, 4}, {-1, 5}},
        {"vocation to protobuf",
         [](int V) { return convertVocationToProtobuf(static_cast<uint8_t>(V)); },
         {0, 4},
         {5, 255}},
        {"store sort order", convertStoreSortOrder, {0, 3}, {-1, 4}},
        {"store sort order to protobuf", convertStoreSortOrderToProtobuf, {0, 3}, {4}},
        {"deep-link source", convertStoreDeeplinkSource, {0, 3}, {4}},
        {"deep-link source to protobuf", convertStoreDeeplinkSourceToProtobuf, {0, 3}, {-1, 4}},
        {"friend group", convertFriendSystemGroup, {0, 3}, {4}},
        {"friend group to protobuf", convertFriendSystemGroupToProtobuf, {0, 3}, {4}},
        {"outfit availability", convertOutfitAvailability, {0, 3}, {4}},
        {"monster unlock state", convertMonsterUnlockState, {0, 4}, {5}},
        {"monster difficulty", convertMonsterDifficulty, {0, 5}, {6}},
        {"monster rarity", convertMonsterRarity, {0, 3}, {4}},
        {"combat type", convertCombatType, {0, 10}, {11}},
        {"connection type", [](int V) { return static_cast<int>(convertConnectionType(V)); }, {0, 1}, {2, -1}},
        {"vocation filter", convertVocationFilter, {-1, 4}, {-2, 5}},
        {"tournament playtime", convertTournamentPlaytimeType, {0, 2}, {3}},
        {"character info data", convertCharacterInfoDataType, {0, 11}, {12}},
    };
    for (const TRangeCase& testCase : cases)
    {
        for (int value : testCase.accepted)
        {
            EXPECT_EQ(testCase.convert(value), value) << testCase.name << " " << value;
        }
        for (int value : testCase.refused)
        {
            EXPECT_EQ(errorOf<std::runtime_error>([&] { testCase.convert(value); }), "unhandled enum value")
                << testCase.name << " " << value;
        }
    }
}

TEST(EnumConverters, NamedErrorTexts)
{
    EXPECT_EQ(convertChatMessageMode(53), 53);
    EXPECT_EQ(errorOf<std::runtime_error>([] { convertChatMessageMode(54); }),
              "EChatmessageMode 54 couldn't be converted");
    EXPECT_EQ(errorOf<std::runtime_error>([] { convertChatMessageModeToProtobuf(200); }),
              "EChatmessageMode 200 couldn't be converted");
    EXPECT_EQ(convertBuddyStatus(3), 3);
    EXPECT_EQ(errorOf<std::runtime_error>([] { convertBuddyStatus(4); }), "EBuddyStatus 4 couldn't be converted");
    EXPECT_EQ(convertObjectCategory(25), 25);
    EXPECT_EQ(convertObjectCategory(27), 27);
    EXPECT_EQ(errorOf<std::runtime_error>([] { convertObjectCategory(26); }),
              "EObjectCategory 26 couldn't be converted");
    EXPECT_EQ(errorOf<std::runtime_error>([] { convertObjectCategory(0); }), "EObjectCategory 0 couldn't be converted");
    EXPECT_EQ(convertStoreCurrency(2), 2);
    EXPECT_EQ(errorOf<std::runtime_error>([] { convertStoreCurrency(3); }),
              "Protobuf EStoreCurrency 3 couldn't be converted");

    EXPECT_EQ(convertPreyBonusType(3), 3);
    EXPECT_EQ(errorOf<std::invalid_argument>([] { convertPreyBonusType(4); }), "Invalid enum value");
    EXPECT_FALSE(convertPreyUnlockOption(0));
    EXPECT_TRUE(convertPreyUnlockOption(1));
    EXPECT_EQ(errorOf<std::invalid_argument>([] { convertPreyUnlockOption(2); }), "Invalid enum value");
    for (int bit = 1; bit <= 256; bit <<= 1)
    {
        EXPECT_EQ(convertBlessing(bit), bit);
    }
    for (int value : {0, 3, 512, -1})
    {
        EXPECT_EQ(errorOf<std::invalid_argument>([value] { convertBlessing(value); }), "Invalid enum value") << value;
    }
    EXPECT_EQ(convertWorldType(4), 4);
    EXPECT_EQ(errorOf<std::invalid_argument>([] { convertWorldType(5); }), "invalid protocol world type enum value");
}

TEST(EnumConverters, OutfitDialogModeSkipsTheClientsOwnMode)
{
    for (int value = 0; value <= 4; ++value)
    {
        EXPECT_EQ(convertOutfitDialogMode(value), value);
    }
    EXPECT_EQ(convertOutfitDialogMode(5), 6);
    EXPECT_EQ(errorOf<std::runtime_error>([] { convertOutfitDialogMode(6); }), "unhandled enum value");
}

TEST(EnumConverters, SpeechVolumeAndNewsCategories)
{
    const std::pair<int, int> volumes[] = {{1, 1}, {2, 0}, {3, 2}, {9, 4}, {36, 3}, {37, 3}, {52, 3}, {53, 3}};
    for (const auto& [mode, volume] : volumes)
    {
        EXPECT_EQ(convertChatMessageModeToSpeechVolume(mode), volume) << mode;
    }
    EXPECT_EQ(errorOf<std::runtime_error>([] { convertChatMessageModeToSpeechVolume(7); }),
              "EChatmessageMode 7 has no speech volume!");

    const char* const texts[] = {"CLIENT FEATURES", "USEFUL INFO", "GAME CONTENTS", "MAJOR UPDATES", "SUPPORT"};
    for (int category = 0; category < 5; ++category)
    {
        EXPECT_EQ(newsCategoryText(category), QString(texts[category]));
    }
    EXPECT_EQ(errorOf<std::invalid_argument>([] { newsCategoryText(5); }), "Implement me: missing case statement!");
}

// Translates every id into the id in angle brackets, so a test sees which texts went through the
// translation and with which id.
class TBracketingTranslator : public QTranslator
{
public:
    TBracketingTranslator() { QCoreApplication::installTranslator(this); }
    ~TBracketingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        return QStringLiteral("<%1>").arg(QString::fromUtf8(SourceText));
    }
};

TEST(EnumConverters, VocationSpellGroupAndWorldPvpNamesAreTranslatedIds)
{
    const TBracketingTranslator translator;

    const std::tuple<bool, int, const char*> vocations[] = {
        {false, 0, "<none>"},
        {true, 0, "<none>"},
        {false, 5, "<none>"},
        {true, -1, "<none>"},
        {false, 1, "<knight>"},
        {false, 2, "<paladin>"},
        {false, 3, "<sorcerer>"},
        {false, 4, "<druid>"},
        {true, 1, "<knight_promoted>"},
        {true, 2, "<paladin_promoted>"},
        {true, 3, "<sorcerer_promoted>"},
        {true, 4, "<druid_promoted>"},
    };
    for (const auto& [promoted, vocation, expected] : vocations)
    {
        EXPECT_EQ(getVocationName(promoted, vocation), QString(expected)) << promoted << " " << vocation;
    }

    const char* const spellGroups[] = {"<spellcooldown_spell_attack>",  "<spellcooldown_spell_healing>",
                                       "<spellcooldown_spell_support>", "<spellcooldown_spell_special>",
                                       "<spellcooldown_spell_conjure>", "<spellcooldown_spell_crippling>",
                                       "<spellcooldown_spell_focus>",   "<spellcooldown_spell_ultimate_strikes>"};
    for (int group = 1; group <= 8; ++group)
    {
        EXPECT_EQ(getSpellGroupName(group), QString(spellGroups[group - 1])) << group;
    }
    for (int group : {0, 9, -1})
    {
        // The empty text itself, not a translation.
        EXPECT_EQ(getSpellGroupName(group), QString()) << group;
    }

    const char* const pvpTypes[] = {"<world_pvp_open>", "<world_pvp_optional>", "<world_pvp_hardcore>",
                                    "<world_pvp_retro_open>", "<world_pvp_retro_hardcore>"};
    for (int type = 0; type <= 4; ++type)
    {
        EXPECT_EQ(getWorldPvpTypeName(type), QString(pvpTypes[type])) << type;
    }
    EXPECT_EQ(getWorldPvpTypeName(5), "<dummy_unknown>");
    EXPECT_EQ(getWorldPvpTypeName(-1), "<dummy_unknown>");

    // The news categories are the server's own headings and stay untranslated.
    EXPECT_EQ(newsCategoryText(0), "CLIENT FEATURES");
}

TEST(EnumConverters, StringListsAndMessageEquality)
{
    norva::protobuf::protocol::GameclientMessageTalk first;
    first.set_text("a");
    norva::protobuf::protocol::GameclientMessageTalk second = first;
    EXPECT_TRUE(areMessagesEqual(first, second));
    second.set_channel_id(0); // present with its default value: a different serialized form
    EXPECT_FALSE(areMessagesEqual(first, second));

    google::protobuf::RepeatedPtrField<std::string> texts;
    texts.Add()->assign("\xC3\xA9t\xC3\xA9");
    texts.Add()->assign("b");
    EXPECT_EQ(convertStringList(texts), (std::vector<QString>{QString::fromUtf8("\xC3\xA9t\xC3\xA9"), "b"}));
}

} // namespace
} // namespace norva::test
