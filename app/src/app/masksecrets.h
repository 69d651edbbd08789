// The masking of secrets lives in core so that every area can use it.
#pragma once

#include "core/masksecrets.h"
