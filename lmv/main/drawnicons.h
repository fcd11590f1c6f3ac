#pragma once
// The drawn pictures moved to the widgets; this header keeps the main window's parts that
// still name the old place building until their includes are changed.

#include "lmv/widgets/drawnicons.h"
