// Precompiled header of every test: the components' precompiled header, GoogleTest and the Qt test
// helpers that most tests include.
#pragma once

#include "../../src/pch/norva_pch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
