/*
 * Forward declarations shared by the window headers, which can hold pointers and references to
 * these classes without pulling in their headers. Code that creates or deletes one of these
 * objects, calls a method on it or derives from its class must include that class's own header
 * first.
 */
#pragma once
// The classes a design window's header names for its controls, declared once
// for every window.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTableWidget;

class ArrowLimited;
class ArrowLimitedMod;
class ClickLabel;
class EditField_PosIntDotHalf;
class EditField_PosInteger;
class EditField_PosIntegerDot;
class EditField_PosIntegerMemory;
class Ef_NoCommaNoReturn;
class Ef_OnlyCopy;
class Ef_PosDotOneCmMm;
class Ef_PosIntCmMm;
class Ef_PosIntKgMmCubed;
class Ef_PosIntSquCmMm;
class GraphCanvas;
class IsotropicCanvas;
class Listbox;
class NoChangePopUp;
class NoChangeSlider;
class NumericField;
class squColor;
class st_Real;

class Kayak;
class cnIsotropic;
namespace platform {
class Graphics;
}
namespace platform::qt {
class Canvas;
class OneShotTimer;
}  // namespace platform::qt
