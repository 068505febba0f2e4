// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed-size tables with the game's index convention: every dimension runs 0..capacity,
// index 0 exists but is never used, and every access is checked. A bad index is a bug in a
// rule and must stop the program (or the test) loudly, never touch a neighbour's memory.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace vp {

class IndexError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

[[noreturn]] void throwIndexError(long index, std::size_t capacity, int dimension);

template <class T, std::size_t... Caps> class Table {
    static_assert(sizeof...(Caps) >= 1 && sizeof...(Caps) <= 3, "tables have one to three indices");
    static constexpr std::array<std::size_t, sizeof...(Caps)> caps_{Caps...};
    static constexpr std::size_t total_ = ((Caps + 1) * ...);

  public:
    using value_type = T;
    static constexpr std::size_t rank = sizeof...(Caps);
    static constexpr std::size_t capacity(std::size_t dim = 0) { return caps_[dim]; }

    template <class... I> T& operator()(I... idx) {
        static_assert(sizeof...(I) == rank, "wrong number of indices");
        return data_[offset(static_cast<long>(idx)...)];
    }
    template <class... I> const T& operator()(I... idx) const {
        static_assert(sizeof...(I) == rank, "wrong number of indices");
        return data_[offset(static_cast<long>(idx)...)];
    }
    // One-index tables read like the rules: w.TeamMoney[t].
    T& operator[](long i) requires(rank == 1) { return data_[offset(i)]; }
    const T& operator[](long i) const requires(rank == 1) { return data_[offset(i)]; }

    void fill(const T& v) { data_.fill(v); }

    friend bool operator==(const Table&, const Table&) = default;

  private:
    template <class... L> static std::size_t offset(L... idx) {
        const std::array<long, sizeof...(L)> ix{idx...};
        std::size_t off = 0;
        for (std::size_t d = 0; d < rank; ++d) {
            if (ix[d] < 0 || static_cast<std::size_t>(ix[d]) > caps_[d])
                throwIndexError(ix[d], caps_[d], static_cast<int>(d) + 1);
            off = off * (caps_[d] + 1) + static_cast<std::size_t>(ix[d]);
        }
        return off;
    }

    std::array<T, total_> data_{};
};

} // namespace vp
