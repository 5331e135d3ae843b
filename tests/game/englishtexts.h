#pragma once

#include "support/buildpaths.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace norva::test
{

// The English texts built beside the program, installed while the object lives, so a test sees
// what the player reads.
class TEnglishTexts
{
public:
    TEnglishTexts()
    {
        m_Loaded = m_Translator.load(QStringLiteral(NORVA_INSTALL_BIN_DIR "/client.en"));
        if (!m_Loaded)
        {
            ADD_FAILURE() << "client.en is missing; build the client_resources target";
        }
        QCoreApplication::installTranslator(&m_Translator);
    }
    ~TEnglishTexts() { QCoreApplication::removeTranslator(&m_Translator); }
    TEnglishTexts(const TEnglishTexts&) = delete;
    TEnglishTexts& operator=(const TEnglishTexts&) = delete;
    bool isLoaded() const { return m_Loaded; }

private:
    QTranslator m_Translator;
    bool m_Loaded = false;
};

} // namespace norva::test
