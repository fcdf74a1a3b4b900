#pragma once
// Which derived results of the design are current. Edits report the name of the
// changed value; results are recomputed only when asked for.
#include <string>

class UpToDateManager {
public:
    bool allXS_Up2D = false;
    bool CB_Up2D = false;
    bool CF_Up2D = false;
    bool halfAngEntryUp2D = false;
    bool halfAngExitUp2D = false;
    bool CLA_Up2D = false;
    bool seamWaterOverlapUp2D = true;
    bool highestDeckUp2D = false;
    bool dimXG_Up2D = false;
};
