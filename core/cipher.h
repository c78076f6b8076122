#pragma once

#include <string>
#include <string_view>

namespace core {

// Position (1..116) of a character in the cipher alphabet, 0 if absent.
int AlphabetPosition(char32_t c);

// The alphabet character at a position (1..116).
char32_t AlphabetChar(int position);

// Enciphers a text with the shared generator: CR LF becomes "{|}", then each
// alphabet character is shifted by one draw; other characters (and bytes that
// are not valid UTF-8) stay as they are and take no draw.
std::string EncipherText(std::string_view text);

// The inverse of EncipherText when the generator is in the same state; "{|}"
// in the result becomes CR LF.
std::string DecipherText(std::string_view text);

}  // namespace core
