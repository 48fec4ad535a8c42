#pragma once
// The configuration model: the image and its snapshot, its table operations, radio codes, dates and
// the program settings.
#include "model/Configuration.h"
#include "model/DayTime.h"
#include "model/IOBuffer.h"
#include "model/RadioCode.h"
#include "model/Settings.h"
#include "model/TableOps.h"
