// Password scrambling with Nettle's DES and MD5.
#include "db/UPasswordScrambler.h"

#include <array>
#include <cstdint>
#include <nettle/cfb.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

// The MD5 digest of this phrase gives both the key and the start vector. Changing it would leave
// every scrambled password already stored unreadable.
constexpr char kPassPhrase[] = "58213";

struct TCipher {
  des_ctx key{};
  std::array<uint8_t, DES_BLOCK_SIZE> iv{};
};

// The first half of the digest is the key, the second the start vector.
TCipher MakeCipher() {
  md5_ctx md5;
  md5_init(&md5);
  // sizeof - 1 leaves the terminating NUL out of the digest.
  md5_update(&md5, sizeof kPassPhrase - 1, reinterpret_cast<const uint8_t*>(kPassPhrase));
  std::array<uint8_t, MD5_DIGEST_SIZE> digest{};
  md5_digest(&md5, digest.size(), digest.data());
  TCipher cipher;
  // des_set_key gives false for a weak key, and then no password can be scrambled or unscrambled.
  if (!des_set_key(&cipher.key, digest.data()))
    throw Exception("The password key is a weak DES key.");
  // MD5 gives 16 bytes. The first DES_KEY_SIZE (8) bytes went to the key, and the remaining 8
  // become the start vector.
  std::copy(digest.begin() + DES_KEY_SIZE, digest.end(), cipher.iv.begin());
  return cipher;
}

void CheckLastChar(const std::string& password) {
  // A trailing NUL is refused both before scrambling and after unscrambling.
  if (!password.empty() && password.back() == '\0')
    throw Exception("Error: the last char is NULL char.");
}

// The cipher function in the form the feedback mode calls it.
void DesEncrypt(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
  // This adapts des_encrypt to the cipher-function signature that cfb8_encrypt and cfb8_decrypt
  // call.
  des_encrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

} // namespace

std::string ScramblePassword(const std::string& password) {
  CheckLastChar(password);
  // A fresh cipher is made for each call, because CFB-8 advances the start vector in place.
  TCipher cipher = MakeCipher();
  std::string bytes(password.size(), '\0');
  // CFB-8 gives one output byte per input byte. Example: a 5-byte password gives 5 bytes, which
  // become 10 hex digits.
  cfb8_encrypt(&cipher.key, DesEncrypt, DES_BLOCK_SIZE, cipher.iv.data(), password.size(),
               reinterpret_cast<uint8_t*>(bytes.data()),
               reinterpret_cast<const uint8_t*>(password.data()));
  return platform::HexText(bytes);
}

std::string UnscramblePassword(const std::string& scrambled) {
  // Each byte needs two digits, so an odd length cannot be a scrambled password.
  if (scrambled.size() % 2 != 0)
    throw Exception("The scrambled password is not valid.");
  std::string bytes;
  bytes.reserve(scrambled.size() / 2);
  for (size_t i = 0; i < scrambled.size(); i += 2) {
    const int high = platform::HexDigitValue(scrambled[i]);
    const int low = platform::HexDigitValue(scrambled[i + 1]);
    if (high < 0 || low < 0)
      throw Exception("The scrambled password is not valid.");
    // Example: "A3" gives 10 × 16 + 3 = 163.
    bytes += static_cast<char>(high << 4 | low);
  }
  TCipher cipher = MakeCipher();
  std::string password(bytes.size(), '\0');
  // CFB decrypts with the block cipher's encrypt direction, so the same DesEncrypt is passed here.
  cfb8_decrypt(&cipher.key, DesEncrypt, DES_BLOCK_SIZE, cipher.iv.data(), bytes.size(),
               reinterpret_cast<uint8_t*>(password.data()),
               reinterpret_cast<const uint8_t*>(bytes.data()));
  CheckLastChar(password);
  return password;
}
