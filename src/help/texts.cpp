// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/texts.h"

namespace tressette {

// Returns the fixed Italian texts of the game: the rules, the help on declarations and calls, and
// a short notice with the version. The functions read no game state, so repeated calls give equal
// strings. Line breaks belong to the layout: the rules break only at headings and paragraphs,
// while the other two texts break every line themselves. The scores are prose and drive no
// calculation, so a change of scoring must be carried over by hand. The 11 points and two thirds
// are four aces for 4, twenty cards at a third for 6 and two thirds, and 1 for the last trick.
std::string testoRegole() {
    // Seven paragraphs, separated by empty lines; the panel wraps them at its width.
    return "Il \"Tressette\" è un gioco di carte per quattro persone, che giocano in due coppie. "
           "Si usa il mazzo napoletano di 40 carte, con i semi di spade, denari, bastoni e coppe. "
           "In ogni seme le carte hanno questo ordine di forza, dalla più alta alla più bassa: 3, "
           "2, Asso, Re, Cavallo, Fante, 7, 6, 5, 4."
           "\n\n"
           "Ai fini del punteggio l'Asso vale un punto; il 3, il 2, il Re, il Cavallo e il Fante "
           "valgono un terzo di punto ciascuno; l'ultima mano vale un punto. Il Mazziere "
           "distribuisce 10 carte a ogni giocatore; a ogni mano il turno passa al giocatore di "
           "destra."
           "\n\n"
           "Come si gioca\nIl giocatore alla destra del Mazziere apre la prima mano e stabilisce "
           "così il seme che comanda. Gli altri devono rispondere con una carta dello stesso seme, "
           "se ne hanno; altrimenti possono giocare una carta qualsiasi. Prende la mano la carta "
           "più alta del seme che comanda, e chi l'ha giocata apre la mano successiva."
           "\n\n"
           "Alcune combinazioni di carte danno punti in più: quattro 3, quattro 2 o quattro Assi "
           "valgono 4 punti; tre 3, tre 2 o tre Assi (il buongioco) valgono 3 punti; la "
           "Napoletana, cioè il 3, il 2 e l'Asso dello stesso seme, vale 3 punti."
           "\n\n"
           "Per contare, le combinazioni vanno dichiarate (\"accusare\") alla fine della prima "
           "mano: la Napoletana si dichiara dicendone il seme, il buongioco dicendo il seme che "
           "manca. Una stessa carta può far parte di due combinazioni: una Napoletana a coppe e "
           "quattro 2 valgono sette punti."
           "\n\n"
           "Chi apre una mano può accompagnare la carta con una chiamata. Liscio (o Volo): non ha "
           "altre carte di quel seme. Busso: chiede al compagno di giocare la carta più alta di "
           "quel seme e di ritornare poi allo stesso seme, se vince la mano; il busso si può fare "
           "anche bussando sul tavolo. Striscio: ha in mano almeno un'altra carta dello stesso "
           "seme."
           "\n\n"
           "Il Calcolo dei punti\nOgni coppia somma i punti delle sue prese e delle sue "
           "dichiarazioni; la coppia che fa l'ultima mano aggiunge un punto. Il mazzo vale 11 "
           "punti e due terzi: le frazioni si scartano, così ogni smazzata vale 11 punti più le "
           "dichiarazioni. Vince la partita la prima coppia che arriva a 21 punti (o a 31, secondo "
           "l'opzione scelta).";
}

// Adjacent literals are joined by the compiler, so the line breaks are only those spelled as \n;
// an empty literal between two of them marks a blank line and adds no characters itself. The runs
// of spaces before the dashes differ from line to line, because they make up for the width of the
// words in front: changing a word means adjusting its spaces too. The text ends without a line
// break.
std::string testoAiuto() {
    // Twenty lines, spaces included: the dashes line up in the box's font.
    return "        ACCUSO"
           "\n"
           "'Buongioco di..', significa che un giocatore dichiara di avere"
           "\n"
           "3 assi o 3 due o 3 tre (tra parentesi il seme mancante):       - 3 punti"
           "\n"
           ""
           "\n"
           "'4 assi' significa che un giocatore dichiara di avere 4 assi.     - 4 punti"
           "\n"
           "'4 due' significa che un giocatore dichiara di avere 4 due.    - 4 punti"
           "\n"
           "'4 tre' significa che un giocatore dichiara di avere 4 tre.       - 4 punti"
           "\n"
           ""
           "\n"
           "'Napoletana a ....' . Un giocatore dichiara di avere un asso, un due ed un tre "
           "\n"
           "dello stesso seme:                                                               - 3 "
           "punti"
           "\n"
           ""
           "\n"
           "        DICHIARAZIONI"
           "\n"
           "LISCIO (oppure VOLO o PIOMBO)"
           "\n"
           "Un giocatore avverte il partner di non avere più carte dello stesso seme"
           "\n"
           "BUSSO"
           "\n"
           "Un giocatore chiede al partner di giocare la carta più alta dello stesso seme "
           "\n"
           "per poi ritornare, se vince la mano, con altra dello stesso seme."
           "\n"
           "STRISCIO"
           "\n"
           "Si avverte il partner di avere in mano almeno un'altra carta dello stesso seme "
           "\n"
           "di quella giocata.";
}

// Takes the number from kVersione, which the header sets from kVersioneProgramma, so a new version
// needs no edit here. Only the first line varies; the rest is fixed.
std::string testoInformazioni() {
    // kVersione is a std::string, which is what makes + join text here. The literals after the
    // second + are merged into one first, so there are just two joins.
    return "Tressette - versione " + kVersione +
           ""
           "\n"
           "                Carte napoletane                   "
           "\n"
           "--------------------"
           "\n"
           "Il gioco di carte in coppia"
           "\n"
           "Buon divertimento!";
}

}  // namespace tressette
