// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every pause and animation timing of the game, in one place.
//
// A pause of the game is ritardo(tempo): tempo is in speed-scaled units, one unit lasting
// 30500 / (speed x 10) ms: 3050 ms at "Bassa", 1525 ms at "Media", 1016 ms at "Alta".

namespace tressette::tempi {

constexpr double kMsPerUnita = 30500;       // ritardo: ms = tempo x 30500 / Ritardo_Base
constexpr double kRitardoPerVelocita = 10;  // Ritardo_Base = speed x 10

// Pauses, in ritardo units.
constexpr double kInizioPartita = 2;       // the title stays before the first match
constexpr double kCartaDistribuita = 0.2;  // after each card dealt
constexpr double kPrimaDelMazzetto = 1;    // before a batch of ten cards
constexpr double kFineDistribuzione = 2;   // after the deal
constexpr double kManoRiordinata = 1;      // after the person's fan is laid out
constexpr double kCartaCartaro = 1;        // the drawn cards stay in view
constexpr double kTraGiocate = 1;          // between two plays
constexpr double kDopoChiamata = 0.5;      // after a called card reaches the table
constexpr double kFineChiamata = 1;        // after a call's animation
constexpr double kBussoPausa = 0.25;       // between the two knocks of a busso
constexpr double kPresaSulTavolo = 1;      // the four cards rest before being gathered
constexpr double kPresaRaccolta = 1;       // the gathered trick rests before leaving

// A card in motion is put once a display frame where the time elapsed says.
constexpr double kFotogrammaMs = 16;

// The calls' animations last the same at every speed, so that each call can be seen: the volo
// darts up or down, or sideways (a shorter way), the striscio slides for about half a second.
// The busso's first knock takes kBussoColpoMs; the card drifts on at the knock's pace through
// the pause kBussoPausa until the second knock, then comes back as it went.
constexpr double kVoloVerticaleMs = 224;
constexpr double kVoloLateraleMs = 128;
constexpr double kStriscioMs = 544;
constexpr double kBussoColpoMs = 16;

// Gathering a trick: every slide lasts the same time on any machine, about a quarter of a second
// at "Media". The winning card shrinks on its last stretch, losing a slice of what is left every
// 1/600 of it.
constexpr double kScivolataUnita = 0.164;  // in ritardo units: 250 ms at "Media"
constexpr int kPassiRestringimento = 600;

// The clock's tick.
constexpr double kOrologioMs = 1000;

}  // namespace tressette::tempi
