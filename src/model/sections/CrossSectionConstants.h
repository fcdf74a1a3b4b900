#pragma once
// Constants of the section geometry, written as the stored designs and the
// reference values were computed with them. kRightAngle sits two units of the
// last place above the double nearest pi/2: an angle limit snapped to it must
// compare equal to the stored value, so it is used everywhere for a right angle.
namespace CrossSectionConstants {

inline constexpr double kRightAngle = 1.570796326794897;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kThreeHalfPi = 4.7123889803846915;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kDegreesToRadians = 0.017453293;
// Waterline angle of a section without underwater area: 85 degrees.
inline constexpr double kNoAreaWaterAngle = 1.48352986419518;
// Answer of an outline function where the outline has no point.
inline constexpr double kNoPoint = -99999.0;
// The one-point side evaluators answer their ends within this distance.
inline constexpr double kSideTolerance = 0.01;
// iPeak from which the arch deck's sides between the fairing arcs are straight.
inline constexpr int kStraightArchPeak = 30;

}  // namespace CrossSectionConstants
