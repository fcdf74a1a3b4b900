#include "app/gui/AppServices.h"

#include "app/App.h"
#include "windows/okcancel/winOKCancel.h"
#include "windows/yesno/WinYesNo.h"

namespace {

// The windows read the channel; a caller that came here directly has not filled it.
void fillChannel(const std::string& message, int32_t defaultButton, const std::string& title) {
    App& app = App::Get();
    app.sGlobalMessage = message;
    app.iGlobalInteger = defaultButton;
    app.sGlobalWindowTitle = title;
}

}  // namespace

bool AppServices::AskYesNo(const std::string& message, int32_t defaultButton, const std::string& title) {
    fillChannel(message, defaultButton, title);
    return WinYesNo::Ask();
}

bool AppServices::AskOKCancel(const std::string& message, int32_t defaultButton, const std::string& title) {
    fillChannel(message, defaultButton, title);
    return winOKCancel::Ask();
}

void AppServices::Install() {
    // Lives for the rest of the run: messages may be shown while the program ends.
    static AppServices* services = new AppServices;
    platform::InstallServices(services);
}
