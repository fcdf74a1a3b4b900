#pragma once
// The program's services: the Qt layer's, with the yes/no and OK/cancel
// questions asked in the program's own question windows (WinYesNo, winOKCancel),
// which read App's dialog channel.
#include "platform/qt/QtServices.h"

class AppServices : public platform::qt::QtServices {
public:
    bool AskYesNo(const std::string& message, int32_t defaultButton, const std::string& title) override;
    bool AskOKCancel(const std::string& message, int32_t defaultButton, const std::string& title) override;

    // Installs them for the rest of the run; after InstallQtServices.
    static void Install();
};
