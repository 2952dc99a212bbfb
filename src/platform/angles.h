// Angle constants in radians for direction and polar-coordinate work. Kept as part of the
// platform's interface although the game does not use them: MathHelper keeps its own constants.
#pragma once

extern const double DEG_TO_RAD;
extern const double RAD_PLUS_90;
extern const double RAD_MINUS_90;
extern const double RAD_PLUS_180;
extern const double RAD_MINUS_180;
