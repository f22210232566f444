/*
 * Wraps OpenSSL for enciphering, deciphering and hashing byte strings. Both cipher directions go
 * through `Transform`, which differs between them by one flag and turns every failure into an
 * empty optional.
 */
#include "platform/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <climits>
#include <memory>

#include "engine/core/Format.h"

namespace ruvo::platform {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::optional<std::string> Transform(std::string_view input, std::string_view key, std::string_view vector,
                                     bool encipher) {
    // Halving the limit keeps the input length, and the output with its extra block, within the
    // `int` that OpenSSL counts in.
    if (key.size() != kCipherKeyBytes || vector.size() != kCipherBlockBytes || input.size() > INT_MAX / 2) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> state(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32. The spare block covers
    // that.
    std::string output(input.size() + kCipherBlockBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0, tail = 0;
    if (!state || !EVP_CipherInit_ex(state.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(vector), encipher) ||
        !EVP_CipherUpdate(state.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(state.get(), out + body, &tail)) {
        ERR_clear_error(); // the queue is shared with secure connections
        return std::nullopt;
    }
    // Cuts the buffer to the bytes written; deciphered text is shorter than its input.
    output.resize(body + tail);
    return output;
}

} // namespace

std::optional<std::string> Encipher(std::string_view plain, std::string_view key, std::string_view vector) {
    return Transform(plain, key, vector, true);
}

std::optional<std::string> Decipher(std::string_view cipher, std::string_view key, std::string_view vector) {
    return Transform(cipher, key, vector, false);
}

std::string HexDigest(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(Bytes(bytes), bytes.size(), digest);
    std::string text;
    // Two digits for each byte, so 10 gives `0a` and the text is 64 characters long.
    for (unsigned byte : digest) text += Format("{:02x}", byte);
    return text;
}

} // namespace ruvo::platform
