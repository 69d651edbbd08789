// Precompiled for the test programs: the widget headers and QtTest.
#pragma once
#include "pch_widgets.h"
#ifdef __cplusplus
#include <QtTest/QTest>
#include <QtTest/QSignalSpy>
#endif
