// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Random.h"

#include <chrono>
#include <cmath>
#include <string>

namespace vp {

namespace {
// Adds a fixed step to x, then scrambles it with two xor-shift-multiply rounds; repeated calls on
// one x give a stream, which seed() uses to fill the four state words from one 64-bit seed.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

Random::Random() {
    reseedFromClock();
    // The constructor's clock seed stays, but the count restarts at 0, so reseedCount() counts
    // only later calls.
    reseeds_ = 0;
}

Random Random::seeded(std::uint64_t seed) {
    Random r;
    r.mode_ = Mode::Seeded;
    r.baseSeed_ = seed;
    r.reseeds_ = 0;
    r.seed(seed);
    return r;
}

Random Random::scripted(std::vector<double> draws) {
    Random r;
    r.mode_ = Mode::Scripted;
    r.setScript(std::move(draws));
    return r;
}

void Random::setScript(std::vector<double> draws) {
    // The negated test also rejects NaN, and it finishes before anything is stored, so a rejected
    // script leaves the old one and its position in place.
    for (double d : draws)
        if (!(d >= 0.0 && d < 1.0))
            throw std::invalid_argument("scripted draw outside [0, 1): " + std::to_string(d));
    script_ = std::move(draws);
    next_ = 0;
}

void Random::seed(std::uint64_t s) {
    for (auto& word : state_) word = splitmix(s);
}

// xoshiro256**: small, fast and the same on every platform, so seeded games replay exactly.
std::uint64_t Random::nextBits() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

double Random::uniform() {
    if (mode_ == Mode::Scripted) {
        if (next_ >= script_.size())
            throw RandomScriptExhausted("scripted random draws ran out after " +
                                        std::to_string(script_.size()) + " draws");
        return script_[next_++];
    }
    // The top 53 bits times 2^-53 give a multiple of 2^-53 from 0 to 1 - 2^-53, so 1.0 never comes
    // out.
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

int Random::draw(int n) {
    // A zero or negative n takes no draw, so a script lists nothing for it.
    if (n <= 0) return 0;
    return static_cast<int>(std::floor(static_cast<double>(n) * uniform()));
}

void Random::reseedFromClock() {
    ++reseeds_;
    switch (mode_) {
    case Mode::Scripted:
        return; // the script already fixes every draw
    case Mode::Seeded: {
        // The k-th reseed depends only on the base seed and k, so a seeded game reseeding at the
        // same points replays the same draws.
        std::uint64_t s = baseSeed_ + 0x632BE59BD9B4E019ull * static_cast<std::uint64_t>(reseeds_);
        seed(splitmix(s));
        return;
    }
    case Mode::Clock: {
        const auto now = std::chrono::system_clock::now().time_since_epoch().count();
        const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
        seed(static_cast<std::uint64_t>(now) ^ rotl(static_cast<std::uint64_t>(tick), 32));
        return;
    }
    }
}

} // namespace vp
