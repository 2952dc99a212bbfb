#include "platform/angles.h"

// A degree from the literal 3.14159265358979 rather than full-precision pi.
const double DEG_TO_RAD = 3.14159265358979 * (1.0 / 180.0);
const double RAD_PLUS_90 = DEG_TO_RAD * 90;
const double RAD_MINUS_90 = DEG_TO_RAD * -90;
const double RAD_PLUS_180 = DEG_TO_RAD * 180;
const double RAD_MINUS_180 = DEG_TO_RAD * -180;
