// Precompiled for every target: the Qt headers nearly every file includes. Widget targets add
// pch_widgets.h.
#pragma once
#ifdef __cplusplus
#include <QtCore/QtCore>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#endif
