#include "tests/sonitra/sonitrahost.h"
