/*
 * Hashes and checks passwords through libsodium. Hashing and verifying go through Started first
 * and fail closed when the library cannot start: no hash is made and no password verifies.
 * Verifying reads the cost and the salt out of the encoded hash, so only HashPassword takes a
 * cost. SpendVerification runs the same check against a decoy hash.
 */
#include "password_hash.h"

#include <sodium.h>

#include <cstring>
#include <mutex>

namespace accounts {
namespace {

bool Started()
{
    static std::once_flag once;
    static bool started = false;
    // sodium_init gives 0 on the first start, 1 when it has already run and -1 on failure, so 0
    // and 1 both count as started. A failure is remembered and not tried again.
    std::call_once(once, [] { started = sodium_init() >= 0; });
    return started;
}

constexpr char kArgon2idPrefix[] = "$argon2id$";

}  // namespace

HashCost InteractiveCost()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

HashCost LeastCost() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

QString PasswordProblem(const QByteArray& password)
{
    if (password.size() < kMinPasswordLength)
        return QStringLiteral("a password has at least %1 characters").arg(kMinPasswordLength);
    if (password.size() > kMaxPasswordLength)
        return QStringLiteral("a password has at most %1 characters").arg(kMaxPasswordLength);
    if (password.contains('\0') || password.contains('\n') || password.contains('\r'))
        return QStringLiteral("a password holds no line break and no zero byte");
    return {};
}

std::optional<QString> HashPassword(const QByteArray& password, const HashCost& cost)
{
    if (!Started())
        return std::nullopt;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.constData(), quint64(password.size()), cost.operations, cost.memoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return QString::fromLatin1(out);
}

bool VerifyPassword(const QString& encodedHash, const QByteArray& password)
{
    if (!Started())
        return false;
    const QByteArray hash = encodedHash.toLatin1();
    // A string that would fill the buffer is refused too: crypto_pwhash_str_verify expects a
    // terminated string, so a zero byte must remain after the copy.
    if (!hash.startsWith(kArgon2idPrefix) || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    char str[crypto_pwhash_STRBYTES] = {};
    std::memcpy(str, hash.constData(), std::size_t(hash.size()));
    return crypto_pwhash_str_verify(str, password.constData(), quint64(password.size())) == 0;
}

void SpendVerification()
{
    // A hash of a password no one knows, made once at the interactive cost.
    static const std::optional<QString> decoy = [] {
        QByteArray random(32, '\0');
        if (Started())
            randombytes_buf(random.data(), std::size_t(random.size()));
        return HashPassword(random.toHex());
    }();
    if (decoy)
        VerifyPassword(*decoy, QByteArrayLiteral("not the password"));
}

void Wipe(QByteArray& secret)
{
    // The overwrite must come before clear, which alone would drop the buffer with its bytes still
    // in it.
    if (!secret.isEmpty())
        sodium_memzero(secret.data(), std::size_t(secret.size()));
    secret.clear();
}

}  // namespace accounts
