#pragma once
// The configuration model: the image, its table operations, radio codes and the program settings.
#include "model/IOBuffer.h"
#include "model/DayTime.h"
#include "model/Configuration.h"
