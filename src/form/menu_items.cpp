// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/menu_items.h"

#include <iterator>

namespace tressette {

namespace {

// Several captions end in spaces that widen the menu bar.
constexpr VoceIniziale kVoci[] = {
    {Voce::menu_game, 0, std::nullopt, Testo::MenuPartita},
    {Voce::menu_replay, 0, Voce::menu_game, Testo::RipetiUltimaMano},
    {Voce::menu_NewGame, 0, Voce::menu_game, Testo::NuovaPartita},
    {Voce::continue_, 0, Voce::menu_game, Testo::Continua},
    {Voce::menu_rules, 0, std::nullopt, Testo::MenuRegole},
    {Voce::menu_statistiche, 0, std::nullopt, Testo::MenuStatistiche},
    {Voce::menu_opzioni, 0, std::nullopt, Testo::MenuOpzioni},
    {Voce::game_rate, 0, Voce::menu_opzioni, Testo::MenuVelocita},
    {Voce::velocita_gioco, 1, Voce::game_rate, Testo::VelocitaBassa},
    {Voce::velocita_gioco, 2, Voce::game_rate, Testo::VelocitaMedia},
    {Voce::velocita_gioco, 3, Voce::game_rate, Testo::VelocitaAlta},
    {Voce::personalize_players, 0, Voce::menu_opzioni, Testo::MenuNomi},
    {Voce::menu_call, 0, Voce::menu_opzioni, Testo::MenuChiamate},
    {Voce::menu_call_yes, 1, Voce::menu_call, Testo::Si},
    {Voce::menu_call_yes, 2, Voce::menu_call, Testo::No},
    {Voce::menu_score, 0, Voce::menu_opzioni, Testo::MenuPunteggio},
    {Voce::menu_punti, 0, Voce::menu_score, Testo::A21},
    {Voce::menu_punti, 1, Voce::menu_score, Testo::A31},
    {Voce::menu_livello, 0, Voce::menu_opzioni, Testo::MenuLivello},
    {Voce::livello, 0, Voce::menu_livello, Testo::LivelloNormale},
    {Voce::livello, 1, Voce::menu_livello, Testo::LivelloEsperto},
    {Voce::livello, 2, Voce::menu_livello, Testo::LivelloCampione},
    {Voce::menu_lingua, 0, Voce::menu_opzioni, Testo::MenuLingua},
    {Voce::lingua, 0, Voce::menu_lingua, Testo::LinguaItaliano},
    {Voce::lingua, 1, Voce::menu_lingua, Testo::LinguaEnglish},
    {Voce::menu_sounds, 0, std::nullopt, Testo::MenuSuoni},
    {Voce::fruscio, 0, Voce::menu_sounds, Testo::FruscioCarte},
    {Voce::menu_card_rustle, 0, Voce::fruscio, Testo::No},
    {Voce::menu_card_rustle, 1, Voce::fruscio, Testo::Si},
    {Voce::menu_music, 0, std::nullopt, Testo::MenuMusica},
    {Voce::nomusic, 0, Voce::menu_music, Testo::NessunaMusica},
    {Voce::all, 0, Voce::menu_music, Testo::ModoSequenziale},
    {Voce::canzoni, 1, Voce::menu_music, std::nullopt},  // the first piece found, by its name
    {Voce::menu_about, 0, std::nullopt, Testo::MenuInfo},
    {Voce::Help, 0, std::nullopt, Testo::MenuHelp},
    {Voce::menu_aiuti, 0, std::nullopt, Testo::MenuAiuti},
    {Voce::ultima_presa, 0, Voce::menu_aiuti, Testo::VoceUltimaPresa},
    {Voce::suggerimento, 0, Voce::menu_aiuti, Testo::VoceSuggerimento},
    {Voce::rivedi, 0, Voce::menu_aiuti, Testo::VoceRivedi},
    {Voce::menu_guida, 0, Voce::menu_aiuti, Testo::MenuGuida},
    {Voce::guida, 1, Voce::menu_guida, Testo::Si},
    {Voce::guida, 0, Voce::menu_guida, Testo::No},
    {Voce::menu_chiamate_tavolo, 0, Voce::menu_aiuti, Testo::MenuChiamateSulTavolo},
    {Voce::chiamate_tavolo, 1, Voce::menu_chiamate_tavolo, Testo::Si},
    {Voce::chiamate_tavolo, 0, Voce::menu_chiamate_tavolo, Testo::No},
    {Voce::menu_quit, 0, std::nullopt, Testo::MenuEsci},
};

// The names of the items, in the order of Voce.
struct NomeVoce {
    Voce voce;
    // The enumerator's own spelling, with two exceptions: continue_ is named "continue", which C++
    // reserves as a keyword, and velocita_gioco carries its accent here.
    const char* nome;
};
// Indexed directly by the value of Voce, so the order is that of the enum and not of the menus:
// menu_statistiche stands near the end here, though it is the sixth line of kVoci. A new Voce
// needs its name at the matching position.
constexpr NomeVoce kNomi[] = {
    {Voce::menu_game, "menu_game"},
    {Voce::menu_replay, "menu_replay"},
    {Voce::menu_NewGame, "menu_NewGame"},
    {Voce::continue_, "continue"},
    {Voce::menu_rules, "menu_rules"},
    {Voce::menu_opzioni, "menu_opzioni"},
    {Voce::game_rate, "game_rate"},
    {Voce::velocita_gioco, "velocità_gioco"},
    {Voce::personalize_players, "personalize_players"},
    {Voce::menu_call, "menu_call"},
    {Voce::menu_call_yes, "menu_call_yes"},
    {Voce::menu_score, "menu_score"},
    {Voce::menu_punti, "menu_punti"},
    {Voce::menu_livello, "menu_livello"},
    {Voce::livello, "livello"},
    {Voce::menu_lingua, "menu_lingua"},
    {Voce::lingua, "lingua"},
    {Voce::menu_sounds, "menu_sounds"},
    {Voce::fruscio, "fruscio"},
    {Voce::menu_card_rustle, "menu_card_rustle"},
    {Voce::menu_music, "menu_music"},
    {Voce::nomusic, "nomusic"},
    {Voce::all, "all"},
    {Voce::canzoni, "canzoni"},
    {Voce::menu_about, "menu_about"},
    {Voce::Help, "Help"},
    {Voce::menu_aiuti, "menu_aiuti"},
    {Voce::ultima_presa, "ultima_presa"},
    {Voce::suggerimento, "suggerimento"},
    {Voce::rivedi, "rivedi"},
    {Voce::menu_guida, "menu_guida"},
    {Voce::guida, "guida"},
    {Voce::menu_quit, "menu_quit"},
    {Voce::menu_statistiche, "menu_statistiche"},
    {Voce::menu_chiamate_tavolo, "menu_chiamate_tavolo"},
    {Voce::chiamate_tavolo, "chiamate_tavolo"},
};

constexpr bool nomiInOrdine() {
    // Comparing the sizes first keeps the loop inside the table when a name is missing, and
    // catches a surplus entry that the loop would not reach.
    if (std::size(kNomi) != kTipiDiVoce) return false;
    // Each entry must sit at the number of its own Voce: velocita_gioco is 7, so kNomi[7] has to
    // hold it. Two entries swapped by mistake fail here although the count is right.
    for (int k = 0; k < kTipiDiVoce; ++k)
        if (static_cast<int>(kNomi[k].voce) != k) return false;
    return true;
}
static_assert(nomiInOrdine(), "one name for each Voce, in the order of Voce");

// Every kind of item starts in the menus, each item once, and an item's parent is an item index
// 0 listed before it.
constexpr bool vociComplete() {
    const int n = static_cast<int>(std::size(kVoci));
    // Looks for the kind alone, whatever its index: velocita_gioco counts as present although it
    // has no index 0.
    for (int v = 0; v < kTipiDiVoce; ++v) {
        bool presente = false;
        for (const VoceIniziale& x : kVoci) presente = presente || static_cast<int>(x.voce) == v;
        if (!presente) return false;
    }
    for (int i = 0; i < n; ++i) {
        // An item is identified by its Voce and index together, so velocita_gioco may appear with
        // 1, 2 and 3 but not twice with 2. Earlier entries are enough, since a pair is met when
        // the later of the two is i.
        for (int j = 0; j < i; ++j)
            if (kVoci[j].voce == kVoci[i].voce && kVoci[j].indice == kVoci[i].indice) return false;
        if (!kVoci[i].genitore) continue;
        bool genitorePrima = false;
        // Only earlier entries count because FinestraDelGioco's constructor adds the items in this
        // order and asks for the parent's position as it goes. For velocita_gioco 1 the search
        // finds game_rate 0, one line earlier.
        for (int j = 0; j < i; ++j)
            genitorePrima =
                genitorePrima || (kVoci[j].voce == *kVoci[i].genitore && kVoci[j].indice == 0);
        if (!genitorePrima) return false;
    }
    return true;
}
static_assert(vociComplete(), "every Voce in the menus once, each after its parent");

}  // namespace

// The span views a constant array with static storage, so callers may keep it. FinestraDelGioco
// walks it once to build the menus, and again in lingua() to replace the captions, passing over
// entries without a text.
std::span<const VoceIniziale> vociIniziali() {
    return kVoci;
}

const char* nomeVoce(Voce voce) {
    const int v = static_cast<int>(voce);
    // Voce is stored in a uint8_t, so the number cannot be negative and only the upper bound needs
    // a test. A value cast from outside the enum, such as 36, yields "?" instead of a read past
    // kNomi.
    return v < kTipiDiVoce ? kNomi[v].nome : "?";
}

}  // namespace tressette
