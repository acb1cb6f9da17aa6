// Numbers as the displays and lists write them.
#pragma once

#include <string>

namespace mavu {

// The last two digits of a number that is not negative, with a leading zero:
// 5 "05", 12 "12", 123 "23".
inline std::string lastTwoDigits(int n) {
    n %= 100;
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

} // namespace mavu
