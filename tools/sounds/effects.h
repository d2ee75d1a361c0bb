// SPDX-License-Identifier: GPL-3.0-or-later
// The five game effects. Each returns exactly `length` samples at kSampleRate that start and
// end in silence, at an arbitrary level (the caller sets the final level).
#pragma once

#include "synth.h"

namespace tressette::tools {

Buffer cardOnCloth(int length);  // a card put down on the cloth: a soft thud with a light flick
Buffer cardFlight(int length);   // a card flying: a swept whoosh with a flutter
Buffer woodKnock(int length);    // a knuckle knocking once on a wooden table
Buffer cardSlide(int length);    // a card slid along the cloth: a soft sliding rustle
Buffer againChime(int length);   // a two-note chime: the draw has to be repeated

}  // namespace tressette::tools
