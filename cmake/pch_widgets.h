// Precompiled for the targets that draw widgets: the common headers and Qt Widgets.
#pragma once
#include "pch.h"
#ifdef __cplusplus
#include <QtWidgets/QWidget>
#endif
