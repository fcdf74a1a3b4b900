#pragma once
// The manager belongs to the design; this name stays for code that includes it here.
#include "model/design/UpToDateManager.h"
