#pragma once

#include "engine/core/Color.h"
#include "engine/core/Mat4.h"
