// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/solver/solver.h"

#include <algorithm>

#include "ai/solver/first_guess.h"
#include "ai/solver/move_order.h"
#include "ai/solver/position_key.h"
#include "ai/solver/quick_bounds.h"

namespace tressette::solver {

namespace {

constexpr int kInfinity = 1 << 14;
// Endings this short are played out exactly (twoTricks) rather than looked up in the table:
// quicker than a memory access.
constexpr int kUntabledTricks = 2;

// The value of the rest of the deal depends on pair 0's thirds so far only through their
// remainder modulo 3 (the table keeps bounds for each) and through this offset, which the table
// leaves out of its bounds: every 3 thirds already taken are a whole point (kWholePointWeight) and
// 3 thirds.
int valueOffset(int thirdsA) {
    return (kWholePointWeight + kThirdsPerPoint) * (thirdsA / kThirdsPerPoint);
}

Cards allCards(const std::array<Cards, kSeats>& h) {
    return h[0] | h[1] | h[2] | h[3];
}

}  // namespace

Cards Deal::legal() const {
    return legalCards(hands[toPlay()], inTrick == 0 ? -1 : suitOf(trick[0]));
}

Solver::Solver(int tableBits) : table_(std::max(tableBits, 1)), tableOn_(tableBits != kNoTable) {
    forget();  // no killer leads yet
}

void Solver::setNodeLimit(long nodes) {
    limit_ = nodes;
    nodes_ = 0;
    stopped_ = false;
}

int Solver::lastTrick() {
    int cards[kSeats];
    int thirds = 0;
    for (int k = 0; k < kSeats; ++k) {
        cards[k] = lowest(hand_[(leader_ + k) & 3]);
        thirds += thirdsOf(cards[k]);
    }
    tally(1, kSeats);
    const bool ours = pairOf(trickWinner(leader_, cards)) == 0;
    return dealValue(thirdsA_ + (ours ? thirds : 0), ours);
}

// The last two tricks, every card tried with alpha-beta: pair 0 takes the largest result and
// pair 1 the smallest at each card. Exact within the window, and cheaper than a table look-up.
int Solver::twoTricks(int alpha, int beta) {
    const int lower = dealValue(thirdsA_, false), upper = dealValue(thirdsA_ + thirdsLeft_, true);
    if (lower >= beta) return lower;
    if (upper <= alpha) return upper;
    // Each seat, in play order from the leader, holds two cards: card[k][0] and card[k][1]; the
    // one it does not play to the first trick it plays to the last.
    const int l = leader_;
    int card[kSeats][2], thirds[kSeats][2];
    Cards held[kSeats];
    std::array<int8_t, kSuits * kLane> seatOf{};  // by card: the seat holding it, in play order
    for (int k = 0; k < kSeats; ++k) {
        const Cards h = hand_[(l + k) & 3];
        held[k] = h;
        card[k][0] = lowest(h);
        card[k][1] = highest(h);
        thirds[k][0] = thirdsOf(card[k][0]);
        thirds[k][1] = thirdsOf(card[k][1]);
        seatOf[card[k][0]] = seatOf[card[k][1]] = static_cast<int8_t>(k);
    }
    const Cards all = allCards(hand_);
    int leaves = 0;
    // The result once every seat's first card is chosen (j0..j3 = 0 or 1). Each trick goes to
    // the strongest card of the suit led, the highest of the trick's cards in that suit.
    auto leaf = [&](int j0, int j1, int j2, int j3) {
        ++leaves;
        const Cards first =
            bit(card[0][j0]) | bit(card[1][j1]) | bit(card[2][j2]) | bit(card[3][j3]);
        const int firstThirds = thirds[0][j0] + thirds[1][j1] + thirds[2][j2] + thirds[3][j3];
        const int w = seatOf[highest(first & suitCards(suitOf(card[0][j0])))];
        const Cards last = all & ~first;
        const int lastLed = suitOf(lowest(held[w] & last));
        const int w2 = seatOf[highest(last & suitCards(lastLed))];
        const bool firstOurs = ((l + w) & 1) == 0, lastOurs = ((l + w2) & 1) == 0;
        const int t =
            thirdsA_ + (firstOurs ? firstThirds : 0) + (lastOurs ? thirdsLeft_ - firstThirds : 0);
        return dealValue(t, lastOurs);
    };
    // Alpha-beta over the four seats' choices, in play order; a follower holding one card of the
    // suit led must play it.
    auto options = [&](int k, int led) {
        const int follows = (suitOf(card[k][0]) == led) | (suitOf(card[k][1]) == led) << 1;
        return follows ? follows : 3;  // bit x: card x may be played
    };
    // One seat's choice: the best of the values `next` gives its options, cut at the window.
    auto choose = [](bool maxing, int opts, int a, int b, auto&& next) {
        int best = maxing ? -kInfinity : kInfinity;
        for (int x = 0; x < 2; ++x) {
            if (!(opts & (1 << x))) continue;
            const int v = next(x, a, b);
            if (maxing) {
                best = std::max(best, v);
                a = std::max(a, v);
            } else {
                best = std::min(best, v);
                b = std::min(b, v);
            }
            if (a >= b) break;
        }
        return best;
    };
    const bool max0 = (l & 1) == 0, max1 = !max0;
    const int v = choose(max0, 3, alpha, beta, [&](int j0, int a0, int b0) {
        const int led = suitOf(card[0][j0]);
        return choose(max1, options(1, led), a0, b0, [&](int j1, int a1, int b1) {
            return choose(max0, options(2, led), a1, b1, [&](int j2, int a2, int b2) {
                return choose(max1, options(3, led), a2, b2,
                              [&](int j3, int, int) { return leaf(j0, j1, j2, j3); });
            });
        });
    });
    tally(2, kSeats * leaves);
    tally(1, kSeats * leaves);
    return v;
}

int Solver::lead(int alpha, int beta) {
    if (tricksLeft_ == 1) return lastTrick();
    if (tricksLeft_ == 2) return twoTricks(alpha, beta);
    ++stats_.leads[tricksLeft_];
    if (limit_ && nodes_ > limit_) stopped_ = true;
    if (stopped_) return alpha;

    // Pair 0 takes nothing more, or everything.
    if (dealValue(thirdsA_, false) >= beta) return dealValue(thirdsA_, false);
    if (dealValue(thirdsA_ + thirdsLeft_, true) <= alpha)
        return dealValue(thirdsA_ + thirdsLeft_, true);

    const bool useTable = tableOn_ && tricksLeft_ < kTricks && tricksLeft_ > kUntabledTricks;
    PositionKey key;
    if (useTable) {
        key = keyOf(hand_.data(), leader_);
        table_.prefetch(key);
    }
    const Bounds quick = quickBounds(hand_.data(), leader_, thirdsA_, thirdsLeft_, tricksLeft_);
    int lower = quick.lower, upper = quick.upper;
    if (lower >= beta || lower == upper) return lower;
    if (upper <= alpha) return upper;

    const int offset = valueOffset(thirdsA_);
    const Cards all = allCards(hand_);
    int first = kNoCard;
    if (useTable) {
        if (const TableEntry* e = table_.find(key)) {
            ++stats_.hits[tricksLeft_];
            const TableBounds known = boundsFor(*e, thirdsA_ % kThirdsPerPoint);
            if (known.lower != kNoLowerBound) lower = std::max(lower, known.lower + offset);
            if (known.upper != kNoUpperBound) upper = std::min(upper, known.upper + offset);
            if (lower >= beta || lower == upper) return lower;
            if (upper <= alpha) return upper;
            if (e->move != kNoTableMove) first = nthOfSuit(all, e->move >> 4, e->move & 15);
        }
    }
    const int a0 = std::max(alpha, lower), b0 = std::min(beta, upper);

    const Cards reps = representatives(hand_[leader_], all);
    if (first != kNoCard && !(reps & bit(first))) first = kNoCard;
    if (first == kNoCard) {
        const int killer = killer_[tricksLeft_][leader_];
        if (killer != kNoCard && (reps & bit(killer))) first = killer;
    }
    const long before = nodes_;
    const bool maxing = pairOf(leader_) == 0;
    int a = a0, b = b0;
    int best = maxing ? -kInfinity : kInfinity, bestCard = kNoCard;
    Cards& h = hand_[leader_];
    // One lead searched; true when it closes the window.
    auto tryLead = [&](int c) {
        tally(tricksLeft_, 1);
        h ^= bit(c);
        const int v = follow(1, leader_, c, thirdsOf(c), a, b);
        h ^= bit(c);
        if (maxing ? v > best : v < best) best = v, bestCard = c;
        if (maxing)
            a = std::max(a, v);
        else
            b = std::min(b, v);
        if (a < b) return false;
        killer_[tricksLeft_][leader_] = c;
        return true;
    };
    // The table's or the killer's lead goes first, and most often closes the window at once:
    // the other leads are ordered only when it does not.
    if (first == kNoCard || !tryLead(first)) {
        MoveList moves;
        orderLeads(hand_.data(), leader_, reps, first, moves);
        for (int i = first == kNoCard ? 0 : 1; i < moves.size; ++i) {
            if (tryLead(moves.card[i])) break;
        }
    }
    if (stopped_) return alpha;

    if (useTable) {
        int lo = lower, hi = upper;
        if (best <= a0)
            hi = best;
        else if (best >= b0)
            lo = best;
        else
            lo = hi = best;
        const int move =
            bestCard == kNoCard ? -1 : suitOf(bestCard) << 4 | indexInSuit(all, bestCard);
        table_.store(key, thirdsA_ % kThirdsPerPoint, lo - offset, hi - offset, move,
                     nodes_ - before);
    }
    return best;
}

int Solver::follow(int ply, int winSeat, int winCard, int trickThirds, int alpha, int beta) {
    const int seat = (leader_ + ply) & 3;
    Cards& h = hand_[seat];
    const Cards led = suitCards(suitOf(winCard));
    const Cards legal = legalCards(h, suitOf(winCard));
    MoveList moves;
    if ((legal & (legal - 1)) == 0) {
        moves.card[0] = lowest(legal);  // one card: nothing to choose or order
        moves.size = 1;
    } else {
        const Cards reps = representatives(legal, allCards(hand_) | bit(winCard));
        orderFollows(hand_.data(), leader_, ply, winSeat, winCard, reps, moves);
    }

    const bool maxing = pairOf(seat) == 0;
    int best = maxing ? -kInfinity : kInfinity;
    for (int i = 0; i < moves.size; ++i) {
        const int c = moves.card[i];
        tally(tricksLeft_, 1);
        const bool wins = (bit(c) & led) && c > winCard;
        const int ws = wins ? seat : winSeat, wc = wins ? c : winCard;
        h ^= bit(c);
        const int v = ply == kSeats - 1
                          ? close(ws, trickThirds + thirdsOf(c), alpha, beta)
                          : follow(ply + 1, ws, wc, trickThirds + thirdsOf(c), alpha, beta);
        h ^= bit(c);
        if (maxing) {
            best = std::max(best, v);
            alpha = std::max(alpha, v);
        } else {
            best = std::min(best, v);
            beta = std::min(beta, v);
        }
        if (alpha >= beta) break;
    }
    return best;
}

int Solver::close(int winSeat, int trickThirds, int alpha, int beta) {
    const int savedLeader = leader_, savedThirds = thirdsA_;
    const bool ours = pairOf(winSeat) == 0;
    if (ours) thirdsA_ += trickThirds;
    leader_ = winSeat;
    --tricksLeft_;
    thirdsLeft_ -= trickThirds;
    const int v = tricksLeft_ == 0 ? dealValue(thirdsA_, ours) : lead(alpha, beta);
    thirdsLeft_ += trickThirds;
    ++tricksLeft_;
    leader_ = savedLeader;
    thirdsA_ = savedThirds;
    return v;
}

void Solver::setUp(const Deal& d) {
    hand_ = d.hands;
    leader_ = d.leader;
    thirdsA_ = d.thirds[0];
    thirdsLeft_ = thirdsIn(allCards(d.hands));
    ply_ = d.inTrick;
    tricksLeft_ = count(d.hands[d.leader]) + (d.inTrick > 0 ? 1 : 0);
    winSeat_ = d.leader;
    winCard_ = kNoCard;
    trickThirds_ = 0;
    for (int k = 0; k < d.inTrick; ++k) {
        const int c = d.trick[k];
        trickThirds_ += thirdsOf(c);
        thirdsLeft_ += thirdsOf(c);
        if (k == 0 || (suitOf(c) == suitOf(winCard_) && c > winCard_)) {
            winCard_ = c;
            winSeat_ = (d.leader + k) & 3;
        }
    }
}

int Solver::searchHere(int alpha, int beta) {
    if (tricksLeft_ == 0) return dealValue(thirdsA_, pairOf(leader_) == 0);
    if (ply_ == 0) return lead(alpha, beta);
    return follow(ply_, winSeat_, winCard_, trickThirds_, alpha, beta);
}

int Solver::valueFromHere(int guess) {
    // Null-window searches "is the value at least t?" until the bounds meet; every search
    // returns a bound that may go past t, and every bound is kept. The whole points come first:
    // t is the smallest result of a number of points, starting from the guess's and moving by
    // one point; the results of one number of points (six of them) are then bisected. The guess
    // is the value of a card of the same seat just searched (whose positions the table holds),
    // the caller's, or else a greedy playout's result (first_guess.h): the searches cost least
    // when they start from the value's own whole point, above all the one that fails at the next
    // (bench/solver_bench, bench/campione_bench --calibrate).
    if (tricksLeft_ == 0) return dealValue(thirdsA_, pairOf(leader_) == 0);
    // The bounds of the value: pair 0 takes nothing more and not the last trick, or all of it.
    int lower = dealValue(thirdsA_, false), upper = dealValue(thirdsA_ + thirdsLeft_, true);
    int g = std::clamp(guess, lower, upper);
    while (lower < upper && !stopped_) {
        const int wl = wholePoints(lower), wu = wholePoints(upper);
        const int t = wl < wu ? std::max(lower + 1,
                                         smallestWithPoints(std::clamp(wholePoints(g), wl + 1, wu)))
                              : lower + (upper - lower + 1) / 2;
        const long before = nodes_;
        g = searchHere(t - 1, t);
        const int question = wl < wu ? Stats::kWholePoints : Stats::kThirds;
        const int reached = g >= t ? 1 : 0;
        ++stats_.searchesBy[question][reached];
        stats_.nodesBy[question][reached] += nodes_ - before;
        if (g >= t)
            lower = g;
        else
            upper = g;
        // No result lies between the largest of one number of whole points and the smallest of
        // the next: a bound that falls in that gap moves to its edge, so that no search is spent
        // on a threshold inside it.
        if (lower > largestWithPoints(wholePoints(lower)))
            lower = smallestWithPoints(wholePoints(lower) + 1);
        upper = std::min(upper, largestWithPoints(wholePoints(upper)));
        if (lower >= upper) g = lower;
    }
    return g;
}

Solver::RootState Solver::saveRoot() const {
    return {hand_, leader_,  thirdsA_, thirdsLeft_, tricksLeft_,
            ply_,  winSeat_, winCard_, trickThirds_};
}

void Solver::restoreRoot(const RootState& r) {
    hand_ = r.hands;
    leader_ = r.leader;
    thirdsA_ = r.thirdsA;
    thirdsLeft_ = r.thirdsLeft;
    tricksLeft_ = r.tricksLeft;
    ply_ = r.ply;
    winSeat_ = r.winSeat;
    winCard_ = r.winCard;
    trickThirds_ = r.trickThirds;
}

void Solver::playAtRoot(int card) {
    const int seat = (leader_ + ply_) & 3;
    hand_[seat] ^= bit(card);
    tally(tricksLeft_, 1);
    if (ply_ == 0 || (suitOf(card) == suitOf(winCard_) && card > winCard_)) {
        winSeat_ = seat;
        winCard_ = card;
    }
    trickThirds_ += thirdsOf(card);
    if (++ply_ < kSeats) return;
    const bool ours = pairOf(winSeat_) == 0;
    if (ours) thirdsA_ += trickThirds_;
    thirdsLeft_ -= trickThirds_;
    leader_ = winSeat_;
    --tricksLeft_;
    ply_ = 0;
    trickThirds_ = 0;
}

void Solver::rootMoves(const Deal& deal, MoveList& moves) const {
    const Cards reps = representatives(deal.legal(), rootInPlay(deal));
    if (ply_ == 0)
        orderLeads(hand_.data(), leader_, reps, kNoCard, moves);
    else
        orderFollows(hand_.data(), leader_, ply_, winSeat_, winCard_, reps, moves);
}

Cards Solver::rootInPlay(const Deal& d) {
    Cards inPlay = allCards(d.hands);
    for (int k = 0; k < d.inTrick; ++k) inPlay |= bit(d.trick[k]);
    return inPlay;
}

Solution Solver::solve(const Deal& deal) {
    Solution s;
    setUp(deal);
    table_.newSearch();
    const long before = nodes_;
    const int v = valueFromHere(greedyResult(deal));
    s.value = {v, kDealValue - v};
    // A card that keeps the value: the first, in the usual order, whose null-window search
    // reaches it.
    MoveList moves;
    rootMoves(deal, moves);
    const bool maxing = pairOf(deal.toPlay()) == 0;
    for (int i = 0; i < moves.size && s.best == kNoCard && !stopped_; ++i) {
        const int c = moves.card[i];
        if (i == moves.size - 1) {
            s.best = c;
            break;
        }
        const RootState root = saveRoot();
        playAtRoot(c);
        const int w = maxing ? searchHere(v - 1, v) : searchHere(v, v + 1);
        restoreRoot(root);
        if (maxing ? w >= v : w <= v) s.best = c;
    }
    s.complete = !stopped_;
    s.nodes = nodes_ - before;
    return s;
}

Solution Solver::solveEveryCard(const Deal& deal, int guessA) {
    Solution s;
    setUp(deal);
    table_.newSearch();
    const long before = nodes_;
    const int pair = pairOf(deal.toPlay());
    MoveList moves;
    rootMoves(deal, moves);
    int guess = guessA == kNoGuess ? greedyResult(deal) : guessA;
    std::array<int, kSuits * kLane> valueOf{};
    int bestA = pair == 0 ? -kInfinity : kInfinity;
    for (int i = 0; i < moves.size && !stopped_; ++i) {
        const int c = moves.card[i];
        const RootState root = saveRoot();
        playAtRoot(c);
        const int v = valueFromHere(guess);
        restoreRoot(root);
        valueOf[c] = v;
        guess = v;
        if (pair == 0 ? v > bestA : v < bestA) bestA = v, s.best = c;
    }
    s.value = {bestA, kDealValue - bestA};
    // Every legal card takes the value of the weakest card of its run of equivalent cards.
    const Cards inPlay = rootInPlay(deal);
    Cards reps = 0;
    for (int i = 0; i < moves.size; ++i) reps |= bit(moves.card[i]);
    for (Cards m = deal.legal(); m; m &= m - 1) {
        int r = lowest(m);
        while (!(reps & bit(r))) r = highest(inPlay & suitCards(suitOf(r)) & (bit(r) - 1));
        const int v = valueOf[r];
        s.cards.push_back({lowest(m), pair == 0 ? v : kDealValue - v});
    }
    s.complete = !stopped_;
    s.nodes = nodes_ - before;
    return s;
}

}  // namespace tressette::solver
