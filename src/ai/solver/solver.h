// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact solver of a deal whose four hands are all known. From any point of the deal (at the
// start of a trick or inside one) it finds the best result each pair can force for the rest of
// the deal, by the game's own accounting: at the end of the deal a pair's thirds turn into whole
// points with the fraction dropped, the last trick adds a whole point, and the thirds break ties
// (a result is kWholePointWeight * whole points + thirds, see ai/deal_value.h; the pairs' results
// add up to kDealValue over a whole deal). It also finds the value of every legal card of the
// seat to play.
//
// The search is alpha-beta over the cards, always to the end of the deal, run as a sequence of
// null-window searches (MTD). What makes it fast:
//  - equivalent cards are tried once: cards of one suit in one hand, with no card still in play
//    between them and the same points, play alike;
//  - a transposition table at the start of every trick, keyed on the cards' relative order so
//    that positions differing only in cards already played share an entry (position_key.h);
//    entries hold bounds, so every null-window search profits from the others, and the bounds
//    found with one remainder of pair 0's thirds modulo 3 also bound the other two;
//  - move ordering: the table's best lead first (else the lead that last cut the search off
//    with as many tricks left and the same leader), then cards that surely win a trick, that give
//    points to a trick the partner surely takes, or that cost the least to a trick that is lost;
//  - bounds that need no search: the points still in play, and the tricks the leader surely
//    takes with its top cards;
//  - the last two tricks played out in small tables, with no look-up (quicker than the memory
//    access);
//  - the null-window searches start from a greedy playout's result (first_guess.h), unless the
//    caller has a better guess.

#include <array>
#include <vector>

#include "ai/card_bits.h"
#include "ai/deal_value.h"
#include "ai/solver/move_order.h"
#include "ai/solver/transposition_table.h"

namespace tressette::solver {

using namespace ai;  // the searches' cards and results

// A deal as far as it has gone: the cards each seat holds, the trick on the table and the
// thirds each pair has taken in finished tricks.
struct Deal {
    std::array<Cards, kSeats> hands{};
    int leader = 0;   // the seat that leads (or led) the current trick
    int inTrick = 0;  // cards already on the table, 0..3
    std::array<int, kSeats> trick{kNoCard, kNoCard, kNoCard, kNoCard};  // in play order
    std::array<int, 2> thirds{};

    int toPlay() const { return (leader + inTrick) & 3; }
    // The legal cards of the seat to play: those of the suit led when it holds any.
    Cards legal() const;
};

struct CardValue {
    int card = kNoCard;
    int value = 0;  // the result the seat's pair can force after playing this card
};

struct Solution {
    bool complete = false;         // false when the node limit stopped the search
    std::array<int, 2> value{};    // the best result each pair can force
    int best = kNoCard;            // a card of the seat to play that forces it
    std::vector<CardValue> cards;  // every legal card of the seat to play
    long nodes = 0;
};

class Solver {
  public:
    static constexpr int kDefaultTableBits = 20;
    // A table of 2^tableBits entries; with 0, no table at all (a slower search that shares none
    // of the table's work, as a check on it).
    static constexpr int kNoTable = 0;
    explicit Solver(int tableBits = kDefaultTableBits);

    // The best result of each pair and a card that forces it.
    Solution solve(const Deal& deal);
    // The same, with the value of every legal card of the seat to play. A guess of the value
    // for pair 0, guessA (such as that of a like deal just solved) saves searches when it is close;
    // it never changes the values. Without one, the greedy playout's result serves.
    static constexpr int kNoGuess = -1;
    Solution solveEveryCard(const Deal& deal, int guessA = kNoGuess);

    // Forgets every position searched so far: the searches that follow do the same work, and so
    // count the same nodes, whatever was searched before.
    void forget() {
        table_.forget();
        for (auto& k : killer_) k.fill(kNoCard);
    }

    // The searches stop, incomplete, after this many nodes (cards played in the search) in
    // all; 0 for no limit. The count starts again with each call to setNodeLimit.
    void setNodeLimit(long nodes);

    // What the searches did since the solver was made: how many null-window searches, and by
    // the number of tricks left, how many trick starts were searched and how many of them were
    // found in the table. The null-window searches of a value are also counted, with the nodes
    // they took, by what they asked (whether a number of whole points can be reached, or which
    // thirds within it) and by their answer (reached or not).
    struct Stats {
        enum Question { kWholePoints, kThirds };
        std::array<std::array<long, 2>, 2> searchesBy{}, nodesBy{};  // [question][reached]
        long searches() const {
            return searchesBy[0][0] + searchesBy[0][1] + searchesBy[1][0] + searchesBy[1][1];
        }
        std::array<long, kTricks + 1> leads{}, hits{};
        std::array<long, kTricks + 1> cards{};  // cards played in the searches
    };
    const Stats& stats() const { return stats_; }

  private:
    // Counts cards played in the search, by the tricks left.
    void tally(int tricksLeft, int cards) {
        nodes_ += cards;
        stats_.cards[tricksLeft] += cards;
    }
    int lead(int alpha, int beta);
    int follow(int ply, int winSeat, int winCard, int trickThirds, int alpha, int beta);
    int close(int winSeat, int trickThirds, int alpha, int beta);
    int lastTrick();
    int twoTricks(int alpha, int beta);

    // The value of the current point of the deal for pair 0, found by null-window searches.
    int valueFromHere(int guess);
    int searchHere(int alpha, int beta);
    void setUp(const Deal& deal);

    // The point the search starts from, and the root's cards played and taken back.
    struct RootState {
        std::array<Cards, kSeats> hands;
        int leader, thirdsA, thirdsLeft, tricksLeft, ply, winSeat, winCard, trickThirds;
    };
    RootState saveRoot() const;
    void restoreRoot(const RootState& r);
    void playAtRoot(int card);
    void rootMoves(const Deal& deal, MoveList& moves) const;
    static Cards rootInPlay(const Deal& deal);

    TranspositionTable table_;
    bool tableOn_;
    // By the tricks left and the leader: the last lead that cut the search off, tried first
    // where the table has no lead to offer.
    std::array<std::array<int, kSeats>, kTricks + 1> killer_;
    std::array<Cards, kSeats> hand_{};
    int leader_ = 0;
    int thirdsA_ = 0;
    int thirdsLeft_ = 0;  // thirds of the cards not yet in a closed trick
    int tricksLeft_ = 0;  // tricks not yet closed, the current one included
    // The trick on the table at the point being searched from.
    int ply_ = 0;
    int winSeat_ = 0, winCard_ = kNoCard, trickThirds_ = 0;

    Stats stats_;
    long nodes_ = 0;
    long limit_ = 0;
    bool stopped_ = false;
};

}  // namespace tressette::solver
