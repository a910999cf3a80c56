#pragma once
// A control array numbered as its design numbers it (`Roster[1]` .. `Roster[6]`, or from 0). An
// index outside is a fault, never a reach into the next control: it throws, stopping the event.
#include <array>
#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <string>

namespace forms {

template <class T, int Count, int First = 1>
class ControlArray {
public:
    static_assert(Count > 0, "a control array holds at least one control");

    static constexpr int first() { return First; }
    static constexpr int last() { return First + Count - 1; }
    static constexpr int size() { return Count; }
    static constexpr bool contains(int index) { return index >= First && index <= last(); }

    T& operator[](int index) { return controls_[offset(index)]; }
    const T& operator[](int index) const { return controls_[offset(index)]; }

    // For `for (int n : array.indexes())`.
    static constexpr std::array<int, Count> indexes()
    {
        std::array<int, Count> all{};
        std::iota(all.begin(), all.end(), First);
        return all;
    }

    auto begin() { return controls_.begin(); }
    auto end() { return controls_.end(); }
    auto begin() const { return controls_.begin(); }
    auto end() const { return controls_.end(); }

private:
    static std::size_t offset(int index)
    {
        if (!contains(index))
            throw std::out_of_range("control index " + std::to_string(index) + " outside " + std::to_string(First)
                                    + ".." + std::to_string(last()));
        return static_cast<std::size_t>(index - First);
    }

    std::array<T, Count> controls_;
};

} // namespace forms
