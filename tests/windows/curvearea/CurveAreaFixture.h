#pragma once
// The curve-of-areas window on a fresh generic design: recording services (no
// dialog can block), a private application folder, every section computed as
// the welcome window leaves them, and the window shown offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/App.h"
#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/Ef_PosIntKgMmCubed.h"
#include "controls/Ef_PosIntSquCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "platform/qt/Canvas.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "support/TestFolders.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/WindowFixture.h"

class CurveAreaFixture : public WindowFixture<winCurveArea> {};
