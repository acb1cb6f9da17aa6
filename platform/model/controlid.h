// A control of the program's windows, as the model addresses it.
//
// Each subsystem names the controls its model drives once, in a table of these
// ids beside its model; its window builds each control under the same id. So the
// model and the window cannot disagree on a name, a bare string is no control, and
// a control missing from the table does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace mavu {

class ControlId {
public:
    // Only a table names a control, by its literal object name; a name longer than
    // the id holds does not compile.
    consteval explicit ControlId(const char* objectName) {
        while (objectName[m_size] != '\0') {
            if (m_size == kCapacity)
                throw "object name too long";
            m_name[m_size] = objectName[m_size];
            ++m_size;
        }
    }

    // One of a numbered row of controls: the stem "Label_" with 7 and two digits is
    // "Label_07"; "Panel_Buch" with 3 and one digit "Panel_Buch3".
    constexpr ControlId(const ControlId& stem, int number, int digits) : ControlId(stem) {
        int divisor = 1;
        for (int d = 1; d < digits || number / divisor >= 10; ++d)
            divisor *= 10;
        for (; divisor > 0 && m_size < kCapacity; divisor /= 10)
            m_name[m_size++] = static_cast<char>('0' + number / divisor % 10);
    }

    constexpr std::string_view objectName() const { return {m_name.data(), m_size}; }

    friend constexpr bool operator==(const ControlId& a, const ControlId& b) {
        return a.objectName() == b.objectName();
    }

private:
    static constexpr std::size_t kCapacity = 31;
    std::array<char, kCapacity> m_name{};
    std::size_t m_size = 0;
};

} // namespace mavu
