#pragma once
// The program's services: the Qt layer's, with the yes/no questions asked in the
// program's own question window (WinYesNo), which reads App's dialog channel.
#include "platform/qt/QtServices.h"

class AppServices : public platform::qt::QtServices {
public:
    bool AskYesNo(const std::string& message, int32_t defaultButton, const std::string& title) override;

    // Installs them for the rest of the run; after InstallQtServices.
    static void Install();
};
