#pragma once
// The board's interaction rules on the state alone, gathered for the views:
// each job lives in a file of its own.

#include "ClipActivation.h"
#include "ClipClosing.h"
#include "ClipCreation.h"
#include "ClipHeaderText.h"
#include "ClipMoves.h"
#include "DialogPlacement.h"
#include "MemoRules.h"
#include "PageTurns.h"
#include "ScrollBars.h"
