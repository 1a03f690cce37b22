#pragma once

// Everything the window and the tests use of the measurement engine.
#include "box.h"
#include "checked_math.h"
#include "converter.h"
#include "errors.h"
#include "exact_text.h"
#include "extended.h"
#include "length_reading.h"
#include "rounded_texts.h"
#include "unit_conversion.h"
