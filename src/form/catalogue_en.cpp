// SPDX-License-Identifier: GPL-3.0-or-later
// The English catalogue. The suits, the cards and the calls keep their Italian names, as
// English-speaking players of the game call them; the rules panel glosses them once.
#include "form/catalogue.h"

namespace tressette {

// Builds the whole table on the first call, in a lambda that initialises a function-local static,
// and hands out a reference to that same array afterwards. Each text is stored at the position of
// its Testo value, so the order of the lines below is free and readers index the array directly.
// Many texts are templates: %1, %2 and so on are filled in later by the code that shows them,
// which relies on their number and meaning. A name given no text here stays an empty string, with
// no error.
const std::array<std::string, kTesti>& catalogoInglese() {
    static const std::array<std::string, kTesti> testi = [] {
        std::array<std::string, kTesti> t;
        // The name's numeric value is the index and is not checked, so it must be below kTesti.
        // Storing a second text under the same name silently replaces the first.
        auto metti = [&](Testo k, std::string v) { t[static_cast<int>(k)] = std::move(v); };
        metti(Testo::TitoloFinestra, "Kelmosa - Tressette");
        metti(Testo::TitoloMessaggi, "Tressette");
        // In a menu label the & is not shown: it makes the letter after it the access key, here G.
        // The trailing spaces belong to the text and widen the entry.
        metti(Testo::MenuPartita, "&Game          ");
        metti(Testo::RipetiUltimaMano, "Replay last deal");
        metti(Testo::NuovaPartita, "New match");
        metti(Testo::Continua, "Continue");
        metti(Testo::MenuRegole, "&Rules");
        metti(Testo::MenuOpzioni, "&Options       ");
        metti(Testo::MenuVelocita, "Game &speed");
        metti(Testo::VelocitaBassa, "Slow");
        metti(Testo::VelocitaMedia, "Medium");
        metti(Testo::VelocitaAlta, "Fast");
        metti(Testo::MenuNomi, "Player &names");
        metti(Testo::MenuChiamate, "&Calls by every player");
        metti(Testo::Si, "Yes");
        metti(Testo::No, "No");
        metti(Testo::MenuPunteggio, "&Target score");
        metti(Testo::A21, "21 points");
        metti(Testo::A31, "31 points");
        metti(Testo::MenuLivello, "Computer &level");
        metti(Testo::LivelloNormale, "Normal");
        metti(Testo::LivelloEsperto, "Expert");
        metti(Testo::LivelloCampione, "Champion");
        metti(Testo::MenuLingua, "&Language");
        // Each language is named in itself, so a person who cannot read the current one still
        // finds their own.
        metti(Testo::LinguaItaliano, "Italiano");
        metti(Testo::LinguaEnglish, "English");
        metti(Testo::MenuSuoni, "&Sounds        ");
        metti(Testo::FruscioCarte, "Card sounds");
        metti(Testo::MenuMusica, "&Music         ");
        metti(Testo::NessunaMusica, "None");
        metti(Testo::ModoSequenziale, "ALL IN SEQUENCE");
        metti(Testo::MenuInfo, "&About         ");
        metti(Testo::MenuHelp, "&Help            ");
        metti(Testo::MenuEsci, "E&xit           ");
        metti(Testo::ChiamataNessuna, "None");
        metti(Testo::ChiamataVolo, "Volo");
        metti(Testo::ChiamataBusso, "Busso");
        metti(Testo::ChiamataStriscio, "Striscio");
        metti(Testo::BottoneOK, "OK");
        // Adjacent literals are joined with nothing between them, so a text split over lines needs
        // its space inside the quotes: without the one after "screen" this would read
        // "screenresolution".
        metti(Testo::SchermoTroppoPiccolo,
              "The screen resolution is too low for this program. Please raise the screen "
              "resolution");
        metti(Testo::RipetereSorteggio, "A tie: draw again, please");
        metti(Testo::NessunaManoGiocata, "No deal has been played yet");
        // The two sentences are parted by a carriage return, where the long texts further down use
        // \n.
        metti(Testo::AvvisoRipetizione,
              "The score sheet will show the points of the replayed deal\r"
              "They will replace those of the deal it repeats");
        metti(Testo::RispondiAlSeme, "You must follow suit: ");
        metti(Testo::ConfigurazioneIllegibile,
              "The settings file %1 cannot be read: line %2 (%3) is missing or not valid");
        metti(Testo::ConfigurazioneRigaMancante,
              "The settings file %1 cannot be read: line %2 (player name) is missing");
        metti(Testo::ConfigurazioneNonApribile, "The settings file %1 cannot be opened");
        // %2 takes the reason, which is why the Causa texts near the end start in lower case and
        // have no full stop: "cannot be written: permission denied".
        metti(Testo::ConfigurazioneNonScrivibile, "The settings file %1 cannot be written: %2");
        metti(Testo::ImpostazioniNonSalvate, "The settings have not been saved.");
        metti(Testo::FileMessoDaParte, "The file has been kept aside as %1.");
        metti(Testo::RipartenzaPredefinite, "The game starts again with the default settings.");
        metti(Testo::CampoVelocita, "speed");
        metti(Testo::CampoFruscio, "card sounds");
        metti(Testo::CampoMusica, "music");
        metti(Testo::CampoChiamate, "calls");
        metti(Testo::CampoPunteggio, "target score");
        metti(Testo::SuggerimentoMazzo,
              "Choosing the dealer: click the deck to draw a card for each player");
        metti(Testo::SuggerimentoChiamata,
              "Click the card to play it, or right-click to play it with a call (Volo, Busso, "
              "Striscio)");
        metti(Testo::Punteggi, "SCORES");
        // The text starts at the ordinal mark, so it reads properly with the deal's number put
        // straight before it, as in "3^ Deal".
        metti(Testo::SmazzataNumero, "^ Deal");
        metti(Testo::Punti, "Points = ");
        metti(Testo::UltimaMano, "+1 last trick");
        metti(Testo::DiAccuso, " declared");
        metti(Testo::Totale, "Total   = ");
        metti(Testo::FinePartita, "GAME OVER");
        metti(Testo::NomiDeiGiocatori, "  Player names");
        metti(Testo::GiocatoreUno, "Player1 (you)");
        metti(Testo::Giocatore, "Player");
        // These are pieces of a line, not whole phrases, and the blank at either end is part of
        // the value: "Four " followed by "aces" gives the "Four aces" that the help text explains.
        // Trimming the blank would run the words together.
        metti(Testo::AccusoQuattro, "Four ");
        // The minus sign stands before the suit that is missing from the three cards, so three
        // aces without the one of Coppe read "Buongioco of aces (-Coppe)". The plural names below
        // are in lower case to fit here.
        metti(Testo::AccusoBuongioco, "Buongioco of %1 (-%2)");
        metti(Testo::AccusoNapoletana, "Napoletana in ");
        metti(Testo::NomeAssi, "aces");
        metti(Testo::NomeDue, "twos");
        metti(Testo::NomeTre, "threes");
        metti(Testo::TitoloAiuto, "HELP TRESSETTE");
        // One string with an empty line between paragraphs and no breaks to fit a width inside
        // them. Its figures must agree with each other: four aces make 4 points, the twenty 3s,
        // 2s, Re, Cavalli and Fanti make 20/3, or 6 and two thirds, and the last trick adds 1,
        // which gives the 11 and two thirds stated under the count.
        metti(Testo::TestoRegole,
              "\"Tressette\" is a card game for four people, who play in two pairs, partners "
              "sitting opposite each other. It is played with the 40-card Neapolitan deck, whose "
              "suits keep their Italian names: Denari (coins), Coppe (cups), Bastoni (clubs) and "
              "Spade (swords). In every suit the cards rank, from the highest to the lowest: 3, "
              "2, Asso (ace), Re (king), Cavallo (knight), Fante (knave), 7, 6, 5, 4."
              "\n\n"
              "For the score the Asso is worth one point; the 3, the 2, the Re, the Cavallo and "
              "the Fante are worth a third of a point each; the last trick is worth one point. "
              "The dealer gives 10 cards to each player; the turn passes to the player on the "
              "right."
              "\n\n"
              "How to play\nThe player on the dealer's right leads the first trick, and so sets "
              "the suit to follow. The others must answer with a card of the same suit if they "
              "have one; otherwise they may play any card. The highest card of the suit led "
              "takes the trick, and whoever played it leads the next one."
              "\n\n"
              "Some combinations of cards score extra points: four 3s, four 2s or four aces are "
              "worth 4 points; three 3s, three 2s or three aces (the \"Buongioco\") are worth 3 "
              "points; the \"Napoletana\", the 3, the 2 and the Asso of the same suit, is worth 3 "
              "points."
              "\n\n"
              "To count, combinations must be declared at the end of the first trick: a "
              "Napoletana is declared by naming its suit, a Buongioco by naming the missing "
              "suit. The same card may belong to two combinations: a Napoletana in Coppe and "
              "four 2s are worth seven points."
              "\n\n"
              "Whoever leads a trick may play the card with a call. Volo (also called Liscio): "
              "no other card of that suit is left in the hand. Busso (a knock): asks the partner "
              "to play the highest card of that suit and, winning the trick, to lead the same "
              "suit back; the busso can also be made by knocking on the table. Striscio (a "
              "slide): at least one more card of the same suit is left in the hand."
              "\n\n"
              "Counting the points\nEach pair adds up the points of its tricks and of its "
              "declarations; the pair that takes the last trick adds one point. The deck is "
              "worth 11 points and two thirds: fractions are dropped, so every deal is worth 11 "
              "points plus the declarations. The first pair to reach 21 points (or 31, as "
              "chosen in the options) wins the match.");
        // Unlike the rules, this text carries its own line breaks, one after each short line. An
        // empty literal adds nothing: the blank lines come from the two \n around it. The runs of
        // spaces push the points towards the right, so rewording such a line means adjusting its
        // spaces too.
        metti(Testo::TestoAiuto,
              "        DECLARATIONS"
              "\n"
              "'Buongioco of..' means that a player declares holding"
              "\n"
              "3 aces or 3 twos or 3 threes (the missing suit in brackets):   - 3 points"
              "\n"
              ""
              "\n"
              "'Four aces' means that a player declares holding 4 aces.        - 4 points"
              "\n"
              "'Four twos' means that a player declares holding 4 twos.        - 4 points"
              "\n"
              "'Four threes' means that a player declares holding 4 threes.    - 4 points"
              "\n"
              ""
              "\n"
              "'Napoletana in ....' : a player declares holding an ace, a two and a three "
              "\n"
              "of the same suit:                                               - 3 points"
              "\n"
              ""
              "\n"
              "        CALLS"
              "\n"
              "VOLO (also LISCIO or PIOMBO)"
              "\n"
              "A player tells the partner that no more cards of that suit are left"
              "\n"
              "BUSSO"
              "\n"
              "A player asks the partner to play the highest card of that suit "
              "\n"
              "and then, winning the trick, to lead another card of the same suit."
              "\n"
              "STRISCIO"
              "\n"
              "The partner is told that at least one more card of the same suit "
              "\n"
              "is left in the hand.");
        metti(Testo::MenuAiuti, "A&ids");
        // Qt menus show what follows the tab in the shortcut column. The letter is a label and
        // binds no key by itself.
        metti(Testo::VoceUltimaPresa, "Last trick\tU");
        metti(Testo::VoceSuggerimento, "Hint\tH");
        metti(Testo::MenuGuida, "Guide for beginners");
        // The ten names must stand in order of card value, from 1 to 10, with one bar between
        // them. nomeCarta skips value - 1 bars and reads up to the next one: value 8 skips seven
        // and finds Fante, and value 10 finds no further bar and takes the rest, Re. With a name
        // too few, the search for the last value would wrap round to the first name.
        metti(Testo::NomiDelleCarte, "Asso|2|3|4|5|6|7|Fante|Cavallo|Re");
        metti(Testo::AvvisoUltimaPresa, "Last trick: taken by %1. Click to go back to the game.");
        metti(Testo::AvvisoSuggerimento, "Hint: %1.");
        // %1 is a name already composed from CartaDiSeme and %2 one of the two call phrases below.
        // Call 2 on the 3 of Coppe gives "Hint: 3 of Coppe, call Busso."; call 0 gives "no call"
        // in that place. AvvisoSuggerimento, without the call, serves when seat 1 does not lead
        // the trick.
        metti(Testo::AvvisoSuggerimentoChiamata, "Hint: %1, %2.");
        metti(Testo::CartaDiSeme, "%1 of %2");
        metti(Testo::SenzaChiamata, "no call");
        metti(Testo::ConChiamata, "call %1");
        metti(Testo::GuidaSorteggio,
              "Click the deck once for each seat: the highest value drawn deals, from the Re down "
              "to the Asso (a Re beats a 3).");
        // %1 is the dealer's name. When seat 1 deals, guida takes GuidaCartaroTu instead, because
        // the verb changes with the person and a name alone could not turn this sentence into that
        // one.
        metti(Testo::GuidaCartaro,
              "%1 deals, having drawn the highest card; on a tie the draw is repeated.");
        metti(Testo::GuidaTuoTurno,
              "Your turn: click a card. If you hold the suit led, you must follow it.");
        metti(Testo::GuidaApertura,
              "You lead: right-click the card to call. Volo: no more of this suit; "
              "Busso: take it and lead it back; Striscio: I hold more of it.");
        metti(Testo::GuidaFoglio, "The score sheet: choose \"Continue\" in the \"Game\" menu.");
        metti(Testo::VoceRivedi, "Review the deal");
        metti(Testo::BottoneIndietro, "<");
        metti(Testo::BottoneAvanti, ">");
        metti(Testo::BottoneChiudi, "Close");
        metti(Testo::RevisioneTitolo, "Trick %1, card %2 of 4");
        metti(Testo::RevisioneInizio, "The hands as they were dealt");
        // There is no space between %2 and %3, so whatever fills %3 must bring its own separator,
        // and an empty %3 leaves no stray blank behind the card.
        metti(Testo::RevisioneGiocata, "%1 plays %2%3");
        metti(Testo::RevisioneValore, "Best possible: %1; after this card: %2");
        metti(Testo::RevisioneCosto, "Costs %1");
        metti(Testo::RevisioneMigliore, "The best card");
        metti(Testo::RevisioneInCorso, "Analysing: %1 of %2 cards");
        metti(Testo::RevisionePunti, "%1 %2  -  %3");
        metti(Testo::RevisionePersi, "Your pair gave away %1: %2");
        metti(Testo::RevisioneNessunaPerdita, "Your pair always played the best card");
        metti(Testo::RevisioneAiuto, "Arrows or buttons to step, Esc to close");
        // One point has a text of its own because NumeroPunti would give "1 points". Terzi covers
        // amounts below a whole point, as in "2/3 of a point".
        metti(Testo::UnPunto, "1 point");
        metti(Testo::NumeroPunti, "%1 points");
        metti(Testo::Terzi, "%1/3 of a point");
        metti(Testo::ElencoMani, "tricks %1");
        metti(Testo::TestoInformazioni,
              "Tressette - version %1"
              "\n"
              "             Neapolitan cards                   "
              "\n"
              "--------------------"
              "\n"
              "The card game for two pairs"
              "\n"
              "Have fun!");
        metti(Testo::RiprendiPartita, "Resume the interrupted match?");
        metti(Testo::PartitaIllegibile,
              "The file of the interrupted match %1 cannot be read: the match cannot be "
              "resumed.");
        // A complete sentence with its full stop, so it can follow PartitaIllegibile, which says
        // why the old match is not resumed. StatisticheDaCapo does the same for the statistics
        // file.
        metti(Testo::PartitaNuova, "A new match begins.");
        metti(Testo::PartitaNonScrivibile,
              "The match in progress cannot be saved in the file %1: %2");
        metti(Testo::MenuStatistiche, "S&tatistics");
        metti(Testo::TitoloStatistiche, "STATISTICS");
        metti(Testo::StatisticheIllegibili, "The statistics file %1 cannot be read.");
        metti(Testo::StatisticheDaCapo, "The statistics start again from zero.");
        metti(Testo::StatisticheNonScrivibili, "The statistics cannot be saved in the file %1: %2");
        metti(Testo::AzzeraStatistiche, "Clear");
        metti(Testo::ConfermaAzzeramento, "Delete all the statistics?");
        metti(Testo::StatPartite, "Matches played: %1   won: %2   lost: %3");
        // The two leading spaces set this line and the next under the overall total. The
        // placeholder order differs from StatPartite: %1 is the level here, so the counts start at
        // %2.
        metti(Testo::StatPerLivello, "  level %1: played %2, won %3, lost %4");
        metti(Testo::StatPerMeta, "  to %1 points: played %2, won %3, lost %4");
        metti(Testo::StatSmazzate, "Deals played: %1");
        metti(Testo::StatMedia, "Average points per deal: %1 %2   %3 %4");
        metti(Testo::StatAccusi, "Declarations: %1 %2   %3 %4");
        metti(Testo::StatSerie, "Longest winning run: %1");
        metti(Testo::StatUltime, "Last matches:");
        metti(Testo::StatNessuna, "No match recorded yet.");
        metti(Testo::StatVinta, "won");
        metti(Testo::StatPersa, "lost");
        metti(Testo::StatAbbandonata, "given up");
        // This text is shown as it stands, without going through componi, so a placeholder added
        // here would appear literally on the table. The same holds for AvvisoUltimaPresaTu.
        metti(Testo::GuidaCartaroTu,
              "You deal, having drawn the highest card; on a tie the draw is repeated.");
        metti(Testo::AvvisoUltimaPresaTu, "Last trick: you took it. Click to go back to the game.");
        // With no player's name to give, the numbers shift by one against RevisioneGiocata: %1 is
        // the card and %2 what follows it. The arguments for one text do not suit the other.
        metti(Testo::RevisioneGiocataTu, "You play %1%2");
        metti(Testo::GuidaRipetizione,
              "The last deal is played again: the same cards from the same dealer, with no draw; "
              "its points replace the earlier ones.");
        metti(Testo::MenuChiamateSulTavolo, "Calls on the table");
        metti(Testo::CausaPermessoNegato, "permission denied");
        metti(Testo::CausaSpazioEsaurito, "no space left on the disk");
        metti(Testo::CausaFileMancante, "file or folder missing");
        // A reason that is itself a template: its number has to be filled in before the result can
        // take the place of a reason in another message.
        metti(Testo::CausaAltra, "system error number %1");
        metti(Testo::ConfigurazioneNonCopiata, "The settings file %1 cannot be copied to %2: %3");
        return t;
    }();
    // The array lives until the program ends, so callers may keep references to single texts, as
    // nomeCarta does while it cuts out a name.
    return testi;
}

}  // namespace tressette
