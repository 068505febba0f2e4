// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one random generator. Every draw in the program goes through here.
//
// Three modes:
//  - clock:    the normal game; reseedFromClock() takes a fresh seed from the time of day.
//  - seeded:   reproducible play; every reseed takes the next seed of a fixed sequence.
//  - scripted: tests give the exact list of uniform draws; running dry is an error.

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace vp {

class RandomScriptExhausted : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class Random {
  public:
    // A clock-seeded generator, as the program uses it.
    Random();
    static Random seeded(std::uint64_t seed);
    static Random scripted(std::vector<double> draws);

    // U in [0, 1).
    double uniform();
    // floor(n * U): 0..n-1 for n > 0.
    int draw(int n);
    // A whole number 1..n with equal chance: floor(n * U) + 1.
    int wholeNumber(int n) { return draw(n) + 1; }
    // A whole number lo..hi with equal chance.
    int between(int lo, int hi) { return lo + draw(hi - lo + 1); }

    // Called exactly where the rules reseed from the time of day.
    void reseedFromClock();

    bool isScripted() const { return mode_ == Mode::Scripted; }
    // Scripted draws not yet used.
    std::size_t remaining() const { return script_.size() - next_; }
    // Tests that swap in a new script mid-game.
    void setScript(std::vector<double> draws);
    int reseedCount() const { return reseeds_; }

  private:
    enum class Mode { Clock, Seeded, Scripted };
    void seed(std::uint64_t s);
    std::uint64_t nextBits();

    Mode mode_ = Mode::Clock;
    std::uint64_t state_[4] = {};
    std::uint64_t baseSeed_ = 0;
    int reseeds_ = 0;
    std::vector<double> script_;
    std::size_t next_ = 0;
};

} // namespace vp
