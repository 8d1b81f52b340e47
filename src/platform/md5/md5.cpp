/*
 * Computes the 16-byte MD5 digest of a byte vector through libcrypto, turning any failed step into
 * an exception.
 */
#include "platform/md5/md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Engine {

std::array<uint8_t, 16> Md5(const std::vector<uint8_t>& bytes) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free);
    std::array<uint8_t, 16> digest{};
    unsigned int length = 0;
    // The chain stops at the first failure, so a null context never reaches the calls that would
    // use it.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size())
        throw std::runtime_error("MD5 digest failed in libcrypto");
    return digest;
}

}  // namespace Engine
