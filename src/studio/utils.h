#pragma once

// All of `Utils`, for a file that uses several kinds of it.
#include "studio/utils/bot_names.h"
#include "studio/utils/calendar.h"
#include "studio/utils/collections.h"
#include "studio/utils/flags.h"
#include "studio/utils/formats.h"
#include "studio/utils/geometry.h"
#include "studio/utils/interface.h"
#include "studio/utils/random_picks.h"
#include "studio/utils/strings.h"
#include "studio/utils/tweening.h"
