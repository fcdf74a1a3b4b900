#pragma once
// The particulars window: every particular of the design in metric with an
// imperial echo and a definition on each, the design's note, and "Save To File",
// which writes the particulars file from the texts shown. The texts are the
// core's (analysis/ParticularsTexts); the total volume, which is slow, follows
// from a one-shot timer once the window shows.
//
// Fixed at 1020 x 722 at left 1, top 44, no close box. The static texts are
// found by their layout names (Text, SetText).
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>

#include "app/gui/DesignWindow.h"

class winParticular : public DesignWindow {
    Q_OBJECT

public:
    explicit winParticular(const DesignInputs& given);
    ~winParticular() override;

    static constexpr int32_t kWindowCode = 12;

    std::string LastDateTimeStamp;

    QFrame* seMenu = nullptr;
    QLabel* stNote = nullptr;
    Ef_NoCommaNoReturn* efNote = nullptr;
    QPushButton* pbSaveToFile = nullptr;
    platform::qt::OneShotTimer* tiVolume = nullptr;

    // The static text of that layout name; null when there is none.
    QLabel* Label(const std::string& name) const;
    std::string Text(const std::string& name) const;

    void Open();
    void SupplyDisplacementText();
    void seMenu_Open();
    void efNote_Open();
    void tiVolume_Action();
    void pbSaveToFile_Action();

private:
    void BuildControls();
    void setTexts(const std::map<std::string, std::string>& texts);
    void setVolumeShown(bool shown);
    void setTitle(const char* ending);

    std::map<std::string, QLabel*> labels_;
};
