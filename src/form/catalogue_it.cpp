// SPDX-License-Identifier: GPL-3.0-or-later
// The Italian catalogue: the game's own texts, word for word (their spaces included).
#include "form/catalogue.h"

namespace tressette {

// Builds the table of Italian texts on the first call and hands out a const reference to that same
// table on each later one. The array is filled inside a lambda, where a small helper stores each
// text at the position given by the numeric value of its Testo key, so the order of the entries
// here is free. Texts leave as they are written: the %1, %2 and %3 markers, tabs, bars and line
// breaks are plain characters at this point, and whoever asks for a text must fill or split it.
const std::array<std::string, kTesti>& catalogoItaliano() {
    // A static local is initialised once even when several threads arrive together; the others
    // wait for the first. If a string allocation throws, the table counts as not built and the
    // next call starts over.
    static const std::array<std::string, kTesti> testi = [] {
        // Each string starts empty. A Testo key that gets no entry below therefore yields an empty
        // text, with no error at build time or at run time, so a new key needs its own line here.
        std::array<std::string, kTesti> t;
        // The index is not checked: each key must lie between 0 and kTesti - 1, or the write lands
        // outside the array. Entering the same key twice keeps the later text. The text is taken
        // by value and moved, so its characters need not be copied again.
        auto metti = [&](Testo k, std::string v) { t[static_cast<int>(k)] = std::move(v); };
        metti(Testo::TitoloFinestra, "Kelmosa - Tressette");
        metti(Testo::TitoloMessaggi, "Tressette");
        // Several captions of the menu bar end in spaces that widen the bar.
        metti(Testo::MenuPartita, "&Partita       ");
        metti(Testo::RipetiUltimaMano, "Ripeti ultima mano");
        metti(Testo::NuovaPartita, "Nuova partita");
        metti(Testo::Continua, "Continua");
        // By the usual convention of menu captions, the ampersand is not shown as such but marks
        // the next letter as the access key, here R.
        metti(Testo::MenuRegole, "&Regole di gioco");
        metti(Testo::MenuOpzioni, "&Opzioni       ");
        metti(Testo::MenuVelocita, "&Velocità di gioco");
        metti(Testo::VelocitaBassa, "Bassa");
        metti(Testo::VelocitaMedia, "Media");
        metti(Testo::VelocitaAlta, "Alta");
        metti(Testo::MenuNomi, "&Nomi dei giocatori");
        metti(Testo::MenuChiamate, "&Consenti dichirazioni a tutti");
        metti(Testo::Si, "Si");
        metti(Testo::No, "No");
        metti(Testo::MenuPunteggio, "&Punteggio");
        // The rules text and the two captions name the same targets, 21 and 31; a change to one
        // must reach the other.
        metti(Testo::A21, "a 21");
        metti(Testo::A31, "a 31");
        metti(Testo::MenuLivello, "&Livello del computer");
        metti(Testo::LivelloNormale, "Normale");
        metti(Testo::LivelloEsperto, "Esperto");
        metti(Testo::LivelloCampione, "Campione");
        metti(Testo::MenuLingua, "&Lingua");
        metti(Testo::LinguaItaliano, "Italiano");
        metti(Testo::LinguaEnglish, "English");
        metti(Testo::MenuSuoni, "&Suoni         ");
        metti(Testo::FruscioCarte, "Fruscio delle carte");
        metti(Testo::MenuMusica, "&Musica        ");
        metti(Testo::NessunaMusica, "Nessuna");
        metti(Testo::ModoSequenziale, "MODO SEQUENZIALE");
        metti(Testo::MenuInfo, "&Info          ");
        metti(Testo::MenuHelp, "&Help            ");
        metti(Testo::MenuEsci, "&Esci           ");
        metti(Testo::ChiamataNessuna, "None");
        // SuggerimentoChiamata and GuidaApertura spell out these three calls too, and the rules
        // and help texts also give Volo the name Liscio. Rename a call in all of these together.
        metti(Testo::ChiamataVolo, "Volo");
        metti(Testo::ChiamataBusso, "Busso");
        metti(Testo::ChiamataStriscio, "Striscio");
        metti(Testo::BottoneOK, "OK");
        // Adjacent literals are joined with nothing between them, so the space that ends the first
        // piece is what separates "la" from "risoluzione". Keep it when rewrapping a long text.
        metti(Testo::SchermoTroppoPiccolo,
              "La risoluzione di schermo è troppo bassa per questo programma. Elevare la "
              "risoluzione di schermo");
        metti(Testo::RipetereSorteggio, "Ripetere, prego");
        metti(Testo::NessunaManoGiocata, "Nessuna mano è stata ancora giocata");
        // The break between the two sentences is a single carriage return, not the \n of the
        // longer texts; a search for \n finds no break here.
        metti(Testo::AvvisoRipetizione,
              "Nel punteggio finale saranno riportati i risultati della mano ripetuta\r"
              "Questi sostituiranno quelli della mano precedente");
        metti(Testo::RispondiAlSeme, "You have ");
        metti(Testo::ConfigurazioneIllegibile,
              "Il file di configurazione %1 non è leggibile: riga %2 (%3) mancante o non valida");
        // This variant has the field's name written in, so it takes two markers where
        // ConfigurazioneIllegibile takes three.
        metti(Testo::ConfigurazioneRigaMancante,
              "Il file di configurazione %1 non è leggibile: riga %2 (nome del giocatore) "
              "mancante");
        metti(Testo::ConfigurazioneNonApribile, "Impossibile aprire il file di configurazione %1");
        // %1 is the file and %2 the cause. The Causa texts further down are lower case and have no
        // full stop, which suits this place after the colon.
        metti(Testo::ConfigurazioneNonScrivibile,
              "Impossibile scrivere il file di configurazione %1: %2");
        metti(Testo::ImpostazioniNonSalvate, "Le impostazioni non sono state salvate.");
        metti(Testo::FileMessoDaParte, "Il file è stato messo da parte come %1.");
        metti(Testo::RipartenzaPredefinite, "Il gioco riparte con le impostazioni predefinite.");
        // Lower case because a field name stands inside a sentence, as in "riga 3 (velocità)
        // mancante o non valida". In UTF-8 the final à takes two bytes, so these 8 letters have a
        // string size of 9.
        metti(Testo::CampoVelocita, "velocità");
        metti(Testo::CampoFruscio, "fruscio delle carte");
        metti(Testo::CampoMusica, "musica");
        metti(Testo::CampoChiamate, "chiamate");
        metti(Testo::CampoPunteggio, "punteggio");
        metti(Testo::SuggerimentoMazzo,
              "Scelta del mazziere: clicca il mazzo per pescare una carta per ogni giocatore");
        metti(Testo::SuggerimentoChiamata,
              "Clicca la carta per giocarla, o clic destro per accompagnarla con una chiamata "
              "(Volo, Busso, Striscio)");
        metti(Testo::Punteggi, "SCORES");
        // Starts with the ordinal mark, so the number goes directly before it: 3 gives "3^ Game".
        metti(Testo::SmazzataNumero, "^ Game");
        metti(Testo::Punti, "Points = ");
        metti(Testo::UltimaMano, "+1 ult.mano");
        // The leading space is part of the fragment and keeps it off the number or word before it.
        metti(Testo::DiAccuso, " di accuso");
        metti(Testo::Totale, "Total   = ");
        metti(Testo::FinePartita, "GAME OVER");
        metti(Testo::NomiDeiGiocatori, "  Nomi dei giocatori");
        metti(Testo::GiocatoreUno, "Player1 (you)");
        metti(Testo::Giocatore, "Player");
        // Ends in a space because the name of the rank follows, as in "Quattro assi".
        metti(Testo::AccusoQuattro, "Quattro ");
        // %1 is the rank and %2 the suit that is missing, which the minus sign stands for: three
        // 3s without the one of coppe read "Buongioco di tre (-coppe)". The help text explains
        // this notation to the player.
        metti(Testo::AccusoBuongioco, "Buongioco di %1 (-%2)");
        metti(Testo::AccusoNapoletana, "Napoletana a ");
        metti(Testo::NomeAssi, "assi");
        metti(Testo::NomeDue, "due");
        metti(Testo::NomeTre, "tre");
        metti(Testo::TitoloAiuto, "HELP TRESSETTE");
        // Seven paragraphs, separated by empty lines; the panel wraps them at its width.
        metti(
            Testo::TestoRegole,
            "Il \"Tressette\" è un gioco di carte per quattro persone, che giocano in due coppie. "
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
            "così il seme che comanda. Gli altri devono rispondere con una carta dello stesso "
            "seme, "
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
            "dichiarazioni. Vince la partita la prima coppia che arriva a 21 punti (o a 31, "
            "secondo "
            "l'opzione scelta).");
        // Twenty lines, spaces included: the dashes line up in the box's font.
        metti(
            Testo::TestoAiuto,
            "        ACCUSO"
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
            "di quella giocata.");
        metti(Testo::MenuAiuti, "&Aiuti");
        // The tab sets off the key shown beside the caption. Nothing here binds the key, so
        // changing the letter changes the label alone.
        metti(Testo::VoceUltimaPresa, "Ultima presa\tU");
        metti(Testo::VoceSuggerimento, "Suggerimento\tH");
        metti(Testo::MenuGuida, "Guida per chi inizia");
        // One text holds ten names parted by bars, and the position carries the meaning: counting
        // from 1, the eighth is Fante and the tenth Re. This is the order of the numbers on the
        // cards, not their strength in a trick. A translation must keep ten names and this order.
        metti(Testo::NomiDelleCarte, "Asso|Due|Tre|Quattro|Cinque|Sei|Sette|Fante|Cavallo|Re");
        metti(Testo::AvvisoUltimaPresa,
              "Ultima presa: l'ha presa %1. Un click per tornare al gioco.");
        metti(Testo::AvvisoSuggerimento, "Suggerimento: %1.");
        // The texts nest. CartaDiSeme gives "Asso di coppe", ConChiamata gives "con Busso" or
        // SenzaChiamata stands in its place, and the two fill %1 and %2 here.
        metti(Testo::AvvisoSuggerimentoChiamata, "Suggerimento: %1, %2.");
        metti(Testo::CartaDiSeme, "%1 di %2");
        metti(Testo::SenzaChiamata, "senza chiamata");
        metti(Testo::ConChiamata, "con %1");
        // The draw ranks cards differently from a trick: here a Re beats a 3, while in play the 3
        // is the strongest card of its suit.
        metti(Testo::GuidaSorteggio,
              "Clicca il mazzo una volta per posto: fa le carte chi pesca il valore più alto, dal "
              "Re in giù fino all'Asso (un Re batte un 3).");
        metti(Testo::GuidaCartaro,
              "Fa le carte %1, che ha pescato la carta più alta; a parità si pesca di nuovo.");
        metti(Testo::GuidaTuoTurno,
              "Tocca a te: clicca una carta. Se hai il seme giocato per primo, devi rispondere a "
              "quel seme.");
        metti(Testo::GuidaApertura,
              "Apri tu: tasto destro sulla carta per chiamare. Volo: non ho altre carte del seme; "
              "busso: prendi e ritorna il seme; striscio: ne ho altre.");
        // Quotes the captions of MenuPartita and Continua, so it must follow them if they change.
        metti(Testo::GuidaFoglio, "Il foglio dei punti: nel menu \"Partita\" scegli \"Continua\".");
        metti(Testo::VoceRivedi, "Rivedi la smazzata");
        metti(Testo::BottoneIndietro, "<");
        metti(Testo::BottoneAvanti, ">");
        metti(Testo::BottoneChiudi, "Chiudi");
        // The 4 is fixed because each of the four players puts one card into a trick; 40 cards
        // make %1 run from 1 to 10.
        metti(Testo::RevisioneTitolo, "Mano %1, carta %2 di 4");
        metti(Testo::RevisioneInizio, "Le mani come sono state servite");
        // No space stands between %2 and %3, so the text for %3 must bring its own separator, and
        // an empty one leaves no stray blank.
        metti(Testo::RevisioneGiocata, "%1 gioca %2%3");
        metti(Testo::RevisioneValore, "Il meglio possibile: %1; dopo questa carta: %2");
        metti(Testo::RevisioneCosto, "Costa %1");
        metti(Testo::RevisioneMigliore, "La carta migliore");
        metti(Testo::RevisioneInCorso, "Analisi in corso: %1 di %2 carte");
        metti(Testo::RevisionePunti, "%1 %2  -  %3");
        metti(Testo::RevisionePersi, "La tua coppia ha lasciato %1: %2");
        metti(Testo::RevisioneNessunaPerdita, "La tua coppia ha giocato sempre la carta migliore");
        metti(Testo::RevisioneAiuto, "Frecce o bottoni per scorrere, Esc per chiudere");
        // The singular has its own text because "%1 punti" would give "1 punti".
        metti(Testo::UnPunto, "1 punto");
        metti(Testo::NumeroPunti, "%1 punti");
        // %1 counts thirds, so 2 gives "2/3 di punto". Thirds arise from the scoring: 20 cards at
        // a third make 6 and 2/3, and four aces plus the last trick bring the deck to 11 and 2/3.
        metti(Testo::Terzi, "%1/3 di punto");
        metti(Testo::ElencoMani, "mani %1");
        // The empty literal adds nothing, so no blank line follows the version; the pieces form
        // five lines.
        metti(Testo::TestoInformazioni,
              "Tressette - versione %1"
              ""
              "\n"
              "                Carte napoletane                   "
              "\n"
              "--------------------"
              "\n"
              "Il gioco di carte in coppia"
              "\n"
              "Buon divertimento!");
        metti(Testo::RiprendiPartita, "Riprendere la partita interrotta?");
        metti(Testo::PartitaIllegibile,
              "Il file della partita interrotta %1 non è leggibile: la partita non può essere "
              "ripresa.");
        metti(Testo::PartitaNuova, "Si comincia una partita nuova.");
        metti(Testo::PartitaNonScrivibile,
              "La partita in corso non può essere salvata nel file %1: %2");
        // The access key is the t, since "&Suoni" already uses the S.
        metti(Testo::MenuStatistiche, "S&tatistiche");
        metti(Testo::TitoloStatistiche, "STATISTICHE");
        metti(Testo::StatisticheIllegibili, "Il file delle statistiche %1 non è leggibile.");
        metti(Testo::StatisticheDaCapo, "Le statistiche ricominciano da zero.");
        metti(Testo::StatisticheNonScrivibili,
              "Le statistiche non possono essere salvate nel file %1: %2");
        metti(Testo::AzzeraStatistiche, "Azzera");
        metti(Testo::ConfermaAzzeramento, "Cancellare tutte le statistiche?");
        metti(Testo::StatPartite, "Partite giocate: %1   vinte: %2   perse: %3");
        // The level takes %1 here, so played, won and lost move to %2, %3 and %4, one place later
        // than in StatPartite. StatPerMeta is shifted in the same way. The two leading spaces
        // indent the line.
        metti(Testo::StatPerLivello, "  livello %1: giocate %2, vinte %3, perse %4");
        metti(Testo::StatPerMeta, "  a %1 punti: giocate %2, vinte %3, perse %4");
        metti(Testo::StatSmazzate, "Smazzate giocate: %1");
        metti(Testo::StatMedia, "Punti medi per smazzata: %1 %2   %3 %4");
        metti(Testo::StatAccusi, "Accusi: %1 %2   %3 %4");
        metti(Testo::StatSerie, "Serie più lunga di vittorie: %1");
        metti(Testo::StatUltime, "Ultime partite:");
        metti(Testo::StatNessuna, "Nessuna partita registrata.");
        // The three outcomes are feminine to agree with "partita".
        metti(Testo::StatVinta, "vinta");
        metti(Testo::StatPersa, "persa");
        metti(Testo::StatAbbandonata, "abbandonata");
        metti(Testo::GuidaCartaroTu,
              "Fai le carte tu, che hai pescato la carta più alta; a parità si pesca di nuovo.");
        metti(Testo::AvvisoUltimaPresaTu,
              "Ultima presa: l'hai presa tu. Un click per tornare al gioco.");
        // Italian changes the verb for the second person, so "tu" cannot simply fill the player's
        // marker of RevisioneGiocata. With the player gone the markers move down: the card is %1
        // here, not %2, and the tail is %2.
        metti(Testo::RevisioneGiocataTu, "Tu giochi %1%2");
        metti(Testo::GuidaRipetizione,
              "Si ripete l'ultima mano: le stesse carte dallo stesso mazziere, senza pescare; i "
              "suoi punti sostituiscono quelli di prima.");
        metti(Testo::MenuChiamateSulTavolo, "Chiamate sul tavolo");
        metti(Testo::CausaPermessoNegato, "permesso negato");
        metti(Testo::CausaSpazioEsaurito, "spazio esaurito sul disco");
        metti(Testo::CausaFileMancante, "file o cartella mancante");
        // Carries a %1 of its own, the error number. Fill it before placing this text into a
        // message whose %1 is a file name, so that the two markers never meet.
        metti(Testo::CausaAltra, "errore del sistema numero %1");
        // Three markers: the source file, the copy's name and the cause.
        metti(Testo::ConfigurazioneNonCopiata,
              "Impossibile copiare il file di configurazione %1 in %2: %3");
        return t;
    }();
    // The reference stays valid until static objects are destroyed at program exit. The table
    // never changes after it is built, so reading it needs no lock.
    return testi;
}

}  // namespace tressette
