// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer player: hand queries, card pickers, leading, following and the card choice.

#include "ai/card_choice.h"
#include "ai/card_pickers.h"
#include "ai/following.h"
#include "ai/hand_queries.h"
#include "ai/leading.h"
