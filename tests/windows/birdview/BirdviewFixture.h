#pragma once
// The plan-view window on a fresh generic design: recording services (no dialog
// can block), a private application folder, every section computed, and the
// window shown offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/App.h"
#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntDotHalf.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "windows/birdview/winBirdview.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/WindowFixture.h"

class BirdviewFixture : public WindowFixture<winBirdview> {};
