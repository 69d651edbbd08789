// The log category of AI vision: the runtime's loading, the analyser and the worker.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVision) // "kelm.vision"
