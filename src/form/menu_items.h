// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// This game's menu items, listed once in the order of the menu bar: each item with its name,
// the menu it belongs to and its caption. The window builds its menus from this table and gives
// them their captions in the language chosen from it too.

#include <cstdint>
#include <optional>
#include <span>

#include "form/texts.h"

namespace tressette {

// Menu items by the game's names for them; arrays keep the game's indexes.
enum class Voce : uint8_t {
    menu_game,
    menu_replay,
    menu_NewGame,
    continue_,  // "Continua"
    menu_rules,
    menu_opzioni,
    game_rate,
    velocita_gioco,  // velocita_gioco, 1..3
    personalize_players,
    menu_call,
    menu_call_yes,  // 1..2
    menu_score,
    menu_punti,  // 0..1
    menu_livello,
    livello,  // 0..2
    menu_lingua,
    lingua,  // 0 Italiano, 1 English
    menu_sounds,
    fruscio,
    menu_card_rustle,  // 0..1
    menu_music,
    nomusic,  // 0
    all,      // 0
    canzoni,  // 1..n
    menu_about,
    Help,
    menu_aiuti,
    ultima_presa,
    suggerimento,
    rivedi,
    menu_guida,
    guida,  // 0 No, 1 Si
    menu_quit,
    menu_statistiche,  // "Statistiche"
    menu_chiamate_tavolo,
    chiamate_tavolo,  // 0 No, 1 Si
};
constexpr int kTipiDiVoce = static_cast<int>(Voce::chiamate_tavolo) + 1;

// One item of the menus as the window starts: a menu of the bar, or an item under the item
// index 0 of its parent. An item without a caption of its own (the first piece of music) is
// given one at run time.
struct VoceIniziale {
    Voce voce;
    int indice;
    std::optional<Voce> genitore = std::nullopt;  // none: on the menu bar
    std::optional<Testo> testo = std::nullopt;
};

// Every item the window starts with, in the order of the menus.
std::span<const VoceIniziale> vociIniziali();

// The name readers of the model know an item by.
const char* nomeVoce(Voce voce);

}  // namespace tressette
