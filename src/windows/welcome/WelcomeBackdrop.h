#pragma once
// The welcome window's backdrop, drawn by the program itself: a kayak's side
// profile on the water under an evening sky, with the station lines of a lines
// drawing across the hull.
#include <QImage>
#include <QSize>

namespace WelcomeBackdrop {

QImage Picture(const QSize& size);

}  // namespace WelcomeBackdrop
