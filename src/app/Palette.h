#pragma once
// The colours of the drawings.
#include "platform/Color.h"

class Palette {
public:
    Palette();
};
