// Passwords kept in session files and the key store are scrambled: DES (in
// 8-bit cipher feedback, one enciphered byte per byte of the password)
// under a key from the MD5 digest of a built-in pass phrase, written as
// hexadecimal text with two digits per byte.
#pragma once

#include <string>

// Raises "Error: the last char is NULL char." for a password that ends
// with the NUL character.
std::string ScramblePassword(const std::string& password);
// Raises for a text that is no scrambled password.
std::string UnscramblePassword(const std::string& scrambled);
