// Angle constants in radians used by the direction and polar-coordinate functions.
#pragma once

extern const double DEG_TO_RAD;
extern const double RAD_PLUS_90;
extern const double RAD_MINUS_90;
extern const double RAD_PLUS_180;
extern const double RAD_MINUS_180;
