#include "app/gui/AppServices.h"

#include "app/App.h"
#include "windows/yesno/WinYesNo.h"

bool AppServices::AskYesNo(const std::string& message, int32_t defaultButton, const std::string& title) {
    // The window reads the channel; a caller that came here directly has not filled it.
    App& app = App::Get();
    app.sGlobalMessage = message;
    app.iGlobalInteger = defaultButton;
    app.sGlobalWindowTitle = title;
    return WinYesNo::Ask();
}

void AppServices::Install() {
    // Lives for the rest of the run: messages may be shown while the program ends.
    static AppServices* services = new AppServices;
    platform::InstallServices(services);
}
