#pragma once
// The palette belongs to the design; this name stays for code that includes it here.
#include "model/design/Palette.h"
