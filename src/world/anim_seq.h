// The world's name for the renderer's animation sequence record.
#pragma once
#include "render/anim_seq.h"
