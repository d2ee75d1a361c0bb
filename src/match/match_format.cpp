// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/match_format.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

#include "rules/file_signature.h"
#include "rules/player_names.h"
#include "rules/trick_points.h"
#include "rules/trick_winner.h"

namespace tressette {

namespace {

// Turns a match into a text of keyed lines closed by a signed end line, and turns such a text back
// into a match. scriviCorpo and leggiTestoPartita walk the same lines in the same order, so a
// change to one needs the same change in the other. Reading checks the signature first, then the
// values line by line, and last whether cards, tricks and points agree; a failure throws
// ErrorePartita and no match is returned. riportoPartita copies an accepted match into the running
// game. This header is compared whole, so another number after the name is refused.
constexpr std::string_view kIntestazione = "tressette-partita 1";
constexpr uint64_t kEstrazioniMassime = 1000000;
constexpr uint64_t kSemiMassimi = uint64_t{1} << 53;
constexpr long kPuntiAccusoMassimi = 30;
constexpr long kTerziMassimi = 999;
constexpr long kAccusiMassimi = 20;
constexpr int kAnnoMassimo = 9999;
// Memoria's characters as the file writes them: NUL, held, played.
constexpr char kMemoriaVuota = '.';
// In memory a played card is marked with a space, which the file cannot hold inside a value
// because spaces separate values; the reader turns this sign back into a space.
constexpr char kMemoriaGiocata = '_';
constexpr int kValoriPerSeme = 10;  // Memoria's values of one suit, 1..10

// A match file of a whole match is a few kilobytes: room for it from the start.
constexpr size_t kCapienzaTesto = 8192;
// Room for a space, the digits of a long and its sign.
constexpr size_t kCifreNumero = 24;
// Room for the end line: its key, the body's length and its signature.
constexpr size_t kRigaFinaleMassima = 64;
// The numbers below a thousand, written digit by digit.
constexpr long kDieci = 10, kCento = 100, kPiccolo = 1000;

// Builds the text in one growing buffer. Each value brings its own leading space, so a line is a
// key, its values and then riga(), which returns nothing and so ends the chain. The only
// operator<< takes a long: a uint8_t is therefore written as a number, not as a character.
class Scrittore {
  public:
    Scrittore() : t_(new char[kCapienzaTesto]), capienza_(kCapienzaTesto) {}
    Scrittore& chiave(std::string_view k) {
        metti(k);
        return *this;
    }
    // The number's digits go straight into the text, with no string nor copy of their own: the
    // file is written at every trick.
    Scrittore& operator<<(long v) {
        // Room is made before the pointer is taken, because spazio may move the text to a new
        // buffer and leave an older pointer dangling.
        spazio(kCifreNumero);
        char* p = t_.get() + n_;
        *p++ = ' ';
        // Most numbers are a card, a seat or a count of a few digits.
        if (v >= 0 && v < kPiccolo) {
            // The leading digits are skipped when the number is too small for them: 7 writes only
            // its last digit, while 205 writes 2, then 205 / 10 % 10 = 0, then 5.
            if (v >= kCento) *p++ = static_cast<char>('0' + v / kCento);
            if (v >= kDieci) *p++ = static_cast<char>('0' + v / kDieci % kDieci);
            *p++ = static_cast<char>('0' + v % kDieci);
        } else {
            // Takes negative numbers and those from 1000 up. The room reserved above holds the
            // longest 64-bit value with its sign, so the conversion cannot run out of space.
            p = std::to_chars(p, t_.get() + capienza_, v).ptr;
        }
        n_ = static_cast<size_t>(p - t_.get());
        return *this;
    }
    // The value is copied as it is. One that may contain spaces, such as a name, has to be the
    // last of its line, where the reader takes the whole rest; a newline in it would cut the line
    // in two.
    Scrittore& testo(std::string_view v) {
        spazio(1);
        t_[n_++] = ' ';
        metti(v);
        return *this;
    }
    void riga() {
        spazio(1);
        t_[n_++] = '\n';
    }
    // The text, with room for the end line that signs it.
    std::string fatto() const {
        std::string out;
        out.reserve(n_ + kRigaFinaleMassima);
        out.append(t_.get(), n_);
        return out;
    }

  private:
    // Room for `n` more characters.
    void spazio(size_t n) {
        if (n_ + n <= capienza_) return;
        // Doubling keeps the copies rare; the second term covers a single piece larger than that.
        // With 8000 of 8192 characters used, 10000 more need 18000, above the doubled 16384.
        capienza_ = std::max(2 * capienza_, n_ + n);
        std::unique_ptr<char[]> piu(new char[capienza_]);
        // Only the first n_ characters are copied, as the rest of the buffer was never written.
        std::copy(t_.get(), t_.get() + n_, piu.get());
        t_ = std::move(piu);
    }
    void metti(std::string_view v) {
        spazio(v.size());
        std::copy(v.begin(), v.end(), &t_[n_]);
        n_ += v.size();
    }

    std::unique_ptr<char[]> t_;  // the text so far: its first n_ characters
    // The buffer's size; n_ never passes it, because whatever appends calls spazio first.
    size_t capienza_;
    size_t n_ = 0;
};

// Reads the file a line at a time; every line starts with its key, then values separated by
// one space each.
class Lettore {
  public:
    // Keeps views into the text and copies nothing, so the text must outlive the reader and the
    // words it hands out.
    explicit Lettore(std::string_view testo) : resto_(testo) {}

    // riga_ counts the lines taken so far. The checks made after the last line was read therefore
    // report that line's number, not that of the line holding the wrong value.
    [[noreturn]] void errore(const std::string& cosa) const {
        throw ErrorePartita("file della partita non valido alla riga " + std::to_string(riga_) +
                            ": " + cosa);
    }

    // The next line, which must start with `k`; its values follow.
    void riga(std::string_view k) {
        if (resto_.empty()) errore("manca la riga " + std::string(k));
        const size_t fine = resto_.find('\n');
        if (fine == std::string_view::npos) errore("riga senza fine");
        corrente_ = resto_.substr(0, fine);
        resto_.remove_prefix(fine + 1);
        // Counted before the key is compared, so that a wrong key is reported with its own line
        // number.
        ++riga_;
        // The key must be followed by a space or by the end of the line. Without the second test
        // the key "accusi" would also accept the line "accusi_coppie 3".
        if (corrente_.substr(0, k.size()) != k ||
            (corrente_.size() > k.size() && corrente_[k.size()] != ' ')) {
            errore("attesa la riga " + std::string(k));
        }
        // Leaves the values with their leading space, as parola expects. The next call overwrites
        // whatever is left here, so values too many are noticed only if fineRiga is called first.
        corrente_.remove_prefix(k.size());
    }

    // The next value of the line, within [minimo, massimo].
    uint64_t numero(uint64_t minimo, uint64_t massimo) {
        const std::string_view v = parola();
        uint64_t n = 0;
        const auto [fine, err] = std::from_chars(v.data(), v.data() + v.size(), n);
        // Each number has a single accepted spelling: the digits must fill the whole word, and
        // "07" is refused where "7" is taken. An empty word, from two spaces in a row, is caught
        // before v[0] is looked at. A number too large for 64 bits comes back as an error from
        // from_chars.
        if (v.empty() || err != std::errc() || fine != v.data() + v.size() || v[0] == '+' ||
            (v.size() > 1 && v[0] == '0')) {
            errore("numero non valido");
        }
        if (n < minimo || n > massimo) errore("numero fuori intervallo");
        return n;
    }
    template <typename T>
    T n(long minimo, long massimo) {
        // The bounds must not be negative, since they are compared as unsigned numbers, and the
        // upper one must fit T, because the final cast checks nothing.
        return static_cast<T>(
            numero(static_cast<uint64_t>(minimo), static_cast<uint64_t>(massimo)));
    }

    // Takes one space and the word after it, leaving the next space in place: from " 12 5" it
    // returns "12" and leaves " 5". On the last word find gives npos, and substr then runs to the
    // end of the line.
    std::string_view parola() {
        if (corrente_.empty() || corrente_[0] != ' ') errore("valore mancante");
        corrente_.remove_prefix(1);
        const size_t fine = corrente_.find(' ');
        const std::string_view v = corrente_.substr(0, fine);
        corrente_.remove_prefix(v.size());
        return v;
    }

    // The rest of the line, after one space.
    std::string_view restoDellaRiga() {
        // The space must be there even when the text after it is empty. The line is emptied here,
        // so no fineRiga is needed after a name.
        if (corrente_.empty() || corrente_[0] != ' ') errore("valore mancante");
        const std::string_view v = corrente_.substr(1);
        corrente_ = {};
        return v;
    }

    void fineRiga() {
        if (!corrente_.empty()) errore("valori in più");
    }

    // How many characters were consumed, newlines included, up to the end of the current line.
    // `tutto` must be the same text the reader was built on.
    size_t letti(std::string_view tutto) const { return tutto.size() - resto_.size(); }
    bool finito() const { return resto_.empty(); }

  private:
    std::string_view resto_;
    std::string_view corrente_;
    int riga_ = 0;
};

// Writes everything but the end line, which testoPartita adds over the finished body.
void scriviCorpo(Scrittore& w, const Stato& s, const DatiPartita& d) {
    w.chiave(kIntestazione).riga();
    w.chiave("punto").testo(d.punto == PuntoSicuro::Mani ? "mani" : "punteggio").riga();
    w.chiave("casuale") << static_cast<long>(d.casuale.semiUsati) << d.casuale.seme
                        << static_cast<long>(d.casuale.estrazioni);
    w.riga();
    w.chiave("opzioni") << s.Chiamate_Tutti << s.Punteggio_Scelto << s.Livello;
    w.riga();
    for (int posto = 1; posto <= kPosti; ++posto) {
        (w.chiave("nome") << posto).testo(s.Nomi_Giocatori[posto]).riga();
    }
    w.chiave("mazzo");
    for (int i = 1; i <= kCarte; ++i) w << s.Mazzo[i];
    w.riga();
    w.chiave("andamento") << s.Cartaro << s.Turno << s.Primo_Di_Mano << s.Carte_Giocate
                          << s.Mano_Num << s.Smazzata << s.Pescate;
    w.riga();
    for (int posto = 1; posto <= kPosti; ++posto) {
        w.chiave("mano") << posto;
        // Hands are written as they stand, with kGiocata added to a card already played, so one
        // number tells both the card and whether it is still held.
        for (int n = 1; n <= kCartePerMano; ++n) w << s.Mani[posto][n];
        w.riga();
    }
    for (int posto = 1; posto <= kPosti; ++posto) {
        w.chiave("memoria") << posto;
        for (int seme = 1; seme <= kSemi; ++seme) {
            char g[kValoriPerSeme];
            for (int v = 1; v <= kValoriPerSeme; ++v) {
                // Any sign other than NUL and kSegnoTenuta is written as played. The ten
                // characters have no terminating NUL, hence the view with an explicit length
                // below.
                const char c = s.Memoria[posto][seme][v];
                g[v - 1] = c == '\0'           ? kMemoriaVuota
                           : c == kSegnoTenuta ? kSegnoTenuta
                                               : kMemoriaGiocata;
            }
            w.testo(std::string_view(g, kValoriPerSeme));
        }
        w.riga();
    }
    w.chiave("tavolo");
    for (int posto = 1; posto <= kPosti; ++posto) w << s.Tavolo[posto];
    for (int posto = 1; posto <= kPosti; ++posto) w << s.Ultima_Presa[posto];
    w << s.Carta_Scelta << s.Posto_Scelto;
    w.riga();
    w.chiave("segnali");
    for (int posto = 1; posto <= kPosti; ++posto) w << s.Segnale[posto];
    for (int posto = 1; posto <= kPosti; ++posto) w << (s.Accuso_Annunciato[posto] ? 1 : 0);
    w.riga();
    // The count goes first, so the reader knows how many groups of seat, card and signal to
    // expect.
    w.chiave("storia") << static_cast<long>(s.Storia.size());
    for (const Giocata& g : s.Storia) w << g.posto << g.carta << g.segnale;
    w.riga();
    w.chiave("computer") << s.Seme_Esame;
    for (int posto = 1; posto <= kPosti; ++posto) w << s.Seme_Da_Ritornare[posto];
    w.riga();
    w.chiave("sorteggio");
    for (int posto = 1; posto <= kPosti; ++posto) w << s.Carte_Cartaro[posto];
    w.riga();
    for (int posto = 1; posto <= kPosti; ++posto) {
        w.chiave("accusi") << posto;
        for (int v = 0; v <= 3; ++v)
            for (int seme = 0; seme <= kSemi; ++seme) w << s.Accusi[posto][v][seme];
        const Dichiarazione& dc = s.Accuso_Dichiarato[posto];
        for (int v = 1; v <= 3; ++v) w << dc.valore[v];
        for (int seme = 1; seme <= kSemi; ++seme) w << dc.seme[seme];
        w << s.Punti_Accuso[posto];
        w.riga();
    }
    w.chiave("punti") << s.Punti_Carte[1] << s.Punti_Carte[2] << s.Totali[1] << s.Totali[2]
                      << (s.Ripeti_Attivo != 0 ? 1 : 0);
    w.riga();
    // Entry 0 of both tables is unused: the size written is that of the deals alone, and the
    // values start from deal 1. An empty table would make size() - 1 wrap around, so each must
    // hold at least entry 0.
    for (const auto* tabella : {&s.Punti_Coppia_A, &s.Punti_Coppia_B}) {
        w.chiave(tabella == &s.Punti_Coppia_A ? "coppia_a" : "coppia_b")
            << static_cast<long>(tabella->size() - 1);
        for (size_t k = 1; k < tabella->size(); ++k) w << (*tabella)[k];
        w.riga();
    }
    w.chiave("accusi_coppie") << static_cast<long>(d.accusi.size());
    for (const auto& a : d.accusi) w << a[1] << a[2];
    w.riga();
    // This line is there only for a match being closed; the reader notices it by the characters
    // still left in the signed body. The date is clamped to the reader's own limits, so an odd
    // clock, say a year 10000, is stored as 9999 instead of making the file unreadable.
    if (const auto& c = d.chiusura) {
        const DataOra& q = c->quando;
        w.chiave("chiusa") << c->esito << c->totali[1] << c->totali[2] << c->smazzate
                           << std::clamp(q.anno, 0, kAnnoMassimo) << std::clamp(q.mese, 0, 12)
                           << std::clamp(q.giorno, 0, 31) << std::clamp(q.ora, 0, 23)
                           << std::clamp(q.minuto, 0, 59);
        w.testo(c->registro).riga();
    }
}

// The whole points a settled deal gives the two pairs together, declarations aside: the cards'
// and the last trick's thirds, split any way between the pairs, each pair's fraction dropped.
constexpr int puntiMinimiDiUnaSmazzata() {
    Terzi mazzo = kUltimaMano;
    for (int c = 1; c <= kCarte; ++c) mazzo += terziCarta(static_cast<uint8_t>(c));
    int minimo = mazzo;
    // Every split has to be tried because the loss depends on it: four thirds split 1 and 3 keep
    // one whole point, split 2 and 2 they keep none.
    for (Terzi a = 0; a <= mazzo; ++a)
        minimo = std::min(minimo, puntiInteri(a) + puntiInteri(mazzo - a));
    return minimo;
}
// Worked out at compile time from the card values. Declarations can only add to it, so it is the
// least a settled deal may show in the two tables together.
constexpr int kPuntiMinimiSmazzata = puntiMinimiDiUnaSmazzata();
// Higher than the number of any trick, so a card still in hand counts as played later than
// whichever trick it is compared with.
constexpr int kNessunaPresa = kCartePerMano + 1;  // the trick of a card never played

// True when a match with these totals is over: the game then keeps no file of it, except one
// being counted in the record.
bool partitaFinita(const std::array<uint8_t, 3>& totali, uint8_t punteggioScelto) {
    // The file keeps only which goal was chosen, so the goal itself is looked up in a scratch
    // state filled with the fixed tables.
    Stato fisse;
    riempiTabelleFisse(fisse);
    const int meta = fisse.Mete[punteggioScelto];
    // A tie never ends a match: with a goal of 21, 21 to 21 goes on and 22 to 21 is over.
    return totali[1] != totali[2] && (totali[1] >= meta || totali[2] >= meta);
}

// The hands, the deck and the count of cards played must tell one story.
void controlloCarte(Lettore& r, const Stato& s, PuntoSicuro punto) {
    std::array<int, kCarte + 1> vista{};
    int giocate = 0;
    for (int posto = 1; posto <= kPosti; ++posto) {
        for (int n = 1; n <= kCartePerMano; ++n) {
            // Entries above kGiocata are played cards; taking it off gives the card itself, so
            // held and played cards are counted together.
            const int voce = s.Mani[posto][n];
            const int c = voce > kGiocata ? voce - kGiocata : voce;
            if (c < 1 || c > kCarte) r.errore("mano incompleta");
            ++vista[c];
            if (voce > kGiocata) ++giocate;
        }
    }
    std::array<bool, kCarte + 1> nelMazzo{};
    for (int i = 1; i <= kCarte; ++i) {
        // The hands have exactly as many slots as there are cards, so a missing card always shows
        // up as another one repeated; the same reasoning covers the deck below.
        if (vista[i] != 1) r.errore("carta ripetuta nelle mani");
        nelMazzo[s.Mazzo[i]] = true;
    }
    for (int i = 1; i <= kCarte; ++i)
        if (!nelMazzo[i]) r.errore("mazzo incompleto");
    if (giocate != s.Carte_Giocate || static_cast<int>(s.Storia.size()) != giocate)
        r.errore("carte giocate non coerenti");
    // A match is saved only between tricks: after 12 cards the trick number must be 12 / 4 + 1 =
    // 4. After the last card it is one more than the tricks of a deal.
    if (s.Carte_Giocate % kPosti != 0 || s.Mano_Num != s.Carte_Giocate / kPosti + 1)
        r.errore("non è un punto sicuro");
    if (punto == PuntoSicuro::Punteggio && s.Carte_Giocate != kCarte)
        r.errore("punteggio prima della fine della smazzata");
    // Each card of the history must be marked as played in the hand of the seat it names, and
    // appear once. As the counts were found equal above, the history then covers the played cards
    // exactly.
    std::array<bool, kCarte + 1> inStoria{};
    for (const Giocata& g : s.Storia) {
        bool trovata = false;
        for (int n = 1; n <= kCartePerMano; ++n)
            trovata |= s.Mani[g.posto][n] == g.carta + kGiocata;
        if (!trovata || inStoria[g.carta]) r.errore("storia non coerente con le mani");
        inStoria[g.carta] = true;
    }
}

// The tricks of the history as the rules play them: each led by the winner of the one before
// (the first by the seat after the dealer), the seats in turn, each following suit while it
// could; the turn, the table, the card points of the deal and the totals of the match follow.
void controlloPrese(Lettore& r, const Stato& s, const DatiPartita& d) {
    // The trick in which each card was played.
    std::array<int, kCarte + 1> presaDi;
    presaDi.fill(kNessunaPresa);
    // The history is in order of play, four cards to a trick, so the card at index 13 belongs to
    // trick 3, counting from 0.
    for (size_t i = 0; i < s.Storia.size(); ++i)
        presaDi[s.Storia[i].carta] = static_cast<int>(i) / kPosti;
    // Tells whether the seat still held a card of the suit once trick `presa` was over. The
    // comparison is strict, so the card played in that very trick does not count as one kept back.
    const auto teneva = [&](int posto, uint8_t seme, int presa) {
        for (int n = 1; n <= kCartePerMano; ++n) {
            const int voce = s.Mani[posto][n];
            const auto c = static_cast<uint8_t>(voce > kGiocata ? voce - kGiocata : voce);
            if (Seme(c) == seme && presaDi[c] > presa) return true;
        }
        return false;
    };

    std::array<Terzi, 3> terzi{};
    std::array<uint8_t, 5> presa{};
    // primoDellUltima keeps the leader of the last trick, since by the end of the loop primo has
    // already become its winner.
    uint8_t primo = prossimo(s.Cartaro), primoDellUltima = primo;
    const int prese = static_cast<int>(s.Storia.size()) / kPosti;
    for (int k = 0; k < prese; ++k) {
        for (int j = 0; j < kPosti; ++j) {
            const Giocata& g = s.Storia[static_cast<size_t>(k * kPosti + j)];
            // Seats go round from the leader: with primo 3 the four cards must come from seats 3,
            // 4, 1 and 2. This also means that all four entries of presa are overwritten in each
            // trick, so it needs no clearing.
            if (g.posto != (primo - 1 + j) % kPosti + 1) r.errore("storia fuori turno");
            presa[g.posto] = g.carta;
        }
        const uint8_t seme = Seme(presa[primo]);
        for (int posto = 1; posto <= kPosti; ++posto) {
            // A card of another suit is accepted only if the seat had none of the suit led; later
            // play or the remaining hand gives away a card kept back.
            if (Seme(presa[posto]) != seme && teneva(posto, seme, k))
                r.errore("storia senza risposta al seme");
        }
        const int vincitore = vincitoreDellaPresa(presa, primo);
        for (int posto = 1; posto <= kPosti; ++posto)
            terzi[coppia(vincitore)] += terziCarta(presa[posto]);
        primoDellUltima = primo;
        primo = static_cast<uint8_t>(vincitore);
    }
    // Holds at every safe point: before the first trick primo is still the seat after the dealer,
    // afterwards it is the winner of the latest trick.
    if (s.Turno != primo || s.Primo_Di_Mano != primo) r.errore("turno non coerente");
    for (int posto = 1; posto <= kPosti; ++posto)
        if (s.Segnale[posto] != 0) r.errore("chiamata fuori da una presa");
    // The last trick gathered stays on the table sorted by strength, and by seat as the last
    // trick; before the first, the table is bare.
    Stato tavolo;
    // DETERMINO_TURNO copies the trick by seat into Ultima_Presa and then sorts Tavolo, so this
    // one call yields both arrays to compare. With no trick taken the scratch state stays as it
    // was created.
    if (prese > 0) {
        tavolo.Tavolo = presa;
        tavolo.Primo_Di_Mano = primoDellUltima;
        DETERMINO_TURNO(tavolo);
    }
    if (s.Tavolo != tavolo.Tavolo || s.Ultima_Presa != tavolo.Ultima_Presa)
        r.errore("tavolo non coerente con la storia");

    // The deal's points: its cards' thirds, to the pair that took them, with the pairs'
    // declarations from the first card on; settled, the fractions dropped and the last trick
    // added.
    const bool saldata = d.punto == PuntoSicuro::Punteggio;
    // The seats facing each other play together: 1 and 3 are the first pair, 2 and 4 the second.
    const std::array<int, 3> accuso = {0, s.Punti_Accuso[1] + s.Punti_Accuso[3],
                                       s.Punti_Accuso[2] + s.Punti_Accuso[4]};
    for (int c = 1; c <= 2; ++c) {
        // On settling, fractions of a point are lost: 17 thirds are 5 whole points, kept as 15
        // thirds. During the deal the exact thirds stand.
        const Terzi carte = saldata ? puntiInteri(terzi[c]) * kTerziPerPunto : terzi[c];
        if (s.Punti_Carte[c] != carte) r.errore("punti delle carte non coerenti");
        // Once the deal is settled, Turno is the winner of its last trick. That bonus goes into
        // the deal's table entry but not into Punti_Carte.
        const Terzi ultima = saldata && coppia(s.Turno) == c ? kUltimaMano : 0;
        const auto& tabella = c == 1 ? s.Punti_Coppia_A : s.Punti_Coppia_B;
        if (tabella[s.Smazzata] != carte + accuso[c] * kTerziPerPunto + ultima)
            r.errore("punti della smazzata non coerenti");
        for (size_t k = s.Smazzata + 1u; k < tabella.size(); ++k)
            if (tabella[k] != 0) r.errore("punti di una smazzata non giocata");
    }

    // The match's totals: the whole points of the deals settled, each a whole deal's worth.
    std::array<int, 3> somma{};
    // The deal in progress already has figures in the tables, but it joins the totals only once
    // settled; at a safe point between tricks the sum stops one deal earlier.
    const int ultimaSaldata = saldata ? s.Smazzata : s.Smazzata - 1;
    for (int k = 1; k <= ultimaSaldata; ++k) {
        const Terzi a = s.Punti_Coppia_A[static_cast<size_t>(k)];
        const Terzi b = s.Punti_Coppia_B[static_cast<size_t>(k)];
        if (a % kTerziPerPunto != 0 || b % kTerziPerPunto != 0 ||
            puntiInteri(a) + puntiInteri(b) < kPuntiMinimiSmazzata)
            r.errore("smazzata saldata non coerente");
        somma[1] += puntiInteri(a);
        somma[2] += puntiInteri(b);
    }
    // The sum is kept in int, so one too large for the stored uint8_t totals shows as a difference
    // instead of wrapping round to match.
    if (somma[1] != s.Totali[1] || somma[2] != s.Totali[2]) r.errore("totali non coerenti");
    if (d.accusi.size() > s.Smazzata + 1u) r.errore("accusi di smazzate non giocate");

    // A match over is kept only while it is being counted, and then as it ended.
    const bool finita = partitaFinita(s.Totali, s.Punteggio_Scelto);
    if (!d.chiusura) {
        if (finita) r.errore("partita già finita");
        return;
    }
    const ChiusuraPartita& c = *d.chiusura;
    // The closing line must repeat the totals and cannot claim more deals than were settled;
    // riprendoPartita counts one deal fewer when the match was given up in the middle of one.
    if (c.totali != s.Totali || c.smazzate > ultimaSaldata) r.errore("chiusura non coerente");
    // A won or lost match must really be over, and won means that the first pair is ahead. Equal
    // totals cannot reach the second test, as partitaFinita is false for them.
    if (c.esito != kEsitoAbbandonata &&
        (!finita || (c.esito == kEsitoVinta) != (s.Totali[1] > s.Totali[2])))
        r.errore("chiusura non coerente");
}

}  // namespace

std::string testoPartita(const Stato& s, const DatiPartita& d) {
    Scrittore w;
    scriviCorpo(w, s, d);
    // The signature covers the body as it stands, so nothing may be changed or added to the text
    // after this call.
    return conRigaFinale(w.fatto());
}

// Fills a match of its own and returns it only after the last check, so a refused file leaves the
// running game's state untouched.
PartitaLetta leggiTestoPartita(std::string_view testo) {
    PartitaLetta out;
    Stato& s = out.s;
    DatiPartita& d = out.dati;
    Lettore r(testo);

    // The end line first: a file cut short or changed is refused before anything is read.
    const std::optional<std::string_view> firmato = corpoFirmato(testo);
    // Thrown directly and not through errore, as no line has been read yet and there is no number
    // to report.
    if (!firmato) throw ErrorePartita("file della partita incompleto o alterato");
    const std::string_view corpo = *firmato;

    r.riga(kIntestazione);
    r.fineRiga();
    r.riga("punto");
    const std::string_view punto = r.parola();
    if (punto == "mani")
        d.punto = PuntoSicuro::Mani;
    else if (punto == "punteggio")
        d.punto = PuntoSicuro::Punteggio;
    else
        r.errore("punto sconosciuto");
    r.fineRiga();
    r.riga("casuale");
    d.casuale.semiUsati = r.numero(1, kSemiMassimi);
    d.casuale.seme = static_cast<uint32_t>(r.numero(0, UINT32_MAX));
    d.casuale.estrazioni = r.numero(0, kEstrazioniMassime);
    r.fineRiga();
    r.riga("opzioni");
    s.Chiamate_Tutti = r.n<uint8_t>(1, 2);
    s.Punteggio_Scelto = r.n<uint8_t>(0, 1);
    s.Livello = r.n<uint8_t>(kLivelloNormale, kLivelloCampione);
    r.fineRiga();
    for (int posto = 1; posto <= kPosti; ++posto) {
        r.riga("nome");
        if (r.n<int>(posto, posto) != posto) r.errore("posto");
        // A name is taken as the name editor admits it, whatever wrote it.
        s.Nomi_Giocatori[posto] = nomeAmmesso(r.restoDellaRiga());
    }
    r.riga("mazzo");
    for (int i = 1; i <= kCarte; ++i) s.Mazzo[i] = r.n<int16_t>(1, kCarte);
    r.fineRiga();
    r.riga("andamento");
    s.Cartaro = r.n<uint8_t>(0, kPosti);
    s.Turno = r.n<uint8_t>(1, kPosti);
    s.Primo_Di_Mano = r.n<uint8_t>(1, kPosti);
    s.Carte_Giocate = r.n<uint8_t>(0, kCarte);
    // One more than the tricks of a deal is allowed, because the number has already moved on once
    // the last trick is gathered.
    s.Mano_Num = r.n<uint8_t>(1, kCartePerMano + 1);
    s.Smazzata = r.n<uint8_t>(1, UINT8_MAX);
    s.Pescate = r.n<int16_t>(0, kCarte + 1);
    r.fineRiga();
    for (int posto = 1; posto <= kPosti; ++posto) {
        r.riga("mano");
        // With both bounds equal to the seat, the lines must come in seat order: "mano 3" where
        // seat 2 is due is refused.
        r.n<int>(posto, posto);
        for (int n = 1; n <= kCartePerMano; ++n) {
            const auto c = r.n<uint8_t>(1, kGiocata + kCarte);
            // The numbers between the last card and kGiocata stand for neither a held nor a played
            // card, yet the single range above lets them through.
            if (c > kCarte && c <= kGiocata) r.errore("carta non valida");
            s.Mani[posto][n] = c;
        }
        r.fineRiga();
    }
    for (int posto = 1; posto <= kPosti; ++posto) {
        r.riga("memoria");
        r.n<int>(posto, posto);
        for (int seme = 1; seme <= kSemi; ++seme) {
            const std::string_view g = r.parola();
            if (g.size() != kValoriPerSeme) r.errore("memoria non valida");
            for (int v = 1; v <= kValoriPerSeme; ++v) {
                const char c = g[v - 1];
                if (c != kMemoriaVuota && c != kSegnoTenuta && c != kMemoriaGiocata)
                    r.errore("memoria non valida");
                // Undoes the writer's signs: the dot becomes NUL, the underscore a space, and the
                // held sign stays as it is.
                s.Memoria[posto][seme][v] = c == kMemoriaVuota     ? '\0'
                                            : c == kMemoriaGiocata ? ' '
                                                                   : kSegnoTenuta;
            }
        }
        r.fineRiga();
    }
    r.riga("tavolo");
    for (int posto = 1; posto <= kPosti; ++posto) s.Tavolo[posto] = r.n<uint8_t>(0, kCarte);
    for (int posto = 1; posto <= kPosti; ++posto) s.Ultima_Presa[posto] = r.n<uint8_t>(0, kCarte);
    s.Carta_Scelta = r.n<uint8_t>(0, kCarte);
    s.Posto_Scelto = r.n<uint8_t>(0, kCartePerMano);
    r.fineRiga();
    r.riga("segnali");
    for (int posto = 1; posto <= kPosti; ++posto) s.Segnale[posto] = r.n<uint8_t>(0, kStriscio);
    for (int posto = 1; posto <= kPosti; ++posto) s.Accuso_Annunciato[posto] = r.n<int>(0, 1) != 0;
    r.fineRiga();
    r.riga("storia");
    // Too few values for this count fail inside the loop as missing, too many are caught by
    // fineRiga.
    const auto giocate = r.n<int>(0, kCarte);
    for (int i = 0; i < giocate; ++i) {
        Giocata g;
        g.posto = r.n<uint8_t>(1, kPosti);
        g.carta = r.n<uint8_t>(1, kCarte);
        g.segnale = r.n<uint8_t>(0, kStriscio);
        s.Storia.push_back(g);
    }
    r.fineRiga();
    r.riga("computer");
    s.Seme_Esame = r.n<uint8_t>(0, kSemi);
    for (int posto = 1; posto <= kPosti; ++posto)
        s.Seme_Da_Ritornare[posto] = r.n<uint8_t>(0, kSemi);
    r.fineRiga();
    r.riga("sorteggio");
    for (int posto = 1; posto <= kPosti; ++posto) s.Carte_Cartaro[posto] = r.n<uint8_t>(0, 10);
    r.fineRiga();
    for (int posto = 1; posto <= kPosti; ++posto) {
        r.riga("accusi");
        r.n<int>(posto, posto);
        for (int v = 0; v <= 3; ++v)
            for (int seme = 0; seme <= kSemi; ++seme) s.Accusi[posto][v][seme] = r.n<uint8_t>(0, 1);
        Dichiarazione& dc = s.Accuso_Dichiarato[posto];
        for (int v = 1; v <= 3; ++v) {
            dc.valore[v] = r.n<uint8_t>(0, kAccusoQuattro);
            // Allowed values are 0 to kSemi and kAccusoQuattro alone, so anything lying between
            // the two is refused here.
            if (dc.valore[v] > kSemi && dc.valore[v] != kAccusoQuattro) r.errore("accuso");
        }
        for (int seme = 1; seme <= kSemi; ++seme) {
            dc.seme[seme] = r.n<uint8_t>(0, kAccusoNapoletana);
            if (dc.seme[seme] != 0 && dc.seme[seme] != kAccusoNapoletana) r.errore("accuso");
        }
        s.Punti_Accuso[posto] = r.n<uint8_t>(0, kPuntiAccusoMassimi);
        r.fineRiga();
    }
    r.riga("punti");
    s.Punti_Carte[1] = r.n<Terzi>(0, kTerziMassimi);
    s.Punti_Carte[2] = r.n<Terzi>(0, kTerziMassimi);
    s.Totali[1] = r.n<uint8_t>(0, UINT8_MAX);
    s.Totali[2] = r.n<uint8_t>(0, UINT8_MAX);
    s.Ripeti_Attivo = r.n<int>(0, 1) != 0 ? kVero : kFalso;
    r.fineRiga();
    for (auto* tabella : {&s.Punti_Coppia_A, &s.Punti_Coppia_B}) {
        r.riga(tabella == &s.Punti_Coppia_A ? "coppia_a" : "coppia_b");
        const auto n = r.n<int>(Punteggio::kSmazzateBase, kSmazzateMassime);
        // One entry more than the deals, since deal k is kept at index k and entry 0 stays zero.
        tabella->assign(static_cast<size_t>(n) + 1, 0);
        for (int k = 1; k <= n; ++k) (*tabella)[k] = r.n<Terzi>(0, kTerziMassimi);
        r.fineRiga();
    }
    // Both tables must reach the current deal, because controlloPrese looks up entry Smazzata in
    // them without checking the size.
    if (s.Smazzata >= static_cast<int>(s.Punti_Coppia_A.size()) ||
        s.Smazzata >= static_cast<int>(s.Punti_Coppia_B.size())) {
        r.errore("punti delle smazzate mancanti");
    }
    r.riga("accusi_coppie");
    const auto smazzate = r.n<int>(0, kSmazzateMassime + 1);
    d.accusi.assign(static_cast<size_t>(smazzate), {});
    for (auto& a : d.accusi) {
        a[1] = r.n<uint8_t>(0, kAccusiMassimi);
        a[2] = r.n<uint8_t>(0, kAccusiMassimi);
    }
    r.fineRiga();
    // Whatever the signed body still holds must be the closing line. The reader runs over the
    // whole text, end line included, so the position is compared with the body's length and not
    // with the end of the text.
    if (r.letti(testo) != corpo.size()) {
        r.riga("chiusa");
        ChiusuraPartita c;
        c.esito = r.n<uint8_t>(kEsitoVinta, kEsitoAbbandonata);
        c.totali[1] = r.n<uint8_t>(0, UINT8_MAX);
        c.totali[2] = r.n<uint8_t>(0, UINT8_MAX);
        c.smazzate = r.n<int>(0, kSmazzateMassime);
        c.quando.anno = r.n<int>(0, kAnnoMassimo);
        c.quando.mese = r.n<int>(0, 12);
        c.quando.giorno = r.n<int>(0, 31);
        c.quando.ora = r.n<int>(0, 23);
        c.quando.minuto = r.n<int>(0, 59);
        const std::string_view registro = r.parola();
        // The fingerprint must have its exact length in lower-case hexadecimal digits, as it is
        // later compared as text with the record's own.
        if (registro.size() != kCifreImpronta ||
            registro.find_first_not_of("0123456789abcdef") != std::string_view::npos)
            r.errore("impronta del registro non valida");
        c.registro = std::string(registro);
        r.fineRiga();
        d.chiusura = std::move(c);
    }
    if (r.letti(testo) != corpo.size()) r.errore("righe in più");
    // The order matters: controlloPrese replays whole tricks and relies on the hands, the history
    // and the number of cards having been found consistent here.
    controlloCarte(r, s, d.punto);
    controlloPrese(r, s, d);
    return out;
}

// Copies the five listed parts of the state and the single fields below them; what is not named
// keeps the value it has in the running game. A new field that the file stores outside those parts
// needs its own line here, or it is read and then lost on resuming.
void riportoPartita(const Stato& letto, Stato& s) {
    static_cast<Carte&>(s) = letto;
    static_cast<Andamento&>(s) = letto;
    static_cast<MemoriaDelComputer&>(s) = letto;
    static_cast<Sorteggio&>(s) = letto;
    static_cast<Punteggio&>(s) = letto;
    s.Chiamate_Tutti = letto.Chiamate_Tutti;
    s.Punteggio_Scelto = letto.Punteggio_Scelto;
    s.Livello = letto.Livello;
    s.Nomi_Giocatori = letto.Nomi_Giocatori;
    s.Ripeti_Attivo = letto.Ripeti_Attivo;
}

}  // namespace tressette
