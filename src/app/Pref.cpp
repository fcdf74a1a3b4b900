#include "app/Pref.h"

Pref::Pref() = default;
