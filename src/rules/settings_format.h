// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The format of the settings file config.qdt: one value per line, each ended by CR LF. Lines 1..9
// hold the options and the four player names, lines 10..49 the deck of the last newly shuffled
// deal, line 50 its dealer, line 51 the computer's level, line 52 the language, line 53 the guide,
// line 54 the calls written on the table.
// A number is written with one space before it and one after (" 2 "); a name is written unchanged.

#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/game_state.h"

namespace tressette {

constexpr int kRigheConfigurazione = 54;
constexpr int kRigaVelocita = 1;
constexpr int kPrimaRigaNomi = 2, kUltimaRigaNomi = 5;  // the four names
constexpr int kRigaFruscio = 6;
constexpr int kRigaMusica = 7;
constexpr int kRigaChiamate = 8;
constexpr int kRigaPunteggio = 9;
constexpr int kRigaMazzo = 10;  // Mazzo(1) .. Mazzo(40) on lines 10..49
constexpr int kRigaCartaro = 50;
constexpr int kRigaLivello = 51;
constexpr int kRigaLingua = 52;  // 0 Italiano, 1 English
constexpr int kRigaGuida = 53;   // the guide for a first match: 0 No, 1 Si
// The calls written beside their cards on the table: 0 No, 1 Si.
constexpr int kRigaChiamateSulTavolo = 54;
constexpr uint8_t kMusicaSequenziale = 101;

// Defaults taken by an option whose stored value lies outside its choices.
constexpr uint8_t kVelocitaPredefinita = 2;
constexpr uint8_t kChiamatePredefinite = 1;
constexpr uint8_t kPunteggioPredefinito = 0;
constexpr uint8_t kFruscioPredefinito = 1;
constexpr uint8_t kMusicaPredefinita = 0;

// A settings file that cannot be read or written. The message names the file and, for a bad
// value, its line.
class ErroreConfigurazione : public std::runtime_error {
  public:
    ErroreConfigurazione(const std::string& messaggio, int riga = 0)
        : std::runtime_error(messaggio), riga_(riga) {}
    int riga() const { return riga_; }

  private:
    int riga_;
};

// The four names a fresh settings file gives the seats.
inline const std::array<std::string, 5> kNomiPredefiniti = {"", "Tu", "Bruno", "Carla", "Dario"};

// The suffix of a damaged settings file kept aside: config.qdt.guasto, then .guasto.2, ...
constexpr const char* kSuffissoGuasto = ".guasto";

// The options and names of a fresh settings file: speed "Media", effects on, no music, calls by
// every seat, match to 21, level Normale, no stored deck and no dealer, and the guide for a
// first match on.
void impostazioniPredefinite(Stato& s);

// The file's text for the current state.
std::string testoConfigurazione(const Stato& s);

// Reads the file's text into the state. The first nine values must be there and readable
// (numbers within a byte), else ErroreConfigurazione names the line; options outside their
// choices take their defaults. A deck, dealer or level line that is missing or unreadable
// is skipped and its field keeps what it held. Ripeti_Attivo follows the first stored card. A
// line may end with CR LF or a newline alone, the last one also with the end of the text.
void leggiTestoConfigurazione(std::string_view testo, Stato& s,
                              const std::string& nomeFile = "config.qdt");

}  // namespace tressette
