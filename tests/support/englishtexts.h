#pragma once

#include <QTranslator>

namespace norva::test
{

// The program's English texts ("client.en" of the build), installed while this exists, for tests
// that compare what the player reads rather than text ids. The test program's target must depend
// on client_resources, which compiles the texts.
class TEnglishTexts
{
public:
    TEnglishTexts();
    ~TEnglishTexts();
    TEnglishTexts(const TEnglishTexts&) = delete;
    TEnglishTexts& operator=(const TEnglishTexts&) = delete;

    // Whether the texts were loaded and installed.
    bool isInstalled() const { return m_Installed; }

private:
    QTranslator m_Translator;
    bool m_Installed = false;
};

} // namespace norva::test
